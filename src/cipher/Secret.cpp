// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/Secret.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace velnora::cipher {

// A function-local static, so sodium_init runs once, on the first call, and its result is reused.
bool sodyumHazır() {
    static const bool hazır = sodium_init() >= 0;
    return hazır;
}

GizliBaytlar::~GizliBaytlar() { bırak(); }

// The source is left empty and whole, so its destructor frees nothing and it can be reused.
GizliBaytlar::GizliBaytlar(GizliBaytlar&& o) noexcept
    : p_(std::exchange(o.p_, nullptr)),
      boy_(std::exchange(o.boy_, 0)),
      kapasite_(std::exchange(o.kapasite_, 0)),
      eksik_(std::exchange(o.eksik_, false)) {}

// Own memory is freed (and wiped) before the other's is taken over. A self-move changes nothing.
GizliBaytlar& GizliBaytlar::operator=(GizliBaytlar&& o) noexcept {
    if (this != &o) {
        bırak();
        p_ = std::exchange(o.p_, nullptr);
        boy_ = std::exchange(o.boy_, 0);
        kapasite_ = std::exchange(o.kapasite_, 0);
        eksik_ = std::exchange(o.eksik_, false);
    }
    return *this;
}

// eksik_ is left as it is: an object that lost bytes stays marked as cut.
void GizliBaytlar::bırak() {
    // sodium_free wipes the bytes before it gives the pages back.
    if (p_) sodium_free(p_);
    p_ = nullptr;
    boy_ = kapasite_ = 0;
}

// Stops at the first failed ekle, so the result then has tam() false rather than being a shorter
// password. The temporary UTF-8 copy is wiped whichever way the loop ends.
GizliBaytlar GizliBaytlar::metinden(const QString& metin) {
    QByteArray utf8 = metin.toUtf8();
    GizliBaytlar g;
    for (char c : std::as_const(utf8))
        if (!g.ekle(c)) break;
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    return g;
}

// Capacity grows 256, 512, 1024, and so on. Each growth copies into a new guarded block and frees
// the old one, which wipes it. Once eksik_ is set, every later call fails.
bool GizliBaytlar::ekle(char c) {
    if (eksik_) return false;
    if (boy_ == kapasite_) {
        const qsizetype yeni = kapasite_ ? kapasite_ * 2 : 256;
        auto* q = sodyumHazır() ? static_cast<char*>(sodium_malloc(size_t(yeni))) : nullptr;
        if (!q) {
            eksik_ = true;
            return false;
        }
        // The old bytes are copied before bırak frees p_. boy is saved because bırak zeroes boy_.
        if (boy_) std::memcpy(q, p_, size_t(boy_));
        const qsizetype boy = boy_;
        bırak();
        p_ = q;
        boy_ = boy;
        kapasite_ = yeni;
    }
    p_[boy_++] = c;
    return true;
}

void GizliBaytlar::kırp(qsizetype n) {
    // n is clamped to the length. For example, with 5 bytes held, kırp(8) wipes all 5 and leaves
    // boy() at 0.
    n = std::min(n, boy_);
    sodium_memzero(p_ + boy_ - n, size_t(n));
    boy_ -= n;
}

bool GizliBaytlar::operator==(const GizliBaytlar& o) const {
    // An object with cut bytes never compares equal, not even to itself. Two empty objects compare
    // equal without touching p_, which may be null.
    return tam() && o.tam() && boy_ == o.boy_ && (boy_ == 0 || sodium_memcmp(p_, o.p_, size_t(boy_)) == 0);
}

// The result lives in ordinary memory, not guarded memory.
QString GizliBaytlar::metin() const { return QString::fromUtf8(p_, boy_); }

void metniSil(QString& metin) {
    // data() gives the text's own buffer (a shared one is copied first: the
    // other holders keep theirs).
    if (!metin.isEmpty()) sodium_memzero(metin.data(), size_t(metin.size()) * sizeof(QChar));
    metin.clear();
}

// Checked in this order: a string that holds a NUL and is also not UTF-8 reports NulVar.
ParolaSorunu parolaSorunu(QByteArrayView parola) {
    if (parola.isEmpty()) return ParolaSorunu::Boş;
    if (std::memchr(parola.data(), '\0', size_t(parola.size()))) return ParolaSorunu::NulVar;
    if (!parola.isValidUtf8()) return ParolaSorunu::UTF8Değil;
    return ParolaSorunu::Yok;
}

QString parolaSorunuMesajı(ParolaSorunu s) {
    switch (s) {
    case ParolaSorunu::Boş: return QStringLiteral("Şifre boş.");
    case ParolaSorunu::UTF8Değil:
        return QStringLiteral("Şifre geçerli UTF-8 metni değil; değiştirilmeden kullanılamayacağı için reddedildi.");
    case ParolaSorunu::NulVar:
        return QStringLiteral("Şifre NUL karakteri içeriyor; değiştirilmeden kullanılamayacağı için reddedildi.");
    case ParolaSorunu::Yok: break;
    }
    return {};
}

}  // namespace velnora::cipher
