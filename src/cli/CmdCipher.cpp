// velnora-cli lock / unlock: locks or opens one poem (--id) or every poem of
// a poet (--poet, the exact name as the lists show it). The password is the
// first line of standard input, never an argument (arguments are visible to
// every user of the machine).

#include "cli/Command.h"
#include "library/PoemLock.h"
#include "shell/DataPaths.h"

#include <QFile>

namespace {

using namespace velnora;
using library::KilitSonucu;

constexpr const char* kKilitKullanımı =
    "lock               (--poet AD | --id N)  şiiri ya da şairin bütün şiirlerini şifreler (şifre: girdinin ilk satırı)";
constexpr const char* kAçKullanımı =
    "unlock             (--poet AD | --id N)  şifreli şiirleri çözer (şifre: girdinin ilk satırı)";

QString ilkSatır() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return {};
    QByteArray satır = in.readLine();
    while (satır.endsWith('\n') || satır.endsWith('\r')) satır.chop(1);
    return QString::fromUtf8(satır);
}

struct Hedef {
    QString şair;
    qint64 no = 0;
};

// Reads --poet or --id (one of them) and the password; prints the usage
// and gives the exit code on a mistake.
std::optional<int> hedefOku(cli::Context& ctx, const char* kullanım, Hedef& h, QString& parola) {
    QStringList args = ctx.args;
    QString no;
    const bool şair = cli::takeOption(args, QStringLiteral("--poet"), h.şair);
    const bool numara = cli::takeOption(args, QStringLiteral("--id"), no);
    bool sayı = false;
    if (numara) h.no = no.toLongLong(&sayı);
    if (!args.isEmpty() || şair == numara || (numara && (!sayı || h.no <= 0))) {
        ctx.err << "Kullanım: velnora-cli " << kullanım << '\n';
        return 2;
    }
    parola = ilkSatır();
    if (parola.isEmpty()) {
        ctx.err << "Şifre boş: standart girdinin ilk satırına yazın.\n";
        return 2;
    }
    return std::nullopt;
}

// The library must be there: locking never creates an empty one, nor
// writes into one that fails its check.
bool aç(cli::Context& ctx, library::ŞiirVeriTabanı& vt) {
    if (QFile::exists(vt.yol()) && vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız) return true;
    if (vt.okunamıyor()) ctx.err << "Hata: " << vt.okunamıyorMesajı() << '\n';
    else ctx.err << "Şiir veritabanı açılamadı: " << vt.yol() << '\n';
    return false;
}

int tekŞiir(cli::Context& ctx, KilitSonucu s, const char* başarı) {
    if (s == KilitSonucu::Tamam) {
        ctx.out << başarı << ": 1\n";
        return 0;
    }
    ctx.err << library::kilitMesajı(s) << '\n';
    return 1;
}

int kilitle(cli::Context& ctx) {
    Hedef h;
    QString parola;
    if (const auto kod = hedefOku(ctx, kKilitKullanımı, h, parola)) return *kod;
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!aç(ctx, vt)) return 1;
    if (h.no) return tekŞiir(ctx, library::şiiriŞifrele(vt, h.no, parola), "Şifrelenen şiir");

    const library::ŞairKilitDurumu d = library::şairKilitDurumu(vt, h.şair);
    if (d.düz + d.şifreli == 0) {
        ctx.err << "Bu adla kayıtlı şiir yok: " << h.şair << '\n';
        return 1;
    }
    const library::TopluSonuç s = library::şairinŞiirleriniŞifrele(vt, h.şair, parola);
    if (!s.yazıldı) {
        ctx.err << "Hata: şiirler kaydedilemedi; hiçbir şiir değişmedi.\n";
        return 1;
    }
    ctx.out << "Şifrelenen şiir: " << s.işlenen << "\nZaten şifreli: " << s.kalan << '\n';
    return 0;
}

int çöz(cli::Context& ctx) {
    Hedef h;
    QString parola;
    if (const auto kod = hedefOku(ctx, kAçKullanımı, h, parola)) return *kod;
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!aç(ctx, vt)) return 1;
    if (h.no) return tekŞiir(ctx, library::şiirinŞifresiniÇöz(vt, h.no, parola), "Çözülen şiir");

    if (library::şairKilitDurumu(vt, h.şair).şifreli == 0) {
        ctx.err << library::kilitMesajı(KilitSonucu::ŞifreliDeğil) << '\n';
        return 1;
    }
    const library::TopluSonuç s = library::şairinŞiirlerininŞifresiniÇöz(vt, h.şair, parola);
    if (!s.yazıldı) {
        ctx.err << "Hata: şiirler kaydedilemedi; hiçbir şiir değişmedi.\n";
        return 1;
    }
    if (s.işlenen == 0) {
        ctx.err << library::kilitMesajı(KilitSonucu::ŞifreYanlış) << '\n';
        return 1;
    }
    ctx.out << "Çözülen şiir: " << s.işlenen << "\nŞifreli kalan: " << s.kalan << '\n';
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("lock", kKilitKullanımı, kilitle);
VELNORA_CLI_COMMAND("unlock", kAçKullanımı, çöz);
