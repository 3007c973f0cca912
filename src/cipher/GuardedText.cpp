#include "cipher/GuardedText.h"

#include <QStringEncoder>

#include <sodium.h>

namespace velnora::cipher {

KorunanParola::KorunanParola(QStringView parola) {
    if (sodium_init() < 0) return;
    QStringEncoder utf8(QStringEncoder::Utf8);
    // At least one byte: sodium_malloc(0) may give nothing.
    const qsizetype yer = qMax<qsizetype>(1, utf8.requiredSpace(parola.size()));
    veri_ = static_cast<char*>(sodium_malloc(size_t(yer)));
    if (!veri_) return;
    boy_ = static_cast<unsigned long long>(utf8.appendToBuffer(veri_, parola) - veri_);
}

KorunanParola::~KorunanParola() {
    if (veri_) sodium_free(veri_);   // wipes before freeing
}

}  // namespace velnora::cipher
