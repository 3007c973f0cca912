// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/PoemCommandsUi.h"

#include "widgets/ProgramState.h"
#include "library/PoemCommands.h"
#include "library/PoemExport.h"
#include "library/SpellChecker.h"
#include "library/ui/ListPanel.h"
#include "library/ui/ListView.h"
#include "library/ui/PoemFields.h"
#include "library/ui/PoemView.h"
#include "library/ui/SpellCheckWindow.h"
#include "shell/DataPaths.h"
#include "widgets/MessageBox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>

namespace velnora::library::ui {

namespace {

const QString kYirmiBoşluk(20, QLatin1Char(' '));

// Shows a Yes/No question boxed under the title "Silinecek" and returns true only for Yes, so
// closing the box counts as a refusal.
bool evet(QWidget* pencere, const QString& metin) {
    return velnora::ui::mesaj(pencere, QStringLiteral("Silinecek"), metin, velnora::ui::Buttons::YesNo,
                              velnora::ui::Icon::Question) == velnora::ui::Answer::Yes;
}

}  // namespace

// Takes the first column of the current poets row, and an empty string when no poet is selected.
QString ŞiirKomutları::şair() const { return o_.listeler->ListView2->seçiliMetin(); }

// The score and read-count commands use this to refuse an empty view (for example after boşalt).
// All three must be non-empty: the poet field, the title field and the poem box text.
bool ŞiirKomutları::şiirGösteriliyor() const {
    const ŞiirAlanları& a = *o_.alanlar;
    return !a[ŞiirAlanları::ŞaAdı].isEmpty() && !a[ŞiirAlanları::ŞiAdı].isEmpty() &&
           !o_.görünüm->txtŞiirRTF2->toPlainText().isEmpty();
}

// Reads the SayıNo field, which gives 0 when the field is empty or not a number.
qint64 ŞiirKomutları::gösterilenNo() const { return (*o_.alanlar)[ŞiirAlanları::SayıNo].toLongLong(); }

void ŞiirKomutları::lv1Puan1(int puan) {
    if (!şiirGösteriliyor()) return;
    // The score box shows the new value only when the poem is shown again.
    if (şiirPuanıVer(*o_.vt, gösterilenNo(), puan) == KomutSonucu::Başarısız)
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiirin puanı kaydedilemedi."));
}

// fark is +1 or -1, passed by lv1Oku1 and lv1Oku2.
void ŞiirKomutları::okunma(int fark) {
    // While a panel edits, the boxes hold typed values, not the shown poem;
    // and an edit's save checks that its row is as it was loaded.
    if (o_.durum->DüzenlemePaneliAçık || o_.durum->EklemePaneliAçık || !şiirGösteriliyor()) return;
    QString yeni;
    // On success, yeni gets the count the database now holds.
    const KomutSonucu sonuç = okunmaSayısınıDeğiştir(*o_.vt, gösterilenNo(), fark, &yeni);
    if (sonuç == KomutSonucu::Başarısız) {
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiirin okunma sayısı kaydedilemedi."));
        return;
    }
    // The stored count, as the database has it now.
    if (!yeni.isNull()) o_.listeler->lblŞiOkuSayısı->setText(yeni);
}

void ŞiirKomutları::lv1Oku1() { okunma(1); }
void ŞiirKomutları::lv1Oku2() { okunma(-1); }

// The poem-click hook runs first, so the fields and ŞiirŞifreli describe the selected row. An
// encrypted poem stops the deletion there.
void ŞiirKomutları::lvLW1Sil() {
    DüzenlemeOrtamı::çağır(o_.ListView1_1Click);
    if (o_.durum->ŞiirŞifreli) return;
    ListeGörünümü* şiirler = o_.listeler->ListView1;
    ListeGörünümü* şairler = o_.listeler->ListView2;
    // With no poem row selected, nothing is asked or deleted.
    if (şiirler->seçiliSıra() < 0) return;
    const ŞiirAlanları& a = *o_.alanlar;
    const QString soru = a[ŞiirAlanları::ŞaAdı] + QLatin1Char('\n') + kYirmiBoşluk +
                         QStringLiteral(" adlı şairin ") + QLatin1Char('\n') + a[ŞiirAlanları::ŞiAdı] +
                         QLatin1Char('\n') + kYirmiBoşluk + QStringLiteral(" adlı şiiri silinecek!.......");
    if (!evet(o_.pencere, soru)) return;
    // The record number comes from column 2 of the selected row, not from the fields.
    if (şiiriSil(*o_.vt, şiirler->seçiliMetin(2).toLongLong()) == KomutSonucu::Başarısız) {
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiir silinemedi."));
        return;
    }
    // The row leaves the list only after the database has deleted the record; the taken item is
    // freed here.
    delete şiirler->takeTopLevelItem(şiirler->seçiliSıra());
    // Moves the selection to the first remaining row; on an empty list seç returns false and
    // nothing changes.
    şiirler->seç(0);
    // The poet-click and poem-count hooks then run so the view and counters follow the shorter
    // list.
    DüzenlemeOrtamı::çağır(o_.ListView2_2Click);
    DüzenlemeOrtamı::çağır(o_.şiirSayısıDeğişti);
    if (şiirler->topLevelItemCount() == 0) {
        // The poet lived only through that poem.
        delete şairler->takeTopLevelItem(şairler->seçiliSıra());
        şairler->seç(0);
        DüzenlemeOrtamı::çağır(o_.ListView2_2Click);
    }
}

// The selected poet's name goes into the question and the delete call. Only after a successful
// delete does the ŞiirVeriTabanıAç hook reload everything.
void ŞiirKomutları::şairinŞiirleriniSil() {
    const QString şair = this->şair();
    const QString soru = kYirmiBoşluk + QStringLiteral("Şiir veritabanındaki  ") + QLatin1Char('\n') + kYirmiBoşluk +
                         şair + QLatin1Char('\n') + QStringLiteral("isimli şairin bütün şiirleri silinecek!.......");
    if (!evet(o_.pencere, soru)) return;
    if (!library::şairinŞiirleriniSil(*o_.vt, şair))
        velnora::ui::hata(o_.pencere, QStringLiteral("Şairin şiirleri silinemedi."));
    else
        DüzenlemeOrtamı::çağır(o_.ŞiirVeriTabanıAç);
}

void ŞiirKomutları::tümŞiirleriSil() {
    if (!evet(o_.pencere, QStringLiteral("Senin şiirlerin dışında bütün şiirler silinecek!......."))) return;
    if (!library::tümŞiirleriSil(*o_.vt))
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiirler silinemedi."));
    else
        DüzenlemeOrtamı::çağır(o_.ŞiirVeriTabanıAç);
}

// Yazıldı opens the file through dosyaAç when it is set, else through the desktop's handler.
// Başarısız reports the path and reason. Boş shows nothing at all.
void ŞiirKomutları::listeyiAç(ListeSonucu sonuç, const QString& dosya, const QString& neden) {
    switch (sonuç) {
    case ListeSonucu::Yazıldı:
        if (dosyaAç) dosyaAç(QUrl::fromLocalFile(dosya));
        else QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
        break;
    case ListeSonucu::Başarısız:
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiir listesi yazılamadı: %1 (%2).").arg(dosya, neden));
        break;
    case ListeSonucu::Boş:
        break;
    }
}

void ŞiirKomutları::şairinŞiirListesi() {
    const QString dosya = shell::şiirlerDosyasıYolu();
    QString neden;
    const ListeSonucu sonuç = şairinŞiirListesiniYaz(*o_.vt, şair(), dosya, &neden);
    listeyiAç(sonuç, dosya, neden);
}

void ŞiirKomutları::şairlerinŞiirListesi() {
    // Without a süzgeç hook the default filter is used. When the filter covers every poem, an
    // empty condition is passed instead of s.koşul.
    const ListeSüzgeci s = o_.süzgeç ? o_.süzgeç() : ListeSüzgeci{};
    const QString dosya = shell::şiirlerDosyasıYolu();
    QString neden;
    const ListeSonucu sonuç = şiirListesiniYaz(*o_.vt, s.hepsi ? QString() : s.koşul, s.değerler, dosya, &neden);
    listeyiAç(sonuç, dosya, neden);
}

// Builds the spell-check document from three parts: the selected title, the poem box text and the
// selected poet.
void ŞiirKomutları::lv1Word2() {
    YazımDenetimiPenceresi::aç(yazımBelgesi(o_.listeler->ListView1->seçiliMetin(),
                                            o_.görünüm->txtŞiirRTF2->toPlainText(), şair()));
}

}  // namespace velnora::library::ui
