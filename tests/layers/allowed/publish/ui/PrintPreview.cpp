// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish/Typeset.h"
#include "widgets/Button.h"
#include <QPrintPreviewDialog>
