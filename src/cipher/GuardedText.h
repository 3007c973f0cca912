#pragma once
// A password as the derivations read it: its UTF-8, encoded straight into
// libsodium's guarded memory (never swapped out, fenced by guard pages) and
// wiped when it goes, so no ordinary copy of the bytes is ever made.

#include <QStringView>

namespace velnora::cipher {

class KorunanParola {
public:
    explicit KorunanParola(QStringView parola);
    ~KorunanParola();
    KorunanParola(const KorunanParola&) = delete;
    KorunanParola& operator=(const KorunanParola&) = delete;

    // False when no guarded memory could be had (then veri() is null).
    bool geçerli() const { return veri_ != nullptr; }
    const char* veri() const { return veri_; }
    unsigned long long boy() const { return boy_; }

private:
    char* veri_ = nullptr;
    unsigned long long boy_ = 0;
};

}  // namespace velnora::cipher
