#pragma once
// The two document types (.Vn1, .Vn2) made known to the desktop, for the
// current user only (no administrator rights needed):
//  - Linux: under the user's XDG data folder a shared-mime-info package
//    (mime/packages/velnora.xml, globs "*.Vn1" and "*.Vn2", comment "Velnora
//    Dosyası"), a desktop entry (applications/velnora.desktop) whose Exec
//    passes the file to this program, the icon (icons/hicolor/scalable/apps/
//    velnora.svg), and an empty template of each type in the user's templates
//    folder, so the file manager's "New" menu offers them.
//  - Windows: the same under HKEY_CURRENT_USER\Software\Classes.
//
// Idempotent: a file already right is not written again; a failure is
// skipped and the rest goes on. The account check calls it at every run:
//   shell::DosyaTürleriniKaydet();

#include <QString>
#include <QStringList>

namespace velnora::shell {

struct DosyaTürüKaydı {
    QStringList yazılanlar;   // the files (or keys) written by this call
};

// Registers both types with `program` (default: this program's own file) as
// the program that opens them.
DosyaTürüKaydı DosyaTürleriniKaydet(const QString& program = {});

// The user's templates folder: XDG_TEMPLATES_DIR of user-dirs.dirs in the
// XDG config folder, else ~/Templates. Empty when the user has turned it off
// (set to the home folder itself).
QString şablonKlasörü();

}  // namespace velnora::shell
