// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/ui/TextMenu.h"

#include "widgets/ProgramState.h"
#include "texttools/Syllables.h"
#include "texttools/TextCase.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

namespace velnora::texttools::ui {

namespace {

constexpr std::array<const char*, 19> kBaşlıklar = {
    "Geri Al", nullptr, "Kes", "Kopyala", "Yapıştır", "Sil", nullptr, "Tümünü Seç", "Aktar", nullptr,
    "Küçük Harf", "Büyük Harf", "Hecele", nullptr, "Şiir Yazma Penceresi", nullptr,
    "Kelime, Satır ve Bölüm Sayısı", nullptr, "Ölçü ve Uyak"};

bool işaretliKip(int i) {
    return i == mnu::KüçükHarf || i == mnu::BüyükHarf || i == mnu::Hecele || i == mnu::YazmaPenceresi ||
           i == mnu::Sayım || i == mnu::ÖlçüVeUyak;
}

QClipboard* pano() { return QGuiApplication::clipboard(); }

// The box's text with its lines joined by "\n"; unlike toPlainText it keeps
// non-breaking spaces.
QString kutuMetni(const QPlainTextEdit* k) {
    return k->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// Puts `yeni` in the box by replacing only the stretch that differs from the
// box's text, so that the view keeps its scroll position and the change is
// one step for "Geri Al".
void farkıYaz(QPlainTextEdit* k, const QString& eski, const QString& yeni) {
    qsizetype baş = 0;
    const qsizetype enAz = qMin(eski.size(), yeni.size());
    while (baş < enAz && eski[baş] == yeni[baş]) ++baş;
    qsizetype sonE = eski.size(), sonY = yeni.size();
    while (sonE > baş && sonY > baş && eski[sonE - 1] == yeni[sonY - 1]) --sonE, --sonY;
    if (baş == sonE && baş == sonY) return;
    QTextCursor c(k->document());
    c.setPosition(int(baş));
    c.setPosition(int(sonE), QTextCursor::KeepAnchor);
    c.insertText(yeni.mid(baş, sonY - baş));
}

// Turkish case on the box's selection, or on its whole text without one.
// The selection (or the caret) stays where it was.
void harfeÇevir(QPlainTextEdit* k, bool büyük) {
    QTextCursor c = k->textCursor();
    const int çapa = c.anchor(), konum = c.position();
    const int a = c.selectionStart(), b = c.selectionEnd();
    const QString eski = kutuMetni(k);
    farkıYaz(k, eski, büyük ? büyükHarfe(eski, a, b - a) : küçükHarfe(eski, a, b - a));
    c.setPosition(çapa);
    c.setPosition(konum, QTextCursor::KeepAnchor);
    k->setTextCursor(c);
}

// Mouse presses in the poem box and the pad set the items' state before the
// poem view opens the menu with the right button.
class BasmaSüzgeci : public QObject {
public:
    BasmaSüzgeci(QObject* parent, TextMenu& menü, QPlainTextEdit* kutu)
        : QObject(parent), menü_(menü), kutu_(kutu) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) menü_.kutudaBasıldı(kutu_);
        return QObject::eventFilter(o, e);
    }

private:
    TextMenu& menü_;
    QPlainTextEdit* kutu_;
};

}  // namespace

TextMenu::TextMenu(QWidget* pencere, Denetimler denetimler, Kancalar kancalar)
    : mnuTextT(new QMenu(pencere)),
      sayım(pencere),
      ölçü(denetimler.şiir, denetimler.başlık),
      pencere_(pencere),
      d_(denetimler),
      k_(std::move(kancalar)) {
    mnuTextT->setObjectName(QStringLiteral("mnuTextT"));
    mnuTextT->setTitle(QStringLiteral("TextMenu"));
    for (int i = 0; i < int(kBaşlıklar.size()); ++i) {
        QAction* a = kBaşlıklar[i] ? mnuTextT->addAction(QString::fromUtf8(kBaşlıklar[i])) : mnuTextT->addSeparator();
        a->setObjectName(QStringLiteral("mnuTextM(%1)").arg(i));
        if (işaretliKip(i)) a->setCheckable(true);
        // A checkable action flips its own mark before it reports the click;
        // the handler decides about marks, so the flip is undone first.
        QObject::connect(a, &QAction::triggered, mnuTextT, [this, a, i] {
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            mnuTextM_Click(i);
        });
        mnuTextM[i] = a;
    }

    for (auto [kutu, k] : {std::pair{&eTextBox2, d_.şiir}, std::pair{&eTextBox3, d_.ped}}) {
        kutu->eTextBox(k);
        if (k) k->viewport()->installEventFilter(new BasmaSüzgeci(mnuTextT, *this, k));
    }

    ölçü.gizliMetin = k_.şiirŞifreli;
    // The view follows the mark, however it is set (a click, the stored settings).
    QObject::connect(mnuTextM[mnu::ÖlçüVeUyak], &QAction::toggled, mnuTextT, [this](bool açık) { ölçü.aç(açık); });

    sayım.sağTık = [this] {
        sayım.picSonuc->hide();
        işaretle(mnu::Sayım, false);
        if (k_.ÖlçüŞiirAdı) k_.ÖlçüŞiirAdı();
    };
    sayım.solTık = [this] {
        if (işaretli(mnu::Sayım) && !(k_.SessizMod && k_.SessizMod())) görüneniYenidenSay();
    };
}

