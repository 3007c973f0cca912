#include "app/attach/PadAttach.h"

namespace velnora::app::attach {

// Nothing to attach yet: the window has not arrived.
void yazmaPediniBağla(frmŞiir&) {}
void yazmaPediniŞifreyeBağla(frmDŞifre&) {}

}  // namespace velnora::app::attach
