// SPDX-License-Identifier: GPL-3.0-or-later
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
// skipped and the rest goes on. The account check calls it at every run,
// through gerekirseDosyaTürleriniKaydet(): a copy installed system-wide has
// its own entry, and per-user files would outlive its removal.

#include <QString>
#include <QStringList>

namespace velnora::shell {

struct DosyaTürüKaydı {
    QStringList yazılanlar;   // the files (or keys) written by this call
};

// Registers both types with `program` (default: this program's own file) as
// the program that opens them.
DosyaTürüKaydı DosyaTürleriniKaydet(const QString& program = {});

// True for a program installed system-wide: it lives under /usr, or the
// share/applications folder of its prefix (the folder above its own) already
// holds velnora.desktop. Such a copy is made known by its package.
bool sistemeKurulu(const QString& program);
// At start: DosyaTürleriniKaydet() for a build or a portable copy; nothing
// for a copy installed system-wide.
DosyaTürüKaydı gerekirseDosyaTürleriniKaydet();

struct DosyaTürüSilme {
    QStringList silinenler;   // files (or keys) removed
    QStringList kalanlar;     // templates the user has changed: his own now, kept
    QStringList silinemeyenler;
};
// Removes every per-user file DosyaTürleriniKaydet writes (the templates
// only while still empty, as written) and brings the user's desktop and MIME
// databases up to date when their tools are installed.
DosyaTürüSilme DosyaTürleriniSil();

// The user's templates folder: XDG_TEMPLATES_DIR of user-dirs.dirs in the
// XDG config folder, else ~/Templates. Empty when the user has turned it off
// (set to the home folder itself).
QString şablonKlasörü();

}  // namespace velnora::shell