bool TextMenu::görünür(const QWidget* w) const { return w && w->isVisibleTo(pencere_); }

std::vector<QPlainTextEdit*> TextMenu::görünenKutular() const {
    std::vector<QPlainTextEdit*> v;
    for (QPlainTextEdit* k : {şiirKutusu(), ped()})
        if (görünür(k)) v.push_back(k);
    return v;
}

bool TextMenu::işaretli(int index) const { return mnuTextM[index]->isChecked(); }
void TextMenu::işaretle(int index, bool işaret) { mnuTextM[index]->setChecked(işaret); }

void TextMenu::listeyeOdaklan() {
    for (QWidget* liste : {d_.şiirler, d_.şairler})
        if (görünür(liste)) liste->setFocus();
}

void TextMenu::kutudaBasıldı(QPlainTextEdit* kutu) {
    const bool şiir = kutu == şiirKutusu();
    if (şiir && widgets::durum().GörünümAçık) return;
    const bool seçili = kutu->textCursor().hasSelection();
    const bool dolu = !kutu->document()->isEmpty();
    const QMimeData* veri = pano()->mimeData();
    mnuTextM[mnu::Kes]->setEnabled(seçili);
    mnuTextM[mnu::Kopyala]->setEnabled(dolu);
    mnuTextM[mnu::Yapıştır]->setEnabled(veri && veri->hasText());
    mnuTextM[mnu::Sil]->setEnabled(seçili || dolu);
    mnuTextM[mnu::Aktar]->setVisible(şiir);
    mnuTextM[mnu::Hecele]->setVisible(şiir);
    mnuTextM[mnu::ÖlçüVeUyak]->setVisible(şiir);
    if (!şiir) {
        işaretle(mnu::KüçükHarf, false);
        işaretle(mnu::BüyükHarf, false);
    }
}

void TextMenu::aç(QPlainTextEdit* kutu, QPoint global) {
    // The note and critique pages have no text menu.
    if (kutu != şiirKutusu() && kutu != ped()) return;
    kutudaBasıldı(kutu);
    mnuTextT->popup(global);
}

void TextMenu::mnuTextM_Click(int index) {
    switch (index) {
    case mnu::GeriAl:
        for (QPlainTextEdit* k : görünenKutular()) k->undo();
        break;
    case mnu::Kes:
        for (QPlainTextEdit* k : görünenKutular()) {
            pano()->clear();
            k->cut();
        }
        break;
    case mnu::Kopyala: kopyala(); break;
    case mnu::Yapıştır:
        for (QPlainTextEdit* k : görünenKutular()) k->paste();
        break;
    case mnu::Sil:
        for (QPlainTextEdit* k : görünenKutular()) {
            QTextCursor c = k->textCursor();
            if (!c.hasSelection()) c.select(QTextCursor::Document);
            c.removeSelectedText();
            k->setTextCursor(c);
        }
        break;
    case mnu::TümünüSeç:
        for (QPlainTextEdit* k : görünenKutular()) {
            k->setFocus();
            k->selectAll();
        }
        break;
    case mnu::Aktar: aktar(); break;
    case mnu::KüçükHarf: harfKipi(mnu::KüçükHarf, mnu::BüyükHarf, false); break;
    case mnu::BüyükHarf: harfKipi(mnu::BüyükHarf, mnu::KüçükHarf, true); break;
    case mnu::Hecele: heceleTıklandı(); break;
    case mnu::YazmaPenceresi:
        if (k_.YazmaPediniAçKapat) k_.YazmaPediniAçKapat();
        break;
    case mnu::Sayım: sayımTıklandı(); break;
    case mnu::ÖlçüVeUyak: işaretle(mnu::ÖlçüVeUyak, !işaretli(mnu::ÖlçüVeUyak)); break;
    default: break;
    }
}

void TextMenu::kopyala() {
    pano()->clear();
    for (QPlainTextEdit* k : görünenKutular()) {
        if (k->textCursor().hasSelection()) {
            k->copy();
            continue;
        }
        k->selectAll();
        k->copy();
        QTextCursor c = k->textCursor();
        c.setPosition(0);
        k->setTextCursor(c);
    }
}

// The caret line (or the selection) of the poem box goes to the end of the
// pad, on a line of its own. The clipboard is left alone.
void TextMenu::aktar() {
    QPlainTextEdit* şiir = şiirKutusu();
    if (!görünür(şiir) || !ped()) return;
    QString metin;
    if (şiir->textCursor().hasSelection()) {
        metin = şiir->textCursor().selectedText();
    } else {
        if (k_.yavaşYapımSürüyor && k_.yavaşYapımSürüyor()) return;
        bool sayı = false;
        const int satır = d_.satır ? d_.satır->text().toInt(&sayı) : 0;
        if (!sayı) return;
        metin = eTextBox2.LineData(satır - 1);
        if (metin.isEmpty()) return;
    }
    QTextCursor c(ped()->document());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText(metin);
}

