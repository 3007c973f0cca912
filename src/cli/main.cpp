// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli: the Velnora core without a window, for scripts and bulk work.

#include "cli/Command.h"
#include "cli/Help.h"
#include "db/Database.h"
#include "dbfiles/DbFiles.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"
#include "shell/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace velnora::cli {

namespace {

// Takes what is written to it and keeps nothing: the summaries under --quiet.
class Atık final : public QIODevice {
public:
    Atık() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 boy) override { return boy; }
};

}  // namespace

QTextStream& Context::özet() {
    if (!sessiz) return out;
    static Atık atık;
    static QTextStream akış(&atık);
    return akış;
}

// The options every command accepts before its name. --quiet and --progress
// are for the commands that report progress on standard error.
const std::vector<Seçenek>& genelSeçenekler() {
    static const std::vector<Seçenek> s{
        {.uzun = "--home", .değer = "KLASÖR", .yardım = "Veri klasörü (içinde Veri/ olan klasör).", .tamamla = "dir"},
        {.uzun = "--quiet", .kısa = 'q', .yardım = "Yalnız sonuçları ve hataları yazar; ilerleme ve özet yazmaz."},
        {.uzun = "--progress", .yardım = "İlerlemeyi, uçbirim olmasa da standart hataya yazar."},
        {.uzun = "--version", .kısa = 'V', .yardım = "Sürümü yazar."},
    };
    return s;
}

std::vector<KayıtlıKomut>& registry() {
    static std::vector<KayıtlıKomut> r;
    return r;
}

const KayıtlıKomut* komutBul(const QString& ad) {
    for (const KayıtlıKomut& k : registry())
        if (ad == QLatin1String(k.komut.ad)) return &k;
    return nullptr;
}

Seçenek jsonSeçeneği() { return {.uzun = "--json", .yardım = "Sonucu JSON olarak yazar."}; }

int Context::kullanımHatası(const QString& mesaj) {
    err << mesaj << '\n';
    if (komut) err << kullanımBildirisi(*komut);
    return 2;
}

bool girdiDosyasıAç(QFile& f, const QString& ad) {
    if (ad == QLatin1String("-")) return f.open(stdin, QIODevice::ReadOnly);
    f.setFileName(ad);
    return f.open(QIODevice::ReadOnly);
}

QString dosyaAdıYazısı(const QString& ad) { return ad == QLatin1String("-") ? QStringLiteral("standart girdi") : ad; }

bool noLibrary(Context& ctx) {
    if (!ctx.homeGiven || QDir(ctx.home).exists(QStringLiteral("Veri"))) return false;
    ctx.err << ctx.home << " klasöründe şiir kütüphanesi yok.\n";
    return true;
}

bool kütüphaneyiOkumakİçinAç(Context& ctx, library::ŞiirVeriTabanı& vt) {
    if (noLibrary(ctx)) return false;
    if (vt.okumakİçinAç()) return true;
    ctx.err << "Hata: " << vt.okunamıyorMesajı() << '\n';
    return false;
}

}  // namespace velnora::cli

namespace {

// --quiet (-q) and --progress, before the command: whether long work shows
// its progress, how, and whether summary lines are printed. The one place
// these options are read.
void ilerlemeSeçenekleri(const velnora::cli::Argümanlar& genel, velnora::cli::Context& ctx) {
    const bool sessiz = genel.var(QStringLiteral("--quiet"));
    const bool satırlar = genel.var(QStringLiteral("--progress"));
    using velnora::cli::İlerlemeKipi;
    ctx.sessiz = sessiz;
    ctx.ilerlemeKipi = satırlar ? İlerlemeKipi::Satırlar : sessiz ? İlerlemeKipi::Kapalı : İlerlemeKipi::Kendiliğinden;
#ifdef Q_OS_UNIX
    ctx.hataUçbirimde = ::isatty(STDERR_FILENO) == 1;
    ctx.çıktıUçbirimde = ::isatty(STDOUT_FILENO) == 1;
    winsize boyut{};
    if (ctx.hataUçbirimde && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &boyut) == 0) ctx.uçbirimGenişliği = boyut.ws_col;
#endif
}

// Standard output as a device that keeps the first system error a write met
// (the disk full, the pipe's reader gone), so that the run can say why its
// output is incomplete; later writes fail at once.
class StandardOutput final : public QIODevice {
public:
    StandardOutput() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int hataNo() const { return hataNo_; }
    // Closes the descriptor: some file systems report a lost write only then.
    bool kapat() {
#ifdef Q_OS_UNIX
        if (!hataNo_ && ::close(STDOUT_FILENO) != 0 && errno != EBADF) hataNo_ = errno;
#else
        if (!hataNo_ && std::fclose(stdout) != 0) hataNo_ = errno ? errno : EIO;
#endif
        return !hataNo_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* veri, qint64 boy) override {
        if (hataNo_) return -1;
        qint64 yazılan = 0;
        while (yazılan < boy) {
#ifdef Q_OS_UNIX
            const qint64 n = ::write(STDOUT_FILENO, veri + yazılan, size_t(boy - yazılan));
            if (n < 0 && errno == EINTR) continue;
#else
            qint64 n = qint64(std::fwrite(veri + yazılan, 1, size_t(boy - yazılan), stdout));
            if (n < boy - yazılan || std::fflush(stdout) != 0) n = -1;
#endif
            if (n <= 0) {
                hataNo_ = n < 0 && errno ? errno : EIO;
                return -1;
            }
            yazılan += n;
        }
        return boy;
    }

private:
    int hataNo_ = 0;
};

