#include "app/attach/AppearanceAttach.h"

namespace velnora::app::attach {

// Nothing to attach yet: the window has not arrived.
void görünümüBağla(frmŞiir&) {}


}  // namespace velnora::app::attach