// "Küçük Harf" / "Büyük Harf": ticking converts the visible boxes and drops
// the other case's mark; unticking only removes the mark.
void TextMenu::harfKipi(int index, int öbürü, bool büyük) {
    const auto kutular = görünenKutular();
    if (kutular.empty()) return;
    if (işaretli(index)) {
        işaretle(index, false);
        return;
    }
    işaretle(index, true);
    işaretle(öbürü, false);
    for (QPlainTextEdit* k : kutular) harfeÇevir(k, büyük);
}

void TextMenu::BüyükHarfeÇevir2() { harfeÇevir(şiirKutusu(), true); }
void TextMenu::KüçükHarfeÇevir2() { harfeÇevir(şiirKutusu(), false); }
void TextMenu::BüyükHarfeÇevir3() { harfeÇevir(ped(), true); }
void TextMenu::KüçükHarfeÇevir3() { harfeÇevir(ped(), false); }

void TextMenu::heceleTıklandı() {
    QPlainTextEdit* şiir = şiirKutusu();
    if (!görünür(şiir)) return;
    if (işaretli(mnu::Hecele)) {
        işaretle(mnu::Hecele, false);
        if (k_.ListView1_1Click) k_.ListView1_1Click();
        listeyeOdaklan();
        return;
    }
    işaretle(mnu::Hecele, true);
    şiir->setFocus();
    pencere_->setUpdatesEnabled(true);
    // A poem shown while pending events run leaves its syllables to the
    // call below.
    heceleniyor_ = true;
    QCoreApplication::processEvents();
    heceleniyor_ = false;
    HeceGörünümü();
}

void TextMenu::HeceGörünümü() {
    QPlainTextEdit* şiir = şiirKutusu();
    if (!işaretli(mnu::Hecele) || !şiir || şiir->document()->isEmpty()) return;
    const QString şiirMetni = kutuMetni(şiir);
    QString heceli = HeceleMetin(şiirMetni);
    // Told first, so that the metre view never measures the hyphens.
    ölçü.heceliGösterim(şiirMetni, heceli);
    şiir->setPlainText(heceli);
    QWidget* liste = d_.şairler;
    if (!görünür(liste)) liste = d_.şiirler;
    if (görünür(liste)) liste->setFocus();
}

void TextMenu::sayımTıklandı() {
    if (görünür(şiirKutusu()) && görünür(ped())) şiirKutusu()->hide();
    if (görünür(şiirKutusu())) sayımKipi(true);
    if (görünür(ped())) sayımKipi(false);
}

// Ticks or unticks the counts for one box; the panel takes the small
// panels' place.
void TextMenu::sayımKipi(bool şiirKutusuİçin) {
    if (k_.küçükYeriAl) k_.küçükYeriAl();
    if (!işaretli(mnu::Sayım)) {
        işaretle(mnu::Sayım, true);
        şiirKutusuİçin ? KelimeSatırBölümSayısı2() : KelimeSatırBölümSayısı3();
    } else {
        işaretle(mnu::Sayım, false);
        sayım.picSonuc->hide();
    }
    if (k_.ÖlçüŞiirAdı) k_.ÖlçüŞiirAdı();
}

void TextMenu::KelimeSatırBölümSayısı2() {
    sayım.say(eTextBox2);
    sayım.picSonuc->show();
    listeyeOdaklan();
}

void TextMenu::KelimeSatırBölümSayısı3() {
    if (!ped()) return;
    ped()->setFocus();
    sayım.say(eTextBox3);
    sayım.picSonuc->show();
    ped()->setFocus();
}

void TextMenu::görüneniYenidenSay() {
    if (görünür(şiirKutusu()))
        KelimeSatırBölümSayısı2();
    else if (görünür(ped()))
        KelimeSatırBölümSayısı3();
}

void TextMenu::görünümleriUygula() {
    if (!görünür(şiirKutusu()) || (k_.yavaşYapımSürüyor && k_.yavaşYapımSürüyor())) return;
    if (işaretli(mnu::KüçükHarf)) KüçükHarfeÇevir2();
    if (işaretli(mnu::BüyükHarf)) BüyükHarfeÇevir2();
    if (işaretli(mnu::Sayım)) KelimeSatırBölümSayısı2();
    if (!heceleniyor_) HeceGörünümü();
    if (işaretli(mnu::ÖlçüVeUyak)) ölçü.yenile();
}

void TextMenu::yazmaPediDeğişti(bool açık) {
    işaretle(mnu::YazmaPenceresi, açık);
    // The counts follow once the switch has shown its box.
    QTimer::singleShot(0, mnuTextT, [this] {
        if (işaretli(mnu::Sayım)) görüneniYenidenSay();
    });
}

}  // namespace velnora::texttools::ui
