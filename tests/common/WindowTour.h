// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens each window and panel of the program as the user opens it, for the
// GUI tests that look at all of them (tests/gui/tst_explained,
// tst_screenshots). The main window is loaded on the library already in the
// test home, with its first poet and poem selected.
//
//   QVERIFY(test::kütüphaneKur(40, 6, 7));     // once, in initTestCase
//   QWidget* panel = test::aç(gui, "arama");   // the search panel, open
//
// Names: "frmŞiir", "arama", "kelimeAra", "düzenleme", "ekleme",
// "adDeğiştirme", "sayım", "dosyalar", "yazımDenetimi", "frmYaz", "frmHay",
// "frmAL", "frmKŞifre", "frmDŞifre", "frmBŞifre", "frmAç". A window is
// returned, a panel of the main window is returned as the panel; nullptr when
// it did not open. frmAç is made on its own, idle (deleted when closed).

#include "app/TransitionWindow.h"
#include "biography/BiographyDatabase.h"
#include "common/GuiTest.h"
#include "library/Generator.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "shell/DataPaths.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace velnora::test {

// A generated library in the test home: the poems, a biography for each poet
// and one backup of the poem database. The main window is unloaded after, so
// that it lists the library when it is next loaded.
inline bool kütüphaneKur(int şiirSayısı, int şairSayısı, quint64 tohum) {
    app::frmŞiir* w = app::frmŞiir::örnek();
    QStringList şairler;
    for (const library::Şiir& ş : library::şiirlerÜret(şiirSayısı, şairSayısı, tohum)) {
        if (w->vt().ekle(ş) <= 0) return false;
        şairler << ş.ŞairinAdı;
    }
    şairler.removeDuplicates();
    app::frmŞiir::kaldır();
    biography::ŞairVeriTabanı hayatlar;
    if (hayatlar.ŞairVeriTabanıAç() == biography::ŞairVeriTabanı::AçmaSonucu::Okunamadı) return false;
    for (const QString& ad : şairler) {
        const biography::Biyografi b{0, ad, QStringLiteral("Toplu Şiirler"),
                                     QStringLiteral("Örnek kütüphanenin şairlerinden biri."),
                                     QStringLiteral("1920, İzmir"), QStringLiteral("1980, İstanbul"), QString()};
        if (!hayatlar.ekle(biography::yerTutucularla(b))) return false;
    }
    hayatlar.kapat();
    return QFile::copy(shell::şiirVeriTabanıYolu(), shell::yollar().yedek + QStringLiteral("ŞiirŞiir_yedek.mdb"));
}

// The visible top-level window of that name.
inline QWidget* açıkPencere(const QString& ad) {
    for (QWidget* p : QApplication::topLevelWidgets())
        if (p->objectName() == ad && p->isVisible()) return p;
    return nullptr;
}

inline QWidget* aç(GuiTest& gui, const QString& ne) {
    const auto pencere = [](const char* ad) { return açıkPencere(QString::fromUtf8(ad)); };
    if (ne == QStringLiteral("frmKŞifre")) {
        app::frmKŞifre* k = app::frmKŞifre::örnek();
        k->show();
        return k;
    }
    if (ne == QStringLiteral("frmAç")) {
        auto* geçiş = new app::frmAç(QString(), {});   // no target: its timers stay still
        geçiş->show();
        return geçiş;
    }

    app::frmŞiir* w = gui.anaPencere();
    auto& l = w->listeler();
    if (l.ListView2->topLevelItemCount() > 0) {
        GuiTest::satıraTıkla(l.ListView2, 0);
        if (l.ListView1->topLevelItemCount() > 0) GuiTest::satıraTıkla(l.ListView1, 0);
    }
    const auto menü = [w](const char* öğe) { GuiTest::bul<QAction>(w, öğe)->trigger(); };
    const auto panel = [w](const char* ad) { return GuiTest::bul(w, ad); };
    if (ne == QStringLiteral("frmŞiir")) return w;
    if (ne == QStringLiteral("arama")) return menü("prAraŞiirde"), panel("resAra");
    if (ne == QStringLiteral("kelimeAra")) return GuiTest::tıkla(w, "resKelimeAra"), panel("picKelimeAra");
    if (ne == QStringLiteral("düzenleme")) return menü("prŞiirDüzenle"), panel("resKaydet");
    if (ne == QStringLiteral("ekleme")) return menü("prŞiirEkle"), panel("resKaydet");
    if (ne == QStringLiteral("adDeğiştirme")) return w->listeMenüleri().prSilD2[3]->trigger(), panel("picSil");
    if (ne == QStringLiteral("sayım")) return menü("mnuTextM(16)"), panel("picSonuc");
    if (ne == QStringLiteral("dosyalar")) return menü("prPencereYedek"), panel("resPencereYedek");
    if (ne == QStringLiteral("yazımDenetimi")) return menü("lv1Word2"), pencere("frmYazımDenetimi");
    if (ne == QStringLiteral("frmAL")) return menü("prGörünüm"), pencere("frmAL");
    if (ne == QStringLiteral("frmDŞifre")) return menü("prŞifreD"), pencere("frmDŞifre");
    if (ne == QStringLiteral("frmBŞifre")) return menü("lv1Sifrele"), panel("frmBŞifre");
    if (ne == QStringLiteral("frmYaz") || ne == QStringLiteral("frmHay")) {
        // Through the transition window and its timers.
        QTest::keyClick(w, ne == QStringLiteral("frmYaz") ? Qt::Key_F3 : Qt::Key_F2);
        return QTest::qWaitFor([&ne] { return açıkPencere(ne) != nullptr; }, 10000) ? açıkPencere(ne) : nullptr;
    }
    qFatal("no window or panel %s", qPrintable(ne));
}

}  // namespace velnora::test
