#include "search/ui/Menu.h"
#include "search/Condition.h"
#include "library/PoemLists.h"
#include "widgets/Button.h"
