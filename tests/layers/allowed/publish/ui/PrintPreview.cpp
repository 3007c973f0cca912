#include "publish/Typeset.h"
#include "widgets/Button.h"
#include <QPrintPreviewDialog>
