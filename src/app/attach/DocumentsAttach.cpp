#include "app/attach/DocumentsAttach.h"

namespace velnora::app::attach {

// Nothing to attach yet: the document feature has not arrived.
void belgeleriBağla(frmKŞifre&) {}

}  // namespace velnora::app::attach
