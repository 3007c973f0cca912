#include "app/attach/BiographyAttach.h"

using velnora::app::frmŞiir;

namespace velnora::app::attach {

// Nothing to attach yet: the window has not arrived.
void biyografiyiBağla(frmŞiir&) {}


}  // namespace velnora::app::attach
