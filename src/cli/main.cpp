// velnora-cli: the Velnora core without a window, for scripts and bulk work.

#include "cli/Command.h"
#include "db/Database.h"
#include "dbfiles/DbFiles.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

std::vector<Command>& registry() {
    static std::vector<Command> r;
    return r;
}

bool takeOption(QStringList& args, const QString& flag, QString& value) {
    int i = int(args.indexOf(flag));
    if (i < 0 || i + 1 >= args.size()) return false;
    value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool takeFlag(QStringList& args, const QString& flag) {
    return args.removeAll(flag) > 0;
}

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
void ilerlemeSeçenekleri(QStringList& args, velnora::cli::Context& ctx) {
    bool sessiz = false, satırlar = false;
    for (; !args.isEmpty(); args.removeFirst()) {
        const QString& a = args.first();
        if (a == QLatin1String("--quiet") || a == QLatin1String("-q")) sessiz = true;
        else if (a == QLatin1String("--progress")) satırlar = true;
        else break;
    }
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    StandardOutput standartÇıktı;
    QTextStream out(&standartÇıktı);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = app.arguments().mid(1);
    QString home;
    const bool evVerildi = velnora::cli::takeOption(args, QStringLiteral("--home"), home);
    if (!evVerildi) home = velnora::shell::anaKlasör();
    velnora::shell::anaKlasörüBelirle(home);   // every command's Veri/ paths follow --home

    velnora::cli::Context ctx{home, {}, out, err, evVerildi};
    ilerlemeSeçenekleri(args, ctx);

    auto& commands = velnora::cli::registry();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return qstrcmp(a.name, b.name) < 0; });
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        out << "Kullanım: velnora-cli [--home KLASÖR] [--quiet|-q] [--progress] KOMUT [SEÇENEKLER]\n\nKomutlar:\n";
        for (const auto& c : commands) out << "  " << c.usage << '\n';
        return çıktıyıBitir(out, standartÇıktı, err, args.isEmpty() ? 1 : 0);
    }
    QString name = args.takeFirst();
    for (const auto& c : commands) {
        if (name == QLatin1String(c.name)) {
            ctx.args = args;
            // Temporary copies of a run that was killed (a backup, a compaction).
            if (QDir(home).exists(QStringLiteral("Veri"))) velnora::dbfiles::yarımKalanlarıTemizle();
            int rc = c.run(ctx);
            // A damaged page read as the end of a table: the output looks
            // whole but is not.
            if (const QString hasarlı = velnora::db::Database::hasarlıDosya(); !hasarlı.isEmpty() && rc == 0) {
                err << "Hata: " << hasarlı << " okunurken bozuk sayfalar bulundu ("
                    << velnora::db::sorunMetni(velnora::db::Sorun::Bozuk)
                    << "); yazılanlar eksik. Dosyayı \"velnora-cli check\" ile denetleyin.\n";
                rc = 1;
            }
            return çıktıyıBitir(out, standartÇıktı, err, rc);
        }
    }
    err << "Bilinmeyen komut: " << name << "\n";
    return 2;
}
