#include "app/attach/DocumentsAttach.h"

using velnora::app::frmKŞifre;

namespace velnora::app::attach {

// Nothing to attach yet: the document feature has not arrived.
void belgeleriBağla(frmKŞifre&) {}

}  // namespace velnora::app::attach
