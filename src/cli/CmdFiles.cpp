// velnora-cli files, backup, restore, compact, check: the database files of
// Veri/ and Veri/Yedek/, through the same operations as the files panel.
// Nothing is ever replaced without --overwrite.

#include "cli/Command.h"
#include "dbfiles/DbRepair.h"
#include "shell/DataPaths.h"
#include "shell/SizeText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

namespace {

using namespace velnora;
using dbfiles::Durum;

constexpr const char* kDosyalar = "files                         Veri/ ve Veri/Yedek/ içindeki .mdb dosyalarını listeler";
constexpr const char* kYedek = "backup DOSYA [--date | --text YAZI]   Veri/DOSYA'yı Veri/Yedek/'e kopyalar [--overwrite]";
constexpr const char* kGeri = "restore DOSYA [--text YAZI] [--overwrite]   Veri/Yedek/DOSYA'yı Veri/'ye kopyalar";
constexpr const char* kSıkıştır = "compact DOSYA                 Veri/DOSYA'nın sıkıştırılmış kopyasını Veri/Yedek/'e yazar";
constexpr const char* kDenetle = "check [DOSYA]                 veritabanı dosyalarının sağlamlığını denetler";

int kullanım(cli::Context& ctx, const char* k) {
    ctx.err << "Kullanım: velnora-cli " << k << '\n';
    return 2;
}

// "ŞiirŞiir" and "ŞiirŞiir.mdb" name the same file.
QString dosyaAdı(const QString& a) { return a.endsWith(QLatin1String(".mdb")) ? a : a + QStringLiteral(".mdb"); }

// Prints the outcome; a question is a refusal here (no --overwrite).
int bildir(cli::Context& ctx, const dbfiles::Sonuç& s) {
    switch (s.durum) {
    case Durum::Tamam:
        if (!s.metin.isEmpty()) ctx.özet() << s.metin << '\n';
        else if (!s.hedef.isEmpty()) ctx.özet() << "Yazıldı: " << s.hedef << '\n';
        return 0;
    case Durum::Soru:
        ctx.err << "Aynı isimde bir dosya var: " << s.hedef << " (değiştirmek için --overwrite)\n";
        return 1;
    case Durum::Uyarı:
        // A compact of a damaged file wrote what it could, and says so.
        (s.hedef.isEmpty() ? ctx.err : ctx.out) << s.metin << '\n';
        return 1;
    case Durum::Hata:
    case Durum::İptal:
        break;
    }
    ctx.err << s.metin << '\n';
    return 1;
}

int dosyalar(cli::Context& ctx) {
    if (!ctx.args.isEmpty()) return kullanım(ctx, kDosyalar);
    if (cli::noLibrary(ctx)) return 1;
    for (auto k : {dbfiles::Klasör::Veri, dbfiles::Klasör::Yedek}) {
        ctx.out << (k == dbfiles::Klasör::Veri ? "Veri/" : "Veri/Yedek/") << '\n';
        for (const dbfiles::MdbDosyası& d : dbfiles::MdbDosyalarınıListele(k))
            ctx.out << "  " << d.ad << '\t' << shell::BoyutYazısı(double(d.boyut)) << '\t'
                    << QLocale::system().toString(d.değiştirilme, QLocale::ShortFormat) << '\n';
    }
    return 0;
}

int yedek(cli::Context& ctx) {
    QStringList a = ctx.args;
    QString yazı;
    const bool metinli = cli::takeOption(a, QStringLiteral("--text"), yazı);
    const bool tarihli = cli::takeFlag(a, QStringLiteral("--date"));
    const bool üzerine = cli::takeFlag(a, QStringLiteral("--overwrite"));
    if (a.size() != 1 || (metinli && tarihli)) return kullanım(ctx, kYedek);
    const auto seçenek = metinli ? dbfiles::AdSeçeneği::Yazı : tarihli ? dbfiles::AdSeçeneği::Tarih : dbfiles::AdSeçeneği::Aynı;
    return bildir(ctx, dbfiles::yedekAl(dosyaAdı(a[0]), seçenek, yazı, QDateTime::currentDateTime(), üzerine));
}

int geri(cli::Context& ctx) {
    QStringList a = ctx.args;
    QString yazı;
    const bool metinli = cli::takeOption(a, QStringLiteral("--text"), yazı);
    const bool üzerine = cli::takeFlag(a, QStringLiteral("--overwrite"));
    if (a.size() != 1) return kullanım(ctx, kGeri);
    // The window program keeps its files open while it runs: a file replaced
    // under it would take its later writes nowhere. Holding its lock also
    // keeps it from starting half-way through.
    QLockFile pencere(shell::tekKopyaKilidiYolu());
    pencere.setStaleLockTime(0);
    if (üzerine && !pencere.tryLock(0) && pencere.error() == QLockFile::LockFailedError) {
        ctx.err << "Hata: Velnora bu veri klasöründe açık; açık dosyalar geri yüklenemez. Önce programı kapatın.\n";
        return 1;
    }
    return bildir(ctx, dbfiles::geriYükle(dosyaAdı(a[0]), metinli ? dbfiles::AdSeçeneği::Yazı : dbfiles::AdSeçeneği::Aynı,
                                          yazı, üzerine));
}

int sıkıştır(cli::Context& ctx) {
    if (ctx.args.size() != 1) return kullanım(ctx, kSıkıştır);
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const dbfiles::Sonuç s = dbfiles::sıkıştır(dosyaAdı(ctx.args[0]), QDateTime::currentDateTime(), çubuk.bildirim());
    çubuk.bitir();
    return bildir(ctx, s);
}

// A name is looked for in Veri/, then in Veri/Yedek/; a path is taken as it is
// (the check only reads). Without a name: every file of Veri/.
int denetle(cli::Context& ctx) {
    if (ctx.args.size() > 1) return kullanım(ctx, kDenetle);
    if (ctx.args.isEmpty() && cli::noLibrary(ctx)) return 1;
    QStringList yollar;
    if (ctx.args.isEmpty()) {
        for (const dbfiles::MdbDosyası& d : dbfiles::MdbDosyalarınıListele(dbfiles::Klasör::Veri)) yollar << d.yol;
    } else if (ctx.args[0].contains(QLatin1Char('/'))) {
        yollar << ctx.args[0];
    } else {
        const QString ad = dosyaAdı(ctx.args[0]);
        const QString veri = dbfiles::klasörYolu(dbfiles::Klasör::Veri) + ad;
        yollar << (QFileInfo::exists(veri) ? veri : dbfiles::klasörYolu(dbfiles::Klasör::Yedek) + ad);
    }
    int sonuç = 0;
    for (const QString& yol : yollar) {
        const QString ad = QFileInfo(yol).fileName();
        cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
        const dbfiles::Denetim d = dbfiles::bütünlüğüDenetle(yol, dbfiles::beklenenTablo(ad), çubuk.bildirim());
        çubuk.bitir();
        if (d.hal == dbfiles::Denetim::Hal::Sorunsuz) {
            ctx.özet() << d.açıklama(ad) << '\n';
            continue;
        }
        sonuç = 1;
        ctx.err << (QFileInfo::exists(yol) ? d.açıklama(ad) : ad + QStringLiteral(" dosyası bulunamadı.")) << '\n';
        for (const QString& s : d.sorunlar) ctx.err << "  " << s << '\n';
    }
    return sonuç;
}

}  // namespace

VELNORA_CLI_COMMAND("files", kDosyalar, dosyalar);
VELNORA_CLI_COMMAND("backup", kYedek, yedek);
VELNORA_CLI_COMMAND("restore", kGeri, geri);
VELNORA_CLI_COMMAND("compact", kSıkıştır, sıkıştır);
VELNORA_CLI_COMMAND("check", kDenetle, denetle);
