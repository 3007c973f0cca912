// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/SearchMenu.h"

#include <QAction>
#include <QMenu>

namespace velnora::search::ui {

namespace {

// One column entry: its object name, its caption, the column name kept as the action's data, and
// the kind of value list.
struct Giriş {
    const char* ad;
    const char* başlık;
    const char* sütun;
    DeğerListesi liste;
};

// The table is in menu order and its size is SütunSayısı, so an entry is added by changing both.
// The column names are what sütunSeçildi reports and what entry and değerListesi look up, and the
// first entry that matches wins.
constexpr Giriş kGirişler[AramaMenüsü::SütunSayısı] = {
    {"prAraŞaisim", "Şairin İsmine Göre Ara", "ŞairinAdı", DeğerListesi::Harfler},
    {"prAraŞiisim", "Şiirin İsmine Göre Ara", "ŞiirinAdı", DeğerListesi::Harfler},
    {"prAraŞiirde", "Şiire Göre Ara", "Şiir1", DeğerListesi::Harfler},
    {"prAraKitap", "Şairin Kitabına Göre Ara", "ŞiirKitap", DeğerListesi::Değerler},
    {"prAraKonu", "Şiirin Konusuna Göre Ara", "ŞiirinKonusu", DeğerListesi::Değerler},
    {"prAraTür", "Şiirin Türüne Göre Ara", "ŞiirTür", DeğerListesi::Değerler},
    {"prAraYazılmaTarihi", "Şiirin Yazılma Tarihine Göre Ara", "ŞiirTarih", DeğerListesi::Değerler},
    {"prAraÇeviren", "Şiiri Çevirenine Göre Ara", "ŞiirinÇevireni", DeğerListesi::Değerler},
    {"prAraGrup", "Şiirin Grup İsmine Göre Ara", "ŞiirGrup", DeğerListesi::Değerler},
    {"prAraPuan", "Şiire Verilen Puana Göre Ara", "ŞiirPuan", DeğerListesi::Değerler},
    {"prAraOkunma", "Şiirin Okunma Sayısına Göre Ara", "ŞiirOkunma", DeğerListesi::Değerler},
    {"prAraOkunmaTarihi", "Şiirin Okunma Tarihine Göre Ara", "ŞiirOkunmaTarih", DeğerListesi::Değerler},
    {"prAraKayıtTarihi", "Şiirin Kayıt Tarihine Göre Ara", "ŞiirKayıtTarih", DeğerListesi::Değerler},
    {"prAraNot1", "Şiirin Not Sayfasına Göre Ara", "Şiir2", DeğerListesi::Boş},
    {"prAraEleştiri1", "Şiirin Eleştiri Sayfasına Göre Ara", "Şiir3", DeğerListesi::Boş},
};

// The action is added to the menu m, which becomes its owner; the object name lets the action be
// found by name.
QAction* öğe(QMenu* m, const char* ad, const char* başlık) {
    QAction* a = m->addAction(QString::fromUtf8(başlık));
    a->setObjectName(QString::fromUtf8(ad));
    return a;
}

}  // namespace

// "Arama Penceresi" is the only entry that cannot be checked. The lambdas capture this while the
// connections live as long as the menu m, so this object must outlive any trigger of the menu.
AramaMenüsü::AramaMenüsü(QMenu* m) {
    prAramaPenceresi = öğe(m, "prAramaPenceresi", "Arama Penceresi");
    m->addSeparator();
    prAraHepsi = öğe(m, "prAraHepsi", "Bütün Şiirleri Göster");
    prAraHepsi->setCheckable(true);
    m->addSeparator();
    for (int i = 0; i < SütunSayısı; ++i) {
        const Giriş& g = kGirişler[i];
        QAction* a = öğe(m, g.ad, g.başlık);
        a->setCheckable(true);
        a->setData(QString::fromUtf8(g.sütun));
        sütunlar[size_t(i)] = a;
        // Separators group the name and text columns, the details, the pages.
        if (i == 2 || i == 12) m->addSeparator();
    }
    // The marks are the search's to set: a click only reports the choice.
    QObject::connect(prAramaPenceresi, &QAction::triggered, m, [this] {
        if (pencereSeçildi) pencereSeçildi();
    });
    QObject::connect(prAraHepsi, &QAction::triggered, m, [this] {
        if (hepsiSeçildi) hepsiSeçildi();
    });
    for (QAction* a : sütunlar)
        QObject::connect(a, &QAction::triggered, m, [this, a] {
            // The column name comes from the action's data, set from kGirişler.
            if (sütunSeçildi) sütunSeçildi(a->data().toString());
        });
}

void AramaMenüsü::AramaMenüleriniTemizle() {
    prAraHepsi->setChecked(false);
    for (QAction* a : sütunlar) a->setChecked(false);
}

// "Hepsi" maps to prAraHepsi; any other name is matched against each action's data. An unknown
// name gives nullptr.
QAction* AramaMenüsü::entry(const QString& sütun) const {
    if (sütun == kHepsi) return prAraHepsi;
    for (QAction* a : sütunlar)
        if (a->data().toString() == sütun) return a;
    return nullptr;
}

// Other marks are kept, so a single mark needs AramaMenüleriniTemizle first.
bool AramaMenüsü::işaretle(const QString& sütun) {
    QAction* a = entry(sütun);
    if (a) a->setChecked(true);
    return a != nullptr;
}

bool AramaMenüsü::hepsiİşaretli() const { return prAraHepsi->isChecked(); }

// The name is looked up in the table. Example: "ŞiirKitap" gives Değerler. "Hepsi" or any unknown
// name gives Boş.
DeğerListesi AramaMenüsü::değerListesi(const QString& sütun) {
    for (const Giriş& g : kGirişler)
        if (sütun == QString::fromUtf8(g.sütun)) return g.liste;
    return DeğerListesi::Boş;
}

}  // namespace velnora::search::ui
