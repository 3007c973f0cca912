#include "library/PoemDatabase.h"
#include <QPdfWriter>
