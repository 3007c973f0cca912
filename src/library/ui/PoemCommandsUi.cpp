#include "library/ui/PoemCommandsUi.h"

#include "widgets/ProgramState.h"
#include "library/PoemCommands.h"
#include "library/PoemExport.h"
#include "library/SpellChecker.h"
#include "library/ui/ListView.h"
#include "library/ui/SpellCheckWindow.h"
#include "shell/DataPaths.h"
#include "widgets/MessageBox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace velnora::library::ui {

namespace {

const QString kYirmiBoşluk(20, QLatin1Char(' '));

bool evet(QWidget* pencere, const QString& metin) {
    return velnora::ui::mesaj(pencere, QStringLiteral("Silinecek"), metin, velnora::ui::Buttons::YesNo,
                              velnora::ui::Icon::Question) == velnora::ui::Answer::Yes;
}

}  // namespace

QString ŞiirKomutları::seçili(const char* liste, int sütun) const {
    auto* l = o_.bul<ListeGörünümü>(QString::fromUtf8(liste));
    return l ? l->seçiliMetin(sütun) : QString();
}

bool ŞiirKomutları::şiirGösteriliyor() const {
    const QPlainTextEdit* p = o_.şiirKutusu();
    return !o_.yazı(QStringLiteral("txtŞaAdı")).isEmpty() && !o_.yazı(QStringLiteral("txtŞiAdı")).isEmpty() && p &&
           !p->toPlainText().isEmpty();
}

qint64 ŞiirKomutları::gösterilenNo() const { return o_.yazı(QStringLiteral("txtŞSayıNo")).toLongLong(); }


void ŞiirKomutları::lv1Puan1(int puan) {
    if (!şiirGösteriliyor()) return;
    // The score box shows the new value only when the poem is shown again.
    if (şiirPuanıVer(*o_.vt, gösterilenNo(), puan) == KomutSonucu::Başarısız)
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiirin puanı kaydedilemedi."));
}

void ŞiirKomutları::okunma(int fark) {
    if (!şiirGösteriliyor()) return;
    auto* etiket = o_.bul<QLabel>(QStringLiteral("lblŞiOkuSayısı"));
    const int şimdiki = etiket ? etiket->text().toInt() : 0;
    switch (okunmaSayısınıDeğiştir(*o_.vt, gösterilenNo(), şimdiki, fark)) {
    case KomutSonucu::Yapıldı:
        if (etiket) etiket->setText(QString::number(şimdiki + fark));
        break;
    case KomutSonucu::Başarısız:
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiirin okunma sayısı kaydedilemedi."));
        break;
    case KomutSonucu::Yok:
        break;
    }
}

void ŞiirKomutları::lv1Oku1() { okunma(1); }
void ŞiirKomutları::lv1Oku2() { okunma(-1); }

void ŞiirKomutları::lvLW1Sil() {
    DüzenlemeOrtamı::çağır(o_.ListView1_1Click);
    if (o_.durum->ŞiirŞifreli) return;
    auto* şiirler = o_.bul<ListeGörünümü>(QStringLiteral("ListView1"));
    auto* şairler = o_.bul<ListeGörünümü>(QStringLiteral("ListView2"));
    if (!şiirler || !şairler || şiirler->seçiliSıra() < 0) return;
    const QString soru = o_.yazı(QStringLiteral("txtŞaAdı")) + QLatin1Char('\n') + kYirmiBoşluk +
                         QStringLiteral(" adlı şairin ") + QLatin1Char('\n') + o_.yazı(QStringLiteral("txtŞiAdı")) +
                         QLatin1Char('\n') + kYirmiBoşluk + QStringLiteral(" adlı şiiri silinecek!.......");
    if (!evet(o_.pencere, soru)) return;
    if (şiiriSil(*o_.vt, şiirler->seçiliMetin(2).toLongLong()) == KomutSonucu::Başarısız) {
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiir silinemedi."));
        return;
    }
    delete şiirler->takeTopLevelItem(şiirler->seçiliSıra());
    şiirler->seç(0);
    DüzenlemeOrtamı::çağır(o_.ListView2_2Click);
    DüzenlemeOrtamı::çağır(o_.şiirSayısıDeğişti);
    if (şiirler->topLevelItemCount() == 0) {
        // The poet lived only through that poem.
        delete şairler->takeTopLevelItem(şairler->seçiliSıra());
        şairler->seç(0);
        DüzenlemeOrtamı::çağır(o_.ListView2_2Click);
    }
}

void ŞiirKomutları::şairinŞiirleriniSil() {
    const QString şair = seçili("ListView2");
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

void ŞiirKomutları::listeyiAç(ListeSonucu sonuç, const QString& dosya) {
    switch (sonuç) {
    case ListeSonucu::Yazıldı:
        if (dosyaAç) dosyaAç(QUrl::fromLocalFile(dosya));
        else QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
        break;
    case ListeSonucu::Başarısız:
        velnora::ui::hata(o_.pencere, QStringLiteral("Şiir listesi yazılamadı: ") + dosya);
        break;
    case ListeSonucu::Boş:
        break;
    }
}

void ŞiirKomutları::şairinŞiirListesi() {
    const QString dosya = shell::şiirlerDosyasıYolu();
    listeyiAç(şairinŞiirListesiniYaz(*o_.vt, seçili("ListView2"), dosya), dosya);
}

void ŞiirKomutları::şairlerinŞiirListesi() {
    const ListeSüzgeci s = o_.süzgeç ? o_.süzgeç() : ListeSüzgeci{};
    const QString dosya = shell::şiirlerDosyasıYolu();
    listeyiAç(şiirListesiniYaz(*o_.vt, s.hepsi ? QString() : s.koşul, s.değerler, dosya), dosya);
}

void ŞiirKomutları::lv1Word2() {
    const QPlainTextEdit* p = o_.şiirKutusu();
    YazımDenetimiPenceresi::aç(yazımBelgesi(seçili("ListView1"), p ? p->toPlainText() : QString(), seçili("ListView2")));
}

}  // namespace velnora::library::ui
