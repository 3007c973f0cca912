// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemDocument.h"

#include <array>

namespace velnora::library {

namespace {

struct KutuSütunu {
    const char* kutu;
    const char* sütun;
};

// The table's size is taken from shell::Belge::KutuSayısı. Both conversions walk it in this order,
// and each entry pairs a document box name with its tblŞiir column.
const std::array<KutuSütunu, shell::Belge::KutuSayısı> kKutular{{
    {"txtŞiGrup", "ŞiirGrup"},
    {"txtŞiTür", "ŞiirTür"},
    {"txtŞiÇeviren", "ŞiirinÇevireni"},
    {"txtŞiPuan", "ŞiirPuan"},
    {"txtŞiKitap", "ŞiirKitap"},
    {"txtŞiTarih", "ŞiirTarih"},
    {"txtŞiKonu", "ŞiirinKonusu"},
    {"txtŞaAdı", "ŞairinAdı"},
    {"txtŞiAdı", "ŞiirinAdı"},
    {"txtEŞiir1", "Şiir3"},      // critique page
    {"txtNŞiir1", "Şiir2"},      // note page
    {"txtŞiirRTF2", "Şiir1"},    // the poem text
}};

}  // namespace

// Linear scan over the table, decoding each box name from UTF-8 and comparing exactly, letter case
// included; a name matching no entry yields an empty QString.
QString belgeKutusununSütunu(const QString& kutu) {
    for (const KutuSütunu& k : kKutular)
        if (kutu == QString::fromUtf8(k.kutu)) return QString::fromUtf8(k.sütun);
    return {};
}

shell::Belge şiirBelgesi(const Şiir& ş) {
    shell::Belge belge;
    for (const KutuSütunu& k : kKutular) {
        // Every column name here comes from the table, so alan is only asked for the known fields.
        const QString& değer = *ş.alan(QString::fromUtf8(k.sütun));
        // A field holding only the kBoşAlan placeholder becomes an empty box, so the document
        // never shows the placeholder.
        belge.ata(QString::fromUtf8(k.kutu), değer == kBoşAlan ? QString() : değer);
    }
    return belge;
}

Şiir belgedekiŞiir(const shell::Belge& belge) {
    Şiir ş;
    // Only the boxes belge reports as filled are copied; every other field keeps the value of a
    // freshly made Şiir.
    for (const auto& [kutu, değer] : belge.dolular()) *ş.alan(belgeKutusununSütunu(kutu)) = değer;
    return ş;
}

QStringList eksikGerekliKutular(const Şiir& ş) {
    QStringList eksik;
    // The captions are appended in this order (poet, title, poem text), so a poem missing all
    // three gives three entries.
    if (ş.ŞairinAdı.isEmpty()) eksik << QStringLiteral("Şairin Adı Soyadı");
    if (ş.ŞiirinAdı.isEmpty()) eksik << QStringLiteral("Şiirin Adı");
    if (ş.Şiir1.isEmpty()) eksik << QStringLiteral("Şiir");
    return eksik;
}

}  // namespace velnora::library
