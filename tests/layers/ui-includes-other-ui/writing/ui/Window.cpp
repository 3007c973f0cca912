// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/ui/WritingWindow.h"
#include "library/ui/ListPanel.h"
