// velnora-cli print-pdf and epub: one poem, a poet's poems or a search's
// poems as a typeset PDF booklet or an EPUB e-book. Locked poems are left out
// and counted in the summary.

#include "cli/Command.h"
#include "cli/SearchOptions.h"
#include "library/PoemDatabase.h"
#include "publish/Collection.h"
#include "publish/Epub.h"
#include "publish/Typeset.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "shell/DataPaths.h"

#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

using namespace velnora;

constexpr const char* kPdfKullanım =
    "print-pdf          (--id N | --poet ŞAİR | --column SÜTUN --text METİN [--phrase] [--all] "
    "[--exact|--contains|--starts|--ends] [--group]) [--paper A4|A5] [--notes] DOSYA.pdf";
constexpr const char* kEpubKullanım =
    "epub               (--id N | --poet ŞAİR | --column SÜTUN --text METİN [--phrase] [--all] "
    "[--exact|--contains|--starts|--ends] [--group]) [--notes] DOSYA.epub";

struct YayınArgümanları {
    publish::Seçim seçim;
    publish::Kağıt kağıt = publish::Kağıt::A4;
    publish::DizgiAyarı ayar;
    QString dosya;
};

// Every argument of both commands, read in one place. nullopt (the reason
// and the usage said) on a mistake.
std::optional<YayınArgümanları> argümanlarıOku(cli::Context& ctx, bool pdf, const char* kullanım) {
    QStringList args = ctx.args;
    YayınArgümanları a;
    QString no, şair, sütun, metin, kağıt;
    const bool noVar = cli::takeOption(args, QStringLiteral("--id"), no);
    const bool şairVar = cli::takeOption(args, QStringLiteral("--poet"), şair);
    const bool sütunVar = cli::takeOption(args, QStringLiteral("--column"), sütun);
    const bool metinVar = cli::takeOption(args, QStringLiteral("--text"), metin);
    const bool grup = cli::takeFlag(args, QStringLiteral("--group"));
    const bool kağıtVar = pdf && cli::takeOption(args, QStringLiteral("--paper"), kağıt);
    a.ayar.notlar = cli::takeFlag(args, QStringLiteral("--notes"));
    const std::optional<search::AramaSeçenekleri> seçenekler = cli::aramaSeçenekleriniOku(args);
    const auto hata = [&](const QString& neden) {
        if (!neden.isEmpty()) ctx.err << neden << '\n';
        ctx.err << "Kullanım: velnora-cli " << kullanım << '\n';
        return std::nullopt;
    };
    if (!seçenekler) return hata(QStringLiteral("--exact, --contains, --starts ve --ends seçeneklerinden yalnız biri verilebilir"));
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        if (args.size() > 1) return hata(QStringLiteral("Tanınmayan seçenek: ") + args.mid(0, args.size() - 1).join(QLatin1Char(' ')));
        return hata(QStringLiteral("Yazılacak dosya verilmedi"));
    }
    a.dosya = args.first();
    if (int(noVar) + int(şairVar) + int(sütunVar || metinVar) != 1 || sütunVar != metinVar)
        return hata(QStringLiteral("--id, --poet ya da bir arama (--column ve --text) seçeneklerinden biri verilmeli"));
    if (kağıtVar) {
        if (kağıt.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) a.kağıt = publish::Kağıt::A4;
        else if (kağıt.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0) a.kağıt = publish::Kağıt::A5;
        else return hata(QStringLiteral("Bilinmeyen kağıt boyu: %1 (A4 ya da A5)").arg(kağıt));
    }
    if (noVar) {
        bool sayı = false;
        a.seçim.tür = publish::Seçim::Tür::Şiir;
        a.seçim.no = no.toLongLong(&sayı);
        if (!sayı || a.seçim.no <= 0) return hata(QStringLiteral("Geçersiz şiir numarası: ") + no);
    } else if (şairVar) {
        a.seçim.tür = publish::Seçim::Tür::Şair;
        a.seçim.şair = şair;
    } else {
        if (!search::aramaSütunuMu(sütun))
            return hata(QStringLiteral("Bilinmeyen sütun: %1 (geçerli sütunlar: %2)")
                            .arg(sütun, search::aramaSütunları().join(QStringLiteral(", "))));
        const search::Condition koşul = search::SeçiliAramaKoşulu(sütun, metin, *seçenekler, grup);
        a.seçim.tür = publish::Seçim::Tür::Arama;
        a.seçim.süzgeç = {false, koşul.sql(), koşul.params(), search::içerirZincirleri({koşul})};
    }
    return a;
}

// Progress on a terminal only: a script reading standard error gets the summary alone.
publish::İlerleme ilerleme(cli::Context& ctx) {
#ifdef Q_OS_UNIX
    if (!isatty(STDERR_FILENO)) return {};
#endif
    return [&ctx](qsizetype yapılan, qsizetype toplam) {
        if (toplam < 200) return;
        ctx.err << '\r' << yapılan << '/' << toplam << " şiir" << (yapılan == toplam ? "\n" : "");
        ctx.err.flush();
    };
}

int yayımla(cli::Context& ctx, bool pdf) {
    const char* kullanım = pdf ? kPdfKullanım : kEpubKullanım;
    const std::optional<YayınArgümanları> a = argümanlarıOku(ctx, pdf, kullanım);
    if (!a) return 2;

    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!cli::kütüphaneyiOkumakİçinAç(ctx, vt)) return 1;
    const std::optional<publish::Yayın> yayın = publish::yayınıTopla(vt, a->seçim);
    if (!yayın) {
        ctx.err << "Hata: " << a->seçim.no << " numaralı şiir yok\n";
        return 1;
    }
    if (yayın->şiirler.empty()) {
        ctx.err << "Hata: yazılacak şiir yok";
        if (yayın->kilitliAtlanan > 0) ctx.err << " (şifreli " << yayın->kilitliAtlanan << " şiir dışarıda bırakıldı)";
        ctx.err << "; " << a->dosya << " yazılmadı.\n";
        return 1;
    }
    QString hata;
    const bool yazıldı = pdf ? publish::pdfYaz(*yayın, a->dosya, a->kağıt, a->ayar, &hata, ilerleme(ctx))
                             : publish::epubYaz(*yayın, a->dosya, a->ayar, &hata, ilerleme(ctx));
    if (!yazıldı) {
        ctx.err << "Hata: " << hata << '\n';
        return 1;
    }
    ctx.out << a->dosya << ": " << publish::özet(*yayın) << '\n';
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("print-pdf", kPdfKullanım, [](cli::Context& ctx) { return yayımla(ctx, true); });
VELNORA_CLI_COMMAND("epub", kEpubKullanım, [](cli::Context& ctx) { return yayımla(ctx, false); });
