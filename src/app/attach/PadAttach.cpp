#include "app/attach/PadAttach.h"

using velnora::app::frmŞiir;
using velnora::cipher::ui::frmDŞifre;

namespace velnora::app::attach {

// Nothing to attach yet: the window has not arrived.
void yazmaPediniBağla(frmŞiir&) {}
void yazmaPediniŞifreyeBağla(frmDŞifre&) {}

}  // namespace velnora::app::attach
