// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli print-pdf and epub: one poem, a poet's poems or a search's
// poems as a typeset PDF booklet or an EPUB e-book. Locked poems are left out
// and counted in the summary.

#include "cli/Command.h"
#include "cli/ProgressBar.h"
#include "cli/SearchOptions.h"
#include "library/PoemDatabase.h"
#include "publish/Collection.h"
#include "publish/Epub.h"
#include "publish/Typeset.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "shell/DataPaths.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

using namespace velnora;

// Builds the option table shared by both commands; only the PDF table gets --paper.
std::vector<cli::Seçenek> seçenekler(bool pdf) {
    // --id accepts values from 1 to qint64's maximum. The search options come from
    // aramaSeçenekTanımları(false), the same flag argümanlarıOku reads them with.
    std::vector<cli::Seçenek> s = cli::birlikte(
        {{.uzun = "--id", .değer = "N", .yardım = "Bu numaralı şiir.", .sayı = cli::Sayı{1, std::numeric_limits<qint64>::max()}},
         {.uzun = "--poet", .değer = "ŞAİR",
          .yardım = "Bu şairin şiirleri, kapak ve içindekilerle bir kitapçık olarak (büyük küçük harf ayrımı yapılmaz)."}},
        cli::aramaSeçenekTanımları(false));
    if (pdf) s.push_back({.uzun = "--paper", .değer = "A4|A5", .yardım = "Kâğıt boyu (varsayılan A4)."});
    s.push_back({.uzun = "--notes", .yardım = "Şiirlerin not sayfalarını da yazar."});
    s.push_back(cli::jsonSeçeneği());
    return s;
}

// The help text shared by print-pdf and epub.
constexpr const char* kAçıklama =
    "--id, --poet ya da bir arama (arama seçenekleri search'teki gibi) yazılacak şiirleri seçer. Bir şairin "
    "şiirleri kapak sayfası ve sayfa numaralı içindekilerle bir kitapçık, bir aramanın şiirleri şairlerine göre "
    "gruplanmış bir seçki olur. Şifreli şiirler yazılmaz; özet kaç tanesinin dışarıda bırakıldığını söyler. "
    "Yazılacak şiir yoksa dosya yazılmaz.";

const cli::Komut kPdf{
    .ad = "print-pdf",
    .özet = "şiirleri dizilmiş bir PDF olarak yazar",
    .kullanım = {"(--id N | --poet ŞAİR | --column SÜTUN --text METİN [ARAMA SEÇENEKLERİ]) [--paper A4|A5] "
                 "[--notes] [--json] DOSYA.pdf"},
    .seçenekler = seçenekler(true),
    .bağımsız = {.ad = "DOSYA.pdf", .enAz = 1, .enÇok = 1, .tamamla = "file"},
    .açıklama = kAçıklama,
    .örnekler = {"velnora-cli print-pdf --poet \"Yunus Emre\" --paper A5 yunus.pdf",
                 "velnora-cli print-pdf --id 12 --notes şiir.pdf"},
};

const cli::Komut kEpub{
    .ad = "epub",
    .özet = "şiirleri EPUB e-kitap olarak yazar",
    .kullanım = {"(--id N | --poet ŞAİR | --column SÜTUN --text METİN [ARAMA SEÇENEKLERİ]) [--notes] [--json] "
                 "DOSYA.epub"},
    .seçenekler = seçenekler(false),
    .bağımsız = {.ad = "DOSYA.epub", .enAz = 1, .enÇok = 1, .tamamla = "file"},
    .açıklama = kAçıklama,
    .örnekler = {"velnora-cli epub --column Şiir1 --text deniz deniz.epub"},
};

// Everything yayımla needs after parsing: the poem choice, the paper (A4 unless A5 is asked for),
// the typesetting settings and the output path.
struct YayınArgümanları {
    publish::Seçim seçim;
    publish::Kağıt kağıt = publish::Kağıt::A4;
    publish::DizgiAyarı ayar;
    QString dosya;
};

