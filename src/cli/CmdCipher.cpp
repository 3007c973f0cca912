// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

using namespace velnora;
using library::KilitSonucu;

// lock and unlock take the same options.
std::vector<cli::Seçenek> hedefSeçenekleri(const char* şairYardımı) {
    return {{.uzun = "--poet", .değer = "AD", .yardım = şairYardımı},
            {.uzun = "--id", .değer = "N", .yardım = "Yalnız bu numaralı şiir.",
             .sayı = cli::Sayı{1, std::numeric_limits<qint64>::max()}},
            cli::jsonSeçeneği()};
}

const cli::Komut kKilit{
    .ad = "lock",
    .özet = "bir şiiri ya da bir şairin şiirlerini şifreler",
    .kullanım = {"(--poet AD | --id N) [--json]"},
    .seçenekler = hedefSeçenekleri("Bu şairin bütün şiirleri (listelerdeki adıyla, tam olarak)."),
    .açıklama = "Şiirin metnini ve notunu şifreler; şifreli şiirlerin dizeleri dize veritabanından çıkar. "
                "Şifre uçbirimde iki kez sorulur (bir yazım yanlışı şiirleri bilinmeyen bir şifreyle "
                "kilitlemesin diye); uçbirim yoksa standart girdinin ilk satırıdır. Şifre hiçbir zaman "
                "bağımsız değişken olarak verilmez: bağımsız değişkenleri makinedeki herkes görebilir.",
    .örnekler = {"velnora-cli lock --id 12", "printf '%s\\n' \"$ŞİFRE\" | velnora-cli lock --poet \"Yunus Emre\""},
};
const cli::Komut kAç{
    .ad = "unlock",
    .özet = "şifreli şiirleri çözer",
    .kullanım = {"(--poet AD | --id N) [--json]"},
    .seçenekler = hedefSeçenekleri("Bu şairin bütün şifreli şiirleri (listelerdeki adıyla, tam olarak)."),
    .açıklama = "Şifreli şiirleri çözer. Şifre uçbirimde sorulur; uçbirim yoksa standart girdinin ilk "
                "satırıdır. Başka bir şifreyle kilitlenmiş şiirler şifreli kalır.",
    .örnekler = {"velnora-cli unlock --poet \"Yunus Emre\""},
};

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

// Reads --poet or --id (one of them) and the password; says the mistake
// and gives the exit code on one.
std::optional<int> hedefOku(cli::Context& ctx, bool ikiKez, Hedef& h, cipher::GizliBaytlar& parola) {
    const bool şair = ctx.opt.var(QStringLiteral("--poet"));
    if (şair == ctx.opt.var(QStringLiteral("--id")))
        return ctx.kullanımHatası(QStringLiteral("--poet ya da --id verilir (ikisinden biri)"));
    h.şair = ctx.opt.değer(QStringLiteral("--poet"));
    h.no = ctx.opt.sayı(QStringLiteral("--id"), 0);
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

// The outcome: one sentence in words (a summary, silent under --quiet), or
// its counts as one JSON object.
void sonucuYaz(cli::Context& ctx, const QString& cümle, std::initializer_list<std::pair<const char*, qint64>> sayımlar) {
    if (!ctx.json()) {
        ctx.özet() << cümle << '\n';
        return;
    }
    QJsonObject o;
    for (const auto& [anahtar, sayı] : sayımlar) o.insert(QLatin1String(anahtar), sayı);
    ctx.out << QJsonDocument(o).toJson(QJsonDocument::Indented);
}

int tekŞiir(cli::Context& ctx, KilitSonucu s, const char* başarı, const char* anahtar) {
    if (s == KilitSonucu::Tamam || s == KilitSonucu::NotAçılmadı) sonucuYaz(ctx, QString::fromUtf8(başarı), {{anahtar, 1}});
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
    if (const auto kod = hedefOku(ctx, true, h, gizli)) return *kod;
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
        const int kod = tekŞiir(ctx, library::şiiriŞifrele(vt, h.no, *parola), "1 şiir şifrelendi", "locked");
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
    sonucuYaz(ctx,
              cli::sayıYazısı(s.işlenen) + QStringLiteral(" şiir şifrelendi, ") + cli::sayıYazısı(s.kalan) +
                  QStringLiteral(" şiir zaten şifreliydi"),
              {{"locked", s.işlenen}, {"alreadyLocked", s.kalan}});
    return dizelerKaldı ? 1 : 0;
}

int çöz(cli::Context& ctx) {
    Hedef h;
    cipher::GizliBaytlar gizli;
    if (const auto kod = hedefOku(ctx, false, h, gizli)) return *kod;
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!aç(ctx, vt)) return 1;
    const cipher::SilinenMetin parola(gizli.metin());
    if (h.no) return tekŞiir(ctx, library::şiirinŞifresiniÇöz(vt, h.no, *parola), "1 şiirin şifresi çözüldü", "unlocked");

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
    sonucuYaz(ctx,
              cli::sayıYazısı(s.işlenen) + QStringLiteral(" şiirin şifresi çözüldü, ") + cli::sayıYazısı(s.kalan) +
                  QStringLiteral(" şiir şifreli kaldı"),
              {{"unlocked", s.işlenen}, {"stillLocked", s.kalan}});
    return açılmayanlarıBildir(ctx, s) ? 1 : 0;
}

}  // namespace

VELNORA_CLI_COMMAND(kKilit, kilitle);
VELNORA_CLI_COMMAND(kAç, çöz);
