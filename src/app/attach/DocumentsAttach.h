#pragma once
// Documents (.Vn1, .Vn2): after every account check, with the boxes already
// empty, giriş.belgeİşleri writes the file types and opens a document named
// on the command line.

namespace velnora::app {
class frmKŞifre;
}

namespace velnora::app::attach {

void belgeleriBağla(frmKŞifre& giriş);

}  // namespace velnora::app::attach