// What the table cannot check, in one place: exactly one choice of poems and
// the paper's name. The exit code on a mistake.
std::optional<int> argümanlarıOku(cli::Context& ctx, YayınArgümanları& a) {
    // aramaİsteğiniOku leaves arama empty when no search was given; a returned code is a usage
    // error that is passed on unchanged.
    std::optional<cli::Aramaİsteği> arama;
    if (const auto kod = cli::aramaİsteğiniOku(ctx, false, arama)) return *kod;
    const bool noVar = ctx.opt.var(QStringLiteral("--id")), şairVar = ctx.opt.var(QStringLiteral("--poet"));
    // Exactly one choice is allowed. For example, --id with --poet sums to 2 and is refused, and
    // giving none sums to 0 and is refused too.
    if (int(noVar) + int(şairVar) + int(arama.has_value()) != 1)
        return ctx.kullanımHatası(QStringLiteral("--id, --poet ya da bir arama (--column ve --text) seçeneklerinden biri verilmeli"));
    // The paper name is matched without regard to letter case: "a5" selects A5, "a4" or no --paper
    // keeps A4, and anything else is refused.
    const QString kağıt = ctx.opt.değer(QStringLiteral("--paper"), QStringLiteral("A4"));
    if (kağıt.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0) a.kağıt = publish::Kağıt::A5;
    else if (kağıt.compare(QLatin1String("A4"), Qt::CaseInsensitive) != 0)
        return ctx.kullanımHatası(QStringLiteral("Bilinmeyen kağıt boyu: %1 (A4 ya da A5)").arg(kağıt));
    a.ayar.notlar = ctx.opt.var(QStringLiteral("--notes"));
    // The table takes exactly one positional argument, so value(0) is the output path.
    a.dosya = ctx.args.value(0);
    if (noVar) {
        // The 0 fallback is never used in practice, because --id is present here and the table's
        // range keeps it at 1 or more.
        a.seçim = {publish::Seçim::Tür::Şiir, ctx.opt.sayı(QStringLiteral("--id"), 0), {}, {}};
    } else if (şairVar) {
        a.seçim = {publish::Seçim::Tür::Şair, 0, ctx.opt.değer(QStringLiteral("--poet")), {}};
    } else {
        // A search becomes one condition. Its SQL, parameters and içerirZincirleri go into the
        // selection, the same pieces search builds for a single column.
        const search::Condition koşul = search::SeçiliAramaKoşulu(arama->sütun, arama->metin, arama->seçenekler, arama->grup);
        a.seçim = {publish::Seçim::Tür::Arama, 0, {}, {false, koşul.sql(), koşul.params(), search::içerirZincirleri({koşul})}};
    }
    // nullopt tells yayımla that every argument was read into a.
    return std::nullopt;
}

int yayımla(cli::Context& ctx, bool pdf) {
    YayınArgümanları a;
    if (const auto kod = argümanlarıOku(ctx, a)) return *kod;

    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!cli::kütüphaneyiOkumakİçinAç(ctx, vt)) return 1;
    // The code treats an empty result as the --id poem not existing, as the message below says.
    const std::optional<publish::Yayın> yayın = publish::yayınıTopla(vt, a.seçim);
    if (!yayın) {
        ctx.err << "Hata: " << a.seçim.no << " numaralı şiir yok\n";
        return 1;
    }
    // An empty collection writes no file. The message names the path that was not written and how
    // many locked poems were left out.
    if (yayın->şiirler.empty()) {
        ctx.err << "Hata: yazılacak şiir yok";
        if (yayın->kilitliAtlanan > 0) ctx.err << " (şifreli " << yayın->kilitliAtlanan << " şiir dışarıda bırakıldı)";
        ctx.err << "; " << a.dosya << " yazılmadı.\n";
        return 1;
    }
    QString hata;
    // The bar is ended right after writing, whether or not writing succeeded, and before any
    // result message.
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    // Both writers return false on failure and put the reason in hata.
    const bool yazıldı = pdf ? publish::pdfYaz(*yayın, a.dosya, a.kağıt, a.ayar, &hata, çubuk.bildirim())
                             : publish::epubYaz(*yayın, a.dosya, a.ayar, &hata, çubuk.bildirim());
    çubuk.bitir();
    if (!yazıldı) {
        ctx.err << "Hata: " << hata << '\n';
        return 1;
    }
    // JSON reports the path, the number of poems written, the locked poems left out and the same
    // summary text the plain output shows.
    if (ctx.json()) {
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("written"), a.dosya},
                                             {QStringLiteral("poems"), qint64(yayın->şiirler.size())},
                                             {QStringLiteral("locked"), yayın->kilitliAtlanan},
                                             {QStringLiteral("message"), publish::özet(*yayın)}})
                       .toJson(QJsonDocument::Indented);
    } else {
        ctx.özet() << a.dosya << ": " << publish::özet(*yayın) << '\n';
    }
    return 0;
}

}  // namespace

// Both commands share yayımla; the lambda's flag picks PDF or EPUB.
VELNORA_CLI_COMMAND(kPdf, [](cli::Context& ctx) { return yayımla(ctx, true); });
VELNORA_CLI_COMMAND(kEpub, [](cli::Context& ctx) { return yayımla(ctx, false); });
