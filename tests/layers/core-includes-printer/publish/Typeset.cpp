#include "library/PoemDatabase.h"
#include <QPrinter>
