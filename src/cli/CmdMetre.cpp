// velnora-cli metre: the syllable count of every line of a poem read from
// standard input, its measure and its rhyme scheme; and the search by
// measure behind search --metre.

#include "cli/Command.h"
#include "cli/MetreSearch.h"
#include "cli/PoetList.h"
#include "library/PoemMetre.h"
#include "shell/DataPaths.h"
#include "texttools/Metre.h"
#include "texttools/Syllables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using namespace velnora;
using namespace velnora::texttools;

const cli::Komut kKomut{
    .ad = "metre",
    .özet = "şiirin hece sayılarını, ölçüsünü ve uyağını yazar",
    .kullanım = {"[--json] < ŞİİR.txt"},
    .seçenekler = {cli::jsonSeçeneği()},
    .açıklama = "Standart girdideki şiirin her satırının hece sayısını (başlık, tarih gibi dize olmayan satırlar "
                "için -), sonra ölçüsünü ve uyak düzenini yazar.\n\n"
                "Kütüphanede bir ölçüde yazılmış şiirleri aramak için: velnora-cli search --metre HECE.",
    .örnekler = {"velnora-cli metre < şiir.txt", "velnora-cli metre --json < şiir.txt"},
};

QString satırSayısıYazısı(QStringView satır) {
    return dizeMi(satır) ? QString::number(heceSayısı(satır)) : QStringLiteral("-");
}

int ölçüYaz(cli::Context& ctx) {
    const bool json = ctx.json();
    QFile girdi;
    if (!girdi.open(stdin, QIODevice::ReadOnly)) {
        ctx.err << "Standart girdi okunamadı\n";
        return 1;
    }
    const QString metin = QString::fromUtf8(girdi.readAll());
    std::vector<QStringView> satırlar = texttools::satırlar(metin);
    if (satırlar.size() > 1 && satırlar.back().isEmpty()) satırlar.pop_back();   // the input's last line break
    const ÖlçüVeUyak ö = ölçüVeUyak(metin);
    if (!json) {
        for (QStringView s : satırlar) {
            // A heading, a date or a note is shown with "-": not counted.
            if (!s.trimmed().isEmpty()) ctx.out << satırSayısıYazısı(s) << '\t' << s.toString();
            ctx.out << '\n';
        }
        ctx.out << "\nÖlçü: " << ölçüYazısı(ö.ölçü) << "\nUyak: " << ö.uyakDüzeni << '\n';
        return 0;
    }
    QJsonArray jSatırlar, jDuraklar;
    auto uyak = ö.dizeler.begin();
    for (qsizetype i = 0; i < qsizetype(satırlar.size()); ++i) {
        const QStringView s = satırlar[size_t(i)];
        QJsonObject satır{{QStringLiteral("text"), s.toString()}, {QStringLiteral("syllables"), heceSayısı(s)},
                          {QStringLiteral("verse"), dizeMi(s)}};
        // A verse line tells its rhyme, what repeats after it, and whether
        // it rhymes only by near-rhyme.
        if (uyak != ö.dizeler.end() && uyak->satır == i) {
            satır.insert(QStringLiteral("rhyme"), uyak->uyak);
            satır.insert(QStringLiteral("redif"), uyak->redif);
            satır.insert(QStringLiteral("letter"), uyak->harf);
            satır.insert(QStringLiteral("near"), uyak->yakın);
            ++uyak;
        }
        jSatırlar.append(satır);
    }
    for (int p : ö.ölçü.duraklar) jDuraklar.append(p);
    const QJsonObject kök{{QStringLiteral("lines"), jSatırlar},
                          {QStringLiteral("syllables"), ö.ölçü.hece},
                          {QStringLiteral("free"), ö.ölçü.serbest()},
                          {QStringLiteral("caesura"), jDuraklar},
                          {QStringLiteral("measure"), ölçüYazısı(ö.ölçü)},
                          {QStringLiteral("scheme"), ö.uyakDüzeni},
                          {QStringLiteral("display"), ölçüVeUyakYazısı(ö)}};
    ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace

namespace velnora::cli {

int ölçüyleAra(Context& ctx, const QString& ölçü) {
    const bool şiirler = ctx.opt.var(QStringLiteral("--poems"));
    const bool json = ctx.json();
    int hece = 0;
    bool geçerli = ölçü == QLatin1String("serbest");
    if (!geçerli) {
        hece = ölçü.toInt(&geçerli);
        geçerli = geçerli && hece >= 0;
    }
    if (!geçerli) return ctx.kullanımHatası(QStringLiteral("--metre bir hece sayısı ya da serbest ister: ") + ölçü);
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!kütüphaneyiOkumakİçinAç(ctx, vt)) return 1;
    QJsonArray jŞairler;
    for (const library::ÖlçüdekiŞair& ş : library::ölçüdekiŞairler(vt, hece))
        jŞairler.append(şairiYaz(ctx, ş.ad, şiirler ? &ş.şiirler : nullptr, json));
    if (json)
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("metre"), hece}, {QStringLiteral("poets"), jŞairler}})
                       .toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace velnora::cli

VELNORA_CLI_COMMAND(kKomut, ölçüYaz);
