// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli files, backup, restore, compact, check: the database files of
// Veri/ and Veri/Yedek/, through the same operations as the files panel.
// Nothing is ever replaced without --overwrite.

#include "cli/Command.h"
#include "dbfiles/DbRepair.h"
#include "shell/DataPaths.h"
#include "shell/SizeText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

namespace {

using namespace velnora;
using dbfiles::Durum;

const cli::Komut kDosyalar{
    .ad = "files",
    .özet = "Veri/ ve Veri/Yedek/ içindeki .mdb dosyalarını listeler",
    .kullanım = {"[--json]"},
    .seçenekler = {cli::jsonSeçeneği()},
    .açıklama = "Veri/ ve Veri/Yedek/ klasörlerindeki veritabanı dosyalarını adı, boyutu ve son değişme tarihiyle "
                "(ISO 8601) listeler.",
    .örnekler = {"velnora-cli files", "velnora-cli --home ~/Şiirler files --json"},
};
// --date and --text each change the backup's name; yedek refuses the two together.
const cli::Komut kYedek{
    .ad = "backup",
    .özet = "Veri/DOSYA'yı Veri/Yedek/'e kopyalar",
    .kullanım = {"[--date | --text YAZI] [--overwrite] [--json] DOSYA"},
    .seçenekler = {{.uzun = "--date", .yardım = "Yedeğin adına bugünün tarihini ekler."},
                   {.uzun = "--text", .değer = "YAZI", .yardım = "Yedeğin adına bu yazıyı ekler."},
                   {.uzun = "--overwrite", .yardım = "Aynı adlı bir yedek varsa yerine yazar."},
                   cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA", .enAz = 1, .enÇok = 1, .tamamla = "data"},
    .açıklama = "Veri/ klasöründeki veritabanı dosyasının denetlenmiş bir kopyasını Veri/Yedek/ klasörüne yazar. "
                "Aynı adlı bir dosya --overwrite verilmedikçe hiç değiştirilmez.",
    .örnekler = {"velnora-cli backup ŞiirŞiir --date"},
};
// Restore offers no --date: only a text suffix or the same name.
const cli::Komut kGeri{
    .ad = "restore",
    .özet = "Veri/Yedek/DOSYA'yı Veri/'ye geri yükler",
    .kullanım = {"[--text YAZI] [--overwrite] [--json] DOSYA"},
    .seçenekler = {{.uzun = "--text", .değer = "YAZI", .yardım = "Geri yüklenen dosyanın adına bu yazıyı ekler."},
                   {.uzun = "--overwrite", .yardım = "Veri/ içindeki aynı adlı dosyanın yerine yazar."},
                   cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA", .enAz = 1, .enÇok = 1, .tamamla = "backup"},
    .açıklama = "Veri/Yedek/ klasöründeki bir yedeği Veri/ klasörüne kopyalar. Aynı adlı bir dosya --overwrite "
                "verilmedikçe değiştirilmez; pencere programı bu veri klasöründe açıkken --overwrite reddedilir.",
    .örnekler = {"velnora-cli restore --overwrite ŞiirŞiir.mdb"},
};
const cli::Komut kSıkıştır{
    .ad = "compact",
    .özet = "Veri/DOSYA'nın sıkıştırılmış kopyasını yazar",
    .kullanım = {"[--json] DOSYA"},
    .seçenekler = {cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA", .enAz = 1, .enÇok = 1, .tamamla = "data"},
    .açıklama = "Veri/ klasöründeki veritabanı dosyasının sıkıştırılmış kopyasını Veri/Yedek/ klasörüne yazar; "
                "asıl dosya değişmez.",
    .örnekler = {"velnora-cli compact ŞiirŞiir"},
};
const cli::Komut kDenetle{
    .ad = "check",
    .özet = "veritabanı dosyalarının sağlamlığını denetler",
    .kullanım = {"[--json] [DOSYA]"},
    .seçenekler = {cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA", .enAz = 0, .enÇok = 1, .tamamla = "data"},
    .açıklama = "Veritabanı dosyalarını yalnız okuyarak denetler. DOSYA önce Veri/, sonra Veri/Yedek/ içinde "
                "aranır; / içeren bir yol olduğu gibi alınır. DOSYA verilmezse Veri/ içindeki bütün dosyalar "
                "denetlenir. Bir sorun bulunursa çıkış durumu 1'dir.",
    .örnekler = {"velnora-cli check", "velnora-cli check --json ŞiirŞiir"},
};

// A date as ISO 8601 with its offset, whatever the locale says.
QString isoTarih(const QDateTime& t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate); }

// "ŞiirŞiir" and "ŞiirŞiir.mdb" name the same file.
QString dosyaAdı(const QString& a) { return a.endsWith(QLatin1String(".mdb")) ? a : a + QStringLiteral(".mdb"); }

// Prints the outcome; a question is a refusal here (no --overwrite).
// With --json a written file is {"written": path, "message": text}; the
// refusals and errors stay on standard error.
int bildir(cli::Context& ctx, const dbfiles::Sonuç& s) {
    // A file counts as written on Tamam, or on Uyarı when a target path is set (a compact of a
    // damaged file); an Uyarı without a target wrote nothing.
    const bool yazıldı = s.durum == Durum::Tamam || (s.durum == Durum::Uyarı && !s.hedef.isEmpty());
    if (ctx.json() && yazıldı) {
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("written"), s.hedef}, {QStringLiteral("message"), s.metin}})
                       .toJson(QJsonDocument::Indented);
        // A written file with a warning still exits with 1, even under --json.
        return s.durum == Durum::Tamam ? 0 : 1;
    }
    switch (s.durum) {
    case Durum::Tamam:
        // The message is preferred; without one the target path is printed; with neither, nothing
        // is printed.
        if (!s.metin.isEmpty()) ctx.özet() << s.metin << '\n';
        else if (!s.hedef.isEmpty()) ctx.özet() << "Yazıldı: " << s.hedef << '\n';
        return 0;
    // Without --overwrite an existing target comes back as Soru, and here it becomes a refusal
    // that names the file.
    case Durum::Soru:
        ctx.err << "Aynı isimde bir dosya var: " << s.hedef << " (değiştirmek için --overwrite)\n";
        return 1;
    // A warning that still wrote a file goes to standard output, one that wrote nothing goes to
    // standard error; both exit with 1.
    case Durum::Uyarı:
        // A compact of a damaged file wrote what it could, and says so.
        (s.hedef.isEmpty() ? ctx.err : ctx.out) << s.metin << '\n';
        return 1;
    case Durum::Hata:
    // Hata and İptal leave the switch and share the message on standard error below.
    case Durum::İptal:
        break;
    }
    ctx.err << s.metin << '\n';
    return 1;
}

int dosyalar(cli::Context& ctx) {
    if (cli::noLibrary(ctx)) return 1;
    QJsonObject kök;
    // Veri/ is listed first, then Veri/Yedek/; the same strings serve as the plain headings and as
    // the JSON keys.
    for (auto k : {dbfiles::Klasör::Veri, dbfiles::Klasör::Yedek}) {
        const char* klasör = k == dbfiles::Klasör::Veri ? "Veri/" : "Veri/Yedek/";
        if (!ctx.json()) ctx.out << klasör << '\n';
        QJsonArray jDosyalar;
        for (const dbfiles::MdbDosyası& d : dbfiles::MdbDosyalarınıListele(k)) {
            if (ctx.json())
                jDosyalar.append(QJsonObject{{QStringLiteral("name"), d.ad},
                                             {QStringLiteral("size"), d.boyut},
                                             {QStringLiteral("modified"), isoTarih(d.değiştirilme)}});
            else
                ctx.out << "  " << d.ad << '\t' << shell::BoyutYazısı(double(d.boyut)) << '\t'
                        << isoTarih(d.değiştirilme) << '\n';
        }
        // The key is written even when the folder has no files, as an empty array.
        kök.insert(QLatin1String(klasör), jDosyalar);
    }
    if (ctx.json()) ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
    return 0;
}

int yedek(cli::Context& ctx) {
    const QStringList& a = ctx.args;
    const QString yazı = ctx.opt.değer(QStringLiteral("--text"));
    const bool metinli = ctx.opt.var(QStringLiteral("--text"));
    const bool tarihli = ctx.opt.var(QStringLiteral("--date"));
    const bool üzerine = ctx.opt.var(QStringLiteral("--overwrite"));
    if (metinli && tarihli) return ctx.kullanımHatası(QStringLiteral("--date ile --text birlikte verilmez"));
    // The name options rank text first, then date, then the same name; the conflict check above
    // means at most one of the first two is set.
    const auto seçenek = metinli ? dbfiles::AdSeçeneği::Yazı : tarihli ? dbfiles::AdSeçeneği::Tarih : dbfiles::AdSeçeneği::Aynı;
    // The argument table asks for exactly one DOSYA, so a[0] is there; the current time is passed
    // for the dated name.
    return bildir(ctx, dbfiles::yedekAl(dosyaAdı(a[0]), seçenek, yazı, QDateTime::currentDateTime(), üzerine));
}

int geri(cli::Context& ctx) {
    const QStringList& a = ctx.args;
    const QString yazı = ctx.opt.değer(QStringLiteral("--text"));
    const bool metinli = ctx.opt.var(QStringLiteral("--text"));
    const bool üzerine = ctx.opt.var(QStringLiteral("--overwrite"));
    // The window program keeps its files open while it runs: a file replaced
    // under it would take its later writes nowhere. Holding its lock also
    // keeps it from starting half-way through.
    QLockFile pencere(shell::tekKopyaKilidiYolu());
    pencere.setStaleLockTime(0);
    // The lock is tried only with --overwrite, and tryLock(0) returns at once; only
    // LockFailedError (another holder) refuses, while other lock errors let the restore go on.
    // Once taken, the lock stays held until pencere is destroyed at return, so it covers
    // geriYükle.
    if (üzerine && !pencere.tryLock(0) && pencere.error() == QLockFile::LockFailedError) {
        ctx.err << "Hata: Velnora bu veri klasöründe açık; açık dosyalar geri yüklenemez. Önce programı kapatın.\n";
        return 1;
    }
    return bildir(ctx, dbfiles::geriYükle(dosyaAdı(a[0]), metinli ? dbfiles::AdSeçeneği::Yazı : dbfiles::AdSeçeneği::Aynı,
                                          yazı, üzerine));
}

int sıkıştır(cli::Context& ctx) {
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const dbfiles::Sonuç s = dbfiles::sıkıştır(dosyaAdı(ctx.args[0]), QDateTime::currentDateTime(), çubuk.bildirim());
    çubuk.bitir();
    return bildir(ctx, s);
}

// A name is looked for in Veri/, then in Veri/Yedek/; a path is taken as it is
// (the check only reads). Without a name: every file of Veri/.
int denetle(cli::Context& ctx) {
    // noLibrary is consulted only when no file is named; a named file or path is checked either
    // way.
    if (ctx.args.isEmpty() && cli::noLibrary(ctx)) return 1;
    QStringList yollar;
    if (ctx.args.isEmpty()) {
        for (const dbfiles::MdbDosyası& d : dbfiles::MdbDosyalarınıListele(dbfiles::Klasör::Veri)) yollar << d.yol;
    } else if (ctx.args[0].contains(QLatin1Char('/'))) {
        yollar << ctx.args[0];
    } else {
        const QString ad = dosyaAdı(ctx.args[0]);
        const QString veri = dbfiles::klasörYolu(dbfiles::Klasör::Veri) + ad;
        // When the name is in neither folder, the Yedek/ path is used anyway; the missing-file
        // message below covers that case.
        yollar << (QFileInfo::exists(veri) ? veri : dbfiles::klasörYolu(dbfiles::Klasör::Yedek) + ad);
    }
    int sonuç = 0;
    QJsonArray jDosyalar;
    for (const QString& yol : yollar) {
        const QString ad = QFileInfo(yol).fileName();
        cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
        const dbfiles::Denetim d = dbfiles::bütünlüğüDenetle(yol, dbfiles::beklenenTablo(ad), çubuk.bildirim());
        çubuk.bitir();
        const bool sağlam = d.hal == dbfiles::Denetim::Hal::Sorunsuz;
        // For a file that fails the check and does not exist, this message replaces the check's
        // own description.
        const QString açıklama = sağlam || QFileInfo::exists(yol) ? d.açıklama(ad) : ad + QStringLiteral(" dosyası bulunamadı.");
        // A single damaged file makes the exit code 1, but the loop goes on and checks the
        // remaining files.
        if (!sağlam) sonuç = 1;
        // The JSON holds the findings too; the plain output says a damaged file on standard error.
        if (ctx.json()) {
            jDosyalar.append(QJsonObject{{QStringLiteral("file"), ad},
                                         {QStringLiteral("path"), yol},
                                         {QStringLiteral("ok"), sağlam},
                                         {QStringLiteral("message"), açıklama},
                                         {QStringLiteral("problems"), QJsonArray::fromStringList(d.sorunlar)}});
            continue;
        }
        (sağlam ? ctx.özet() : ctx.err) << açıklama << '\n';
        for (const QString& s : d.sorunlar) ctx.err << "  " << s << '\n';
    }
    if (ctx.json()) ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("files"), jDosyalar}}).toJson(QJsonDocument::Indented);
    return sonuç;
}

}  // namespace

VELNORA_CLI_COMMAND(kDosyalar, dosyalar);
VELNORA_CLI_COMMAND(kYedek, yedek);
VELNORA_CLI_COMMAND(kGeri, geri);
VELNORA_CLI_COMMAND(kSıkıştır, sıkıştır);
VELNORA_CLI_COMMAND(kDenetle, denetle);
