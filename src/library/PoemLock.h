// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locking poems under a password: Şiir1 (the poem) and Şiir2 (the note page)
// are enciphered separately (cipher/TextCipher.h) under one derivation of the
// password; Şiir3 and every other column stay plain, so names and titles
// are still listed and searched. An empty note page (or the placeholder "*")
// stays as it is. A wrong password changes nothing in the record.
// Locking leaves no plain copy behind: the search index is brought up to
// date in the lock's transaction and the store's metinlerKalktı hears the
// plain texts (ŞiirVeriTabanı::metinleriKaldır).
//
// The one-call operations below are what the windows and velnora-cli use;
// ŞiirKilidi holds the steps of the password window on the two page texts.

// moc cannot read Turkish enumerators; nothing here is for it.
#ifndef Q_MOC_RUN

#include "cipher/TextCipher.h"
#include "library/PoemDatabase.h"
#include "shell/Progress.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velnora::library {

enum class KilitSonucu {
    Tamam,          // locked or opened, and saved
    BoşParola,      // nothing done
    ŞifreliDeğil,   // unlocking a poem that is not locked
    ZatenŞifreli,   // locking a poem that is locked
    ŞifreYanlış,    // wrong password or damaged text: nothing changed
    Bulunamadı,     // no poem with that number
    Yazılamadı,     // the save failed: the record is as it was
    NotAçılmadı,    // the poem opened and was saved; its note page did not
                    // open (damaged, or locked under another password) and
                    // stays as it was
};
// The message for the user ("Hata" box): "Veri şifreli değil", "Şifre Yanlış",
// ...; empty for Tamam and BoşParola.
QString kilitMesajı(KilitSonucu s);

// One password for the two pages of one poem, derived at most once.
class ŞiirKilidi {
public:
    // The password is kept in guarded memory (cipher/Secret.h) while the lock lives.
    explicit ŞiirKilidi(const QString& parola) : çözücü_(parola) {}

    // page := the page enciphered; nothing when the password or the page is
    // empty, or the page is enciphered already.
    void veriRTF2Şifrelecek(QString& şiir);
    void veriNOTŞifrelecek(QString& not_);
    // page := the page deciphered. Gives ŞifreliDeğil or ŞifreYanlış (and
    // leaves the page as it was) when it cannot.
    KilitSonucu veriRTF2Çözülecek(QString& şiir);
    // False when the note page is enciphered and does not open (damaged, or
    // locked under another password): it then stays as it was.
    bool veriNOTÇözülecek(QString& not_);

private:
    bool anahtarHazır();
    bool parolaBoş() const { return çözücü_.parola().boş(); }
    std::optional<cipher::ŞifreAnahtarı> anahtar_;
    cipher::ParolaÇözücü çözücü_;
};

// Locks / opens poem no and saves it (veriRTF2Kaydet).
KilitSonucu şiiriŞifrele(ŞiirVeriTabanı& vt, qint64 no, const QString& parola);
KilitSonucu şiirinŞifresiniÇöz(ŞiirVeriTabanı& vt, qint64 no, const QString& parola);

// Whether poem no is locked (its Şiir1 is enciphered text); nothing when
// there is no such poem.
std::optional<bool> şiirŞifreliMi(ŞiirVeriTabanı& vt, qint64 no);

// The poems of one poet: those whose ŞairinAdı equals şair exactly, as the
// lists show it.
struct ŞairKilitDurumu {
    int düz = 0;       // plain poems
    int şifreli = 0;   // locked poems
};
ŞairKilitDurumu şairKilitDurumu(ŞiirVeriTabanı& vt, const QString& şair);

// Told after each poem (a poem may cost a key derivation) with how many
// are done of how many.
using İlerleme = shell::İlerlemeBildirimi;

struct TopluSonuç {
    int işlenen = 0;   // locked, or opened
    int kalan = 0;     // left as they were: already locked, or still locked
    bool yazıldı = true;   // false: the write failed and every poem is as it was
    // Opening only: the poems whose poem page stayed locked, and those that
    // opened but whose note page did not.
    QList<qint64> şiiriAçılmayan;
    QList<qint64> notuAçılmayan;
};
// Locks every plain poem of the poet under one password: one derivation,
// one transaction.
TopluSonuç şairinŞiirleriniŞifrele(ŞiirVeriTabanı& vt, const QString& şair, const QString& parola,
                                    const İlerleme& ilerleme = {});
// Opens every locked poem of the poet that opens with the password (one
// derivation per salt: poems locked together cost one); the rest stay locked.
TopluSonuç şairinŞiirlerininŞifresiniÇöz(ŞiirVeriTabanı& vt, const QString& şair, const QString& parola,
                                          const İlerleme& ilerleme = {});

}  // namespace velnora::library

#endif  // Q_MOC_RUN
