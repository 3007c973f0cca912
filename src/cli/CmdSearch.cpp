// velnora-cli search: the main window's search without the window: the same
// builders and the same list statements, so the same poets in the same order.

#include "cli/Command.h"
#include "cli/MetreSearch.h"
#include "cli/PoetList.h"
#include "cli/SearchOptions.h"
#include "library/PoemLists.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "shell/DataPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;
using namespace velnora::search;

constexpr const char* kKullanım =
    "search             --column SÜTUN --text METİN [--phrase] [--all] "
    "[--exact|--contains|--starts|--ends] [--group] [--poems] [--json]";

int ara(cli::Context& ctx) {
    QStringList args = ctx.args;
    if (QString ölçü; cli::takeOption(args, QStringLiteral("--metre"), ölçü)) return cli::ölçüyleAra(ctx, args, ölçü);
    QString sütun, metin;
    const bool sütunVar = cli::takeOption(args, QStringLiteral("--column"), sütun);
    const bool metinVar = cli::takeOption(args, QStringLiteral("--text"), metin);
    const bool grup = cli::takeFlag(args, QStringLiteral("--group"));
    const bool şiirler = cli::takeFlag(args, QStringLiteral("--poems"));
    const bool json = cli::takeFlag(args, QStringLiteral("--json"));
    const std::optional<AramaSeçenekleri> okunan = cli::aramaSeçenekleriniOku(args);
    if (!okunan) {
        ctx.err << "--exact, --contains, --starts ve --ends seçeneklerinden yalnız biri verilebilir\n";
        return 2;
    }
    const AramaSeçenekleri& seçenekler = *okunan;
    if (!sütunVar || !metinVar || !args.isEmpty()) {
        if (!args.isEmpty()) ctx.err << "Tanınmayan seçenek: " << args.join(QLatin1Char(' ')) << '\n';
        ctx.err << "Kullanım: velnora-cli " << kKullanım << '\n';
        return 2;
    }
    const bool hepsi = sütun == QLatin1String("Hepsi");   // every column
    if (!hepsi && !aramaSütunuMu(sütun)) {
        ctx.err << "Bilinmeyen sütun: " << sütun << " (geçerli sütunlar: " << aramaSütunları().join(QStringLiteral(", "))
                << ", Hepsi)\n";
        return 2;
    }

    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!cli::kütüphaneyiOkumakİçinAç(ctx, vt)) return 1;
    // Hepsi: a poem matches when any column does.
    QStringList sqller, metinler;
    QVariantList değerler;
    QList<Condition> koşullar;
    for (const QString& s : hepsi ? aramaSütunları() : QStringList{sütun}) {
        const Condition k = SeçiliAramaKoşulu(s, metin, seçenekler, grup);
        sqller << k.sql();
        metinler << k.text();
        değerler += k.params();
        koşullar << k;
    }
    const library::ListeSüzgeci süzgeç{false, sqller.join(QStringLiteral(" OR ")), değerler, içerirZincirleri(koşullar)};
    const QStringList şairler = library::listelenecekŞairler(vt, süzgeç);

    QJsonArray jŞairler;
    for (const QString& şair : şairler) {
        if (!json && !şiirler) {   // the plain list: no JSON built for a million poems
            ctx.out << şair << '\n';
            continue;
        }
        std::vector<library::ŞiirSatırı> liste;
        if (şiirler) liste = library::listelenecekŞiirler(vt, süzgeç, şair);
        jŞairler.append(şairiYaz(ctx, şair, şiirler ? &liste : nullptr, json));
    }
    if (json) {
        QJsonObject kök{{QStringLiteral("column"), sütun},
                        {QStringLiteral("condition"), metinler.join(QStringLiteral(" OR "))},
                        {QStringLiteral("poets"), jŞairler}};
        ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
    }
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("search", kKullanım, ara);
