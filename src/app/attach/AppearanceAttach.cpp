#include "app/attach/AppearanceAttach.h"

using velnora::app::frmŞiir;

namespace velnora::app::attach {

// Nothing to attach yet: the window has not arrived.
void görünümüBağla(frmŞiir&) {}


}  // namespace velnora::app::attach
