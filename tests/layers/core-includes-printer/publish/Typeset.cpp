// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemDatabase.h"
#include <QPrinter>
