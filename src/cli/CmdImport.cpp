// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli import: poems from CSV files into the poem library, each file
// in one transaction, so a bad line leaves that file's poems all out.

#include "cli/Command.h"
#include "library/PoemCsv.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;
using namespace velnora::library;

// The command table: one or more file arguments (enAz 1, enÇok -1) with file-name completion. The
// help text promises that "-" is standard input, and opening that name is left to
// cli::girdiDosyasıAç.
const cli::Komut kKomut{
    .ad = "import",
    .özet = "şiirleri CSV dosyalarından ekler",
    .kullanım = {"[--json] DOSYA.csv..."},
    .seçenekler = {cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA.csv", .enAz = 1, .enÇok = -1, .tamamla = "file"},
    .açıklama = "Şiirleri CSV dosyalarından şiir kütüphanesine ekler; kütüphane yoksa kurulur. Her dosya tek "
                "parça eklenir: hatalı bir satır o dosyanın hiçbir şiirini eklemez, ama önceki dosyalarınki "
                "eklenmiş kalır. Dosya adı yerine - standart girdidir.",
    .örnekler = {"velnora-cli import şiirler.csv", "velnora-cli generate --poems 100 | velnora-cli import -"},
};

int içeAktar(cli::Context& ctx) {
    const QStringList& dosyalar = ctx.args;
    const bool json = ctx.json();
    // The data folders are prepared before the open, so the open below is the only step that can
    // stop the command before any file is read.
    shell::VeriKlasörleriniHazırla();
    ŞiirVeriTabanı vt;
    // Only the Başarısız result stops the command; any other open result goes on to import.
    if (vt.ŞiirVeriTabanıAç() == ŞiirVeriTabanı::AçmaSonucu::Başarısız) {
        // There are two messages: the database's own unreadable text when okunamıyor() is true,
        // otherwise the path with the open problem's text.
        if (vt.okunamıyor()) ctx.err << "Hata: " << vt.okunamıyorMesajı() << '\n';
        else ctx.err << "Hata: şiir veritabanı açılamadı: " << vt.yol() << " (" << db::sorunMetni(vt.açmaSorunu()) << ")\n";
        return 1;
    }

    qint64 toplam = 0;
    QJsonArray jDosyalar;
    // bitir ends both the success path and the first failure and gives the exit code: 0 for an
    // empty error object, 1 otherwise. With --json its report carries the running total, the files
    // that succeeded and, when given, the error object.
    auto bitir = [&](const QJsonObject& hata) {
        if (json) {
            QJsonObject kök{{QStringLiteral("added"), toplam}, {QStringLiteral("files"), jDosyalar}};
            if (!hata.isEmpty()) kök.insert(QStringLiteral("error"), hata);
            ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
        } else if (hata.isEmpty() && dosyalar.size() > 1) {
            // The plain total is printed only after full success with more than one file, because
            // a single file's own line already says the same.
            ctx.özet() << "Toplam: " << cli::sayıYazısı(toplam) << " şiir eklendi\n";
        }
        return hata.isEmpty() ? 0 : 1;
    };

    // Files are imported in argument order, and the loop stops at the first failing file. Earlier
    // files stay imported; later ones are never opened.
    for (const QString& dosya : dosyalar) {
        QFile f;
        AktarımSonucu s;
        if (cli::girdiDosyasıAç(f, dosya)) {
            // The progress bar lives only for this file's import; its notifier is handed to
            // csvAktar.
            cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
            s = csvAktar(vt, f, çubuk.bildirim());
        } else {
            s.hata = QStringLiteral("dosya okunamıyor");
        }
        const QString ad = cli::dosyaAdıYazısı(dosya);
        if (!s.başarılı) {
            // The place names the line when satır is nonzero, for example "şiirler.csv, satır 12";
            // otherwise it is just the file name.
            const QString yer = s.satır ? QStringLiteral("%1, satır %2").arg(ad).arg(s.satır) : ad;
            ctx.err << "Hata: " << yer << ": " << s.hata << ". ";
            // There are three outcomes: unknown whether anything was committed, some poems added
            // anyway (so importing the file again would add them twice), or nothing added.
            if (s.belirsiz) ctx.err << "Bu dosyanın şiirlerinin eklenip eklenmediği bilinmiyor; yeniden aktarmadan önce denetleyin.\n";
            else if (s.eklenen > 0)
                ctx.err << "Bu dosyadan yine de " << cli::sayıYazısı(s.eklenen) << " şiir eklendi; yeniden aktarmayın.\n";
            else ctx.err << "Bu dosyadan hiçbir şiir eklenmedi.\n";
            // Poems the failing file did add still count in the total that bitir reports.
            toplam += s.eklenen;
            // Returning here skips every remaining file. The error's line is s.satır, which is 0
            // when no line is known.
            return bitir({{QStringLiteral("file"), dosya},
                          {QStringLiteral("line"), s.satır},
                          {QStringLiteral("message"), s.hata},
                          {QStringLiteral("added"), s.eklenen}});
        }
        toplam += s.eklenen;
        // Only files that succeeded enter the JSON files list; the failing one appears only under
        // error.
        jDosyalar.append(QJsonObject{{QStringLiteral("file"), dosya}, {QStringLiteral("added"), s.eklenen}});
        if (!json) ctx.özet() << ad << ": " << cli::sayıYazısı(s.eklenen) << " şiir eklendi\n";
    }
    // Every file succeeded: an empty error object, so exit 0.
    return bitir({});
}

}  // namespace

VELNORA_CLI_COMMAND(kKomut, içeAktar);
