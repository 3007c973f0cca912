// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writing pad's key. It is derived from the password at log-in (and again
// at a password change) with its own Argon2id derivation, so the stored
// account digest cannot open the pad, and it lives only in this process's
// memory, wiped when replaced or cleared. The pad cipher reads it from here.
//
// Its salt is random, made once per installation and kept in the settings
// ("SayfaTuzu" of the group "Giriş", hex), so that no two installations share
// a key for one password. Every pad written carries the salt it was written
// with, and a pad on disk gives its own salt to the derivation: the data
// folder and the password are all that opening it needs.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace velnora::cipher {

class SayfaAnahtarı {
public:
    static constexpr std::size_t kBoyut = 32;

    static SayfaAnahtarı& örnek();

    // Derives the key from the password as the account check takes it (an
    // empty one already replaced by VarsayılanKelime), with the salt of the
    // pad in the data folder (Veri/Şiir.txt), else the installation's. False,
    // and no key, when the installation's salt could not be kept in the
    // settings.
    bool türet(const QString& parola);
    // The installation's salt (kTuzBoyu bytes), made and stored on first use;
    // empty when it could not be stored.
    static QByteArray kurulumTuzu();
    void temizle();
    bool hazır() const { return hazır_; }
    // kBoyut bytes; meaningful only when hazır().
    const unsigned char* veri() const { return anahtar_; }
    // The salt it was derived with.
    const QByteArray& tuz() const { return tuz_; }

    SayfaAnahtarı(const SayfaAnahtarı&) = delete;
    SayfaAnahtarı& operator=(const SayfaAnahtarı&) = delete;

private:
    SayfaAnahtarı();
    ~SayfaAnahtarı();
    unsigned char* anahtar_ = nullptr;   // guarded memory, never swapped out
    bool hazır_ = false;
    QByteArray tuz_;
};

}  // namespace velnora::cipher
