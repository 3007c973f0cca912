// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/Menu.h"
#include "search/Condition.h"
#include "library/PoemLists.h"
#include "widgets/Button.h"
