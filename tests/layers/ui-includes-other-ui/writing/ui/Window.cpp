#include "writing/ui/WritingWindow.h"
#include "library/ui/ListPanel.h"
