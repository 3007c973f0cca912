// velnora-cli lock / unlock: locks or opens one poem (--id) or every poem of
// a poet (--poet, the exact name as the lists show it). The password is asked
// for on a terminal (twice for lock: a typo would lock the poems under an
// unknown word), else it is the first line of standard input
// (cli/PasswordPrompt.h).

#include "cli/Command.h"
#include "cli/PasswordPrompt.h"
#include "library/PoemLock.h"
#include "shell/DataPaths.h"
#include "writing/VerseBuild.h"

#include <QFile>

namespace {

using namespace velnora;
using library::KilitSonucu;

constexpr const char* kKilitKullanımı =
    "lock               (--poet AD | --id N)  şiiri ya da şairin bütün şiirlerini şifreler "
    "(şifre: uçbirimde iki kez sorulur, yoksa girdinin ilk satırı)";
constexpr const char* kAçKullanımı =
    "unlock             (--poet AD | --id N)  şifreli şiirleri çözer "
    "(şifre: uçbirimde sorulur, yoksa girdinin ilk satırı)";

// The password, refused (with the message and the exit code) when it is
// empty, not UTF-8 or holds a NUL: it is never altered into another one.
std::optional<int> parolaOku(cli::Context& ctx, bool ikiKez, cipher::GizliBaytlar& parola) {
    std::optional<cipher::GizliBaytlar> p = cli::parolaSatırıOku(ctx.err, QStringLiteral("Şifre: "));
    if (!p) {
        ctx.err << "Şifre okunamadı.\n";
        return 1;
    }
    switch (const cipher::ParolaSorunu s = cipher::parolaSorunu(p->görünüm())) {
    case cipher::ParolaSorunu::Yok: break;
    case cipher::ParolaSorunu::Boş:
        ctx.err << (cli::girdiUçbirimMi() ? cipher::parolaSorunuMesajı(s)
                                          : QStringLiteral("Şifre boş: standart girdinin ilk satırına yazın."))
                << '\n';
        return 2;
    default: ctx.err << cipher::parolaSorunuMesajı(s) << '\n'; return 1;
    }
    if (ikiKez && cli::girdiUçbirimMi()) {
        const std::optional<cipher::GizliBaytlar> tekrar =
            cli::parolaSatırıOku(ctx.err, QStringLiteral("Şifre (yeniden): "));
        if (!tekrar || !(*tekrar == *p)) {
            ctx.err << "İki şifre birbirini tutmuyor; hiçbir şiir değişmedi.\n";
            return 1;
        }
    }
    parola = std::move(*p);
    return std::nullopt;
}

struct Hedef {
    QString şair;
    qint64 no = 0;
};

// Reads --poet or --id (one of them) and the password; prints the usage
// and gives the exit code on a mistake.
std::optional<int> hedefOku(cli::Context& ctx, const char* kullanım, bool ikiKez, Hedef& h,
                            cipher::GizliBaytlar& parola) {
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
    return parolaOku(ctx, ikiKez, parola);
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
    if (s == KilitSonucu::Tamam || s == KilitSonucu::NotAçılmadı) ctx.özet() << başarı << '\n';
    if (s == KilitSonucu::Tamam) return 0;
    const QString mesaj = library::kilitMesajı(s);
    ctx.err << (mesaj.isEmpty() ? QStringLiteral("Şiir işlenemedi.") : mesaj) << '\n';
    return 1;
}

// Every page the unlock left locked, one line each; true when there was one.
bool açılmayanlarıBildir(cli::Context& ctx, const library::TopluSonuç& s) {
    for (qint64 no : s.şiiriAçılmayan) ctx.err << "Açılamadı: " << no << " numaralı şiirin şiir sayfası\n";
    for (qint64 no : s.notuAçılmayan) ctx.err << "Açılamadı: " << no << " numaralı şiirin not sayfası\n";
    return !s.şiiriAçılmayan.isEmpty() || !s.notuAçılmayan.isEmpty();
}

int kilitle(cli::Context& ctx) {
    Hedef h;
    cipher::GizliBaytlar gizli;
    if (const auto kod = hedefOku(ctx, kKilitKullanımı, true, h, gizli)) return *kod;
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!aç(ctx, vt)) return 1;
    const cipher::SilinenMetin parola(gizli.metin());
    // The locked poems' lines leave the verse file; when they cannot, the
    // lock holds but the command says so and fails.
    bool dizelerKaldı = false;
    vt.metinlerKalktı = [&](const library::KalkanMetinler& metinler) {
        if (writing::kalkanŞiirlerinDizeleriniSil(vt.db(), metinler)) return;
        ctx.err << "Hata: " << writing::kDizelerSilinemediMesajı << '\n';
        dizelerKaldı = true;
    };
    if (h.no) {
        const int kod = tekŞiir(ctx, library::şiiriŞifrele(vt, h.no, *parola), "1 şiir şifrelendi");
        return dizelerKaldı ? 1 : kod;
    }

    const library::ŞairKilitDurumu d = library::şairKilitDurumu(vt, h.şair);
    if (d.düz + d.şifreli == 0) {
        ctx.err << "Bu adla kayıtlı şiir yok: " << h.şair << '\n';
        return 1;
    }
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const library::TopluSonuç s = library::şairinŞiirleriniŞifrele(vt, h.şair, *parola, çubuk.bildirim());
    çubuk.bitir();
    if (!s.yazıldı) {
        ctx.err << "Hata: şiirler kaydedilemedi; hiçbir şiir değişmedi.\n";
        return 1;
    }
    ctx.özet() << cli::sayıYazısı(s.işlenen) << " şiir şifrelendi, " << cli::sayıYazısı(s.kalan)
               << " şiir zaten şifreliydi\n";
    return dizelerKaldı ? 1 : 0;
}

int çöz(cli::Context& ctx) {
    Hedef h;
    cipher::GizliBaytlar gizli;
    if (const auto kod = hedefOku(ctx, kAçKullanımı, false, h, gizli)) return *kod;
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!aç(ctx, vt)) return 1;
    const cipher::SilinenMetin parola(gizli.metin());
    if (h.no) return tekŞiir(ctx, library::şiirinŞifresiniÇöz(vt, h.no, *parola), "1 şiirin şifresi çözüldü");

    if (library::şairKilitDurumu(vt, h.şair).şifreli == 0) {
        ctx.err << library::kilitMesajı(KilitSonucu::ŞifreliDeğil) << '\n';
        return 1;
    }
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const library::TopluSonuç s = library::şairinŞiirlerininŞifresiniÇöz(vt, h.şair, *parola, çubuk.bildirim());
    çubuk.bitir();
    if (!s.yazıldı) {
        ctx.err << "Hata: şiirler kaydedilemedi; hiçbir şiir değişmedi.\n";
        return 1;
    }
    if (s.işlenen == 0) {
        ctx.err << library::kilitMesajı(KilitSonucu::ŞifreYanlış) << '\n';
        return 1;
    }
    ctx.özet() << cli::sayıYazısı(s.işlenen) << " şiirin şifresi çözüldü, " << cli::sayıYazısı(s.kalan)
               << " şiir şifreli kaldı\n";
    return açılmayanlarıBildir(ctx, s) ? 1 : 0;
}

}  // namespace

VELNORA_CLI_COMMAND("lock", kKilitKullanımı, kilitle);
VELNORA_CLI_COMMAND("unlock", kAçKullanımı, çöz);
