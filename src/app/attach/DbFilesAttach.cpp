#include "app/attach/DbFilesAttach.h"

using velnora::app::frmŞiir;

namespace velnora::app::attach {

// Nothing to attach yet: the window has not arrived.
void veriTabanıDosyalarınıBağla(frmŞiir&) {}


}  // namespace velnora::app::attach
