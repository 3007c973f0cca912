#pragma once
// The writing pad's key. It is derived from the password at log-in (and again
// at a password change) with its own Argon2id derivation, so the stored
// account digest cannot open the pad, and it lives only in this process's
// memory, wiped when replaced or cleared. The pad cipher reads it from here.

#include <QString>

#include <cstddef>

namespace velnora::cipher {

class SayfaAnahtarı {
public:
    static constexpr std::size_t kBoyut = 32;

    static SayfaAnahtarı& örnek();

    // Derives the key from the password as the account check takes it (an
    // empty one already replaced by VarsayılanKelime).
    bool türet(const QString& parola);
    void temizle();
    bool hazır() const { return hazır_; }
    // kBoyut bytes; meaningful only when hazır().
    const unsigned char* veri() const { return anahtar_; }

    SayfaAnahtarı(const SayfaAnahtarı&) = delete;
    SayfaAnahtarı& operator=(const SayfaAnahtarı&) = delete;

private:
    SayfaAnahtarı();
    ~SayfaAnahtarı();
    unsigned char* anahtar_ = nullptr;   // guarded memory, never swapped out
    bool hazır_ = false;
};

}  // namespace velnora::cipher
