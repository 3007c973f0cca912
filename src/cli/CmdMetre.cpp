// SPDX-License-Identifier: GPL-3.0-or-later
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
    .özet = "şiirin hece sayılarını, ölçüsünü (hece ya da aruz) ve uyağını yazar",
    .kullanım = {"[--json] < ŞİİR.txt"},
    .seçenekler = {cli::jsonSeçeneği()},
    .açıklama = "Standart girdideki şiirin her satırının hece sayısını (başlık, tarih gibi dize olmayan satırlar "
                "için -), sonra ölçüsünü ve uyak düzenini yazar. Aruzla yazılmış bir şiirde ölçü kalıbın "
                "kendisidir (Aruz: Mef'ûlü Mefâîlü Mefâîlü Feûlün) ve her dizenin hece sayısının yanında "
                "okunuşu yazılır: uzun hece -, kısa hece .\n\n"
                "Kütüphanede bir ölçüde yazılmış şiirleri aramak için: velnora-cli search --metre "
                "HECE|serbest|aruz|KALIP.",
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
        // A poem in aruz shows each verse line's scansion beside its count.
        auto tartı = ö.aruz.begin();
        for (qsizetype i = 0; i < qsizetype(satırlar.size()); ++i) {
            const QStringView s = satırlar[size_t(i)];
            // A heading, a date or a note is shown with "-": not counted.
            if (!s.trimmed().isEmpty()) {
                ctx.out << satırSayısıYazısı(s) << '\t';
                if (tartı != ö.aruz.end() && tartı->satır == i) ctx.out << (tartı++)->tartı << '\t';
                ctx.out << s.toString();
            }
            ctx.out << '\n';
        }
        ctx.out << "\nÖlçü: " << ölçüYazısı(ö.ölçü) << "\nUyak: " << ö.uyakDüzeni << '\n';
        return 0;
    }
    QJsonArray jSatırlar, jDuraklar;
    auto uyak = ö.dizeler.begin();
    auto tartı = ö.aruz.begin();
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
        // In a poem in aruz, a verse line tells how it is read in the kalıp.
        if (tartı != ö.aruz.end() && tartı->satır == i) {
            satır.insert(QStringLiteral("scansion"), tartı->tartı);
            satır.insert(QStringLiteral("fits"), tartı->uyar);
            satır.insert(QStringLiteral("licences"), QJsonArray::fromStringList(tartı->ruhsatlar));
            ++tartı;
        }
        jSatırlar.append(satır);
    }
    for (int p : ö.ölçü.duraklar) jDuraklar.append(p);
    // The kalıp of a poem in aruz.
    QJsonValue jAruz;
    if (ö.ölçü.aruzMu()) {
        const Kalıp& k = kalıplar()[size_t(ö.ölçü.aruz)];
        jAruz = QJsonObject{{QStringLiteral("pattern"), k.ayaklar}, {QStringLiteral("name"), k.ad}};
    }
    const QJsonObject kök{{QStringLiteral("lines"), jSatırlar},
                          {QStringLiteral("syllables"), ö.ölçü.hece},
                          {QStringLiteral("free"), ö.ölçü.serbest()},
                          {QStringLiteral("caesura"), jDuraklar},
                          {QStringLiteral("aruz"), jAruz},
                          {QStringLiteral("measure"), ölçüYazısı(ö.ölçü)},
                          {QStringLiteral("scheme"), ö.uyakDüzeni},
                          {QStringLiteral("display"), ölçüVeUyakYazısı(ö)}};
    ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
    return 0;
}

// The measure searched for, as --json says it: the syllable count (0 for
// free verse), "aruz", or the kalıp's feet.
QJsonValue arananYazısı(const ArananÖlçü& a) {
    switch (a.tür) {
    case ArananÖlçü::Tür::Aruz: return QStringLiteral("aruz");
    case ArananÖlçü::Tür::Kalıp: return kalıplar()[size_t(a.değer)].ayaklar;
    default: return a.değer;
    }
}

}  // namespace

namespace velnora::cli {

int ölçüyleAra(Context& ctx, const QString& ölçü) {
    const bool şiirler = ctx.opt.var(QStringLiteral("--poems"));
    const bool json = ctx.json();
    const std::optional<ArananÖlçü> aranan = arananÖlçü(ölçü);
    if (!aranan)
        return ctx.kullanımHatası(QStringLiteral("--metre bir hece sayısı, serbest, aruz ya da bir aruz kalıbı ister: ") + ölçü);
    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!kütüphaneyiOkumakİçinAç(ctx, vt)) return 1;
    QJsonArray jŞairler;
    for (const library::ÖlçüdekiŞair& ş : library::ölçüdekiŞairler(vt, *aranan))
        jŞairler.append(şairiYaz(ctx, ş.ad, şiirler ? &ş.şiirler : nullptr, json));
    if (json)
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("metre"), arananYazısı(*aranan)}, {QStringLiteral("poets"), jŞairler}})
                       .toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace velnora::cli

VELNORA_CLI_COMMAND(kKomut, ölçüYaz);