// Everything a command printed must have reached standard output whole: a
// full disk or a closed pipe makes the run fail, whatever the command said.
// Returns the exit code to use.
int çıktıyıBitir(QTextStream& out, StandardOutput& aygıt, QTextStream& err, int kod) {
    out.flush();
    if (!aygıt.kapat() || out.status() != QTextStream::Ok) {
        err << "Hata: " << velnora::shell::yazılamadıMesajı(QStringLiteral("standart çıktı"), aygıt.hataNo())
            << " Yazılanlar eksik.\n";
        kod = kod == 0 ? 1 : kod;
    }
    err.flush();
    return kod;
}

}  // namespace

namespace {

// Setting pages needs fonts, and fonts need the GUI application: off screen,
// so that no display is needed.
std::unique_ptr<QCoreApplication> uygulama(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "print-pdf") != 0) continue;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Its start-up warns about a desktop session (no XDG_RUNTIME_DIR) that
        // a command-line run does not use; standard error stays the command's.
        static QtMessageHandler önceki = nullptr;
        önceki = qInstallMessageHandler([](QtMsgType tür, const QMessageLogContext& yer, const QString& ileti) {
            if ((tür == QtCriticalMsg || tür == QtFatalMsg) && önceki) önceki(tür, yer, ileti);
        });
        auto uyg = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(önceki);
        return uyg;
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

namespace velnora::cli {

// Reads the global options and the command's; runs it. The exit code.
int çalıştır(const QStringList& tümü, QTextStream& out, QTextStream& err) {
    auto& komutlar = registry();
    std::sort(komutlar.begin(), komutlar.end(),
              [](const auto& a, const auto& b) { return qstrcmp(a.komut.ad, b.komut.ad) < 0; });
    const Okuma genel = oku(genelSeçenekler(), tümü, {}, true);
    if (!genel.hata.isEmpty()) {
        err << genel.hata << "\nKullanım: velnora-cli [GENEL SEÇENEKLER] KOMUT [SEÇENEKLER]\n"
            << "Ayrıntı için: velnora-cli help\n";
        return 2;
    }
    const Argümanlar& g = genel.argümanlar;
    if (g.var(QStringLiteral("--version"))) {
        out << "velnora-cli " << shell::sürüm() << '\n';
        return 0;
    }
    // Bare velnora-cli asks what there is: the list, as help does.
    if (genel.son >= tümü.size()) {
        out << kısaListe();
        return 0;
    }
    const QString ad = tümü[genel.son];
    const KayıtlıKomut* k = komutBul(ad);
    if (!k) return bilinmeyenKomut(err, ad);
    const Okuma o = oku(k->komut.seçenekler, tümü.mid(genel.son + 1), k->komut.bağımsız);
    if (genel.yardım || o.yardım) {
        out << yardımSayfası(k->komut);
        return 0;
    }
    Context ctx{.out = out, .err = err};
    ctx.komut = &k->komut;
    if (!o.hata.isEmpty()) return ctx.kullanımHatası(o.hata);
    ctx.homeGiven = g.var(QStringLiteral("--home"));
    ctx.home = ctx.homeGiven ? g.değer(QStringLiteral("--home")) : shell::anaKlasör();
    ilerlemeSeçenekleri(g, ctx);
    ctx.opt = o.argümanlar;
    ctx.args = o.argümanlar.bağımsız;
    shell::anaKlasörüBelirle(ctx.home);   // every command's Veri/ paths follow --home

    // Temporary copies of a run that was killed (a backup, a compaction).
    if (QDir(ctx.home).exists(QStringLiteral("Veri"))) dbfiles::yarımKalanlarıTemizle();
    int rc = k->run(ctx);
    // A damaged page read as the end of a table: the output looks whole but is not.
    if (const QString hasarlı = db::Database::hasarlıDosya(); !hasarlı.isEmpty() && rc == 0) {
        err << "Hata: " << hasarlı << " okunurken bozuk sayfalar bulundu (" << db::sorunMetni(db::Sorun::Bozuk)
            << "); yazılanlar eksik. Dosyayı \"velnora-cli check\" ile denetleyin.\n";
        rc = 1;
    }
    return rc;
}

}  // namespace velnora::cli

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> uyg = uygulama(argc, argv);
    QCoreApplication& app = *uyg;
    StandardOutput standartÇıktı;
    QTextStream out(&standartÇıktı);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const int kod = velnora::cli::çalıştır(app.arguments().mid(1), out, err);
    return çıktıyıBitir(out, standartÇıktı, err, kod);
}
