// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A password as bytes in libsodium's guarded memory: pages of their own,
// fenced by guard pages, locked out of swap where the system allows, and
// wiped when freed. Used where the program handles a password itself (the
// command line reads one byte by byte into it), so that no copy lingers in
// ordinary memory after the command.
//
//   GizliBaytlar p;
//   p.ekle('g'); ...
//   if (const ParolaSorunu s = parolaSorunu(p.görünüm()); s != ParolaSorunu::Yok) ... refuse ...

#include <QByteArrayView>
#include <QString>

namespace velnora::cipher {

// libsodium set up once for the process; false when it cannot be.
bool sodyumHazır();

class GizliBaytlar {
public:
    GizliBaytlar() = default;
    ~GizliBaytlar();
    GizliBaytlar(GizliBaytlar&& o) noexcept;
    GizliBaytlar& operator=(GizliBaytlar&& o) noexcept;
    GizliBaytlar(const GizliBaytlar&) = delete;
    GizliBaytlar& operator=(const GizliBaytlar&) = delete;

    // The UTF-8 of a text (the passing copy is wiped).
    static GizliBaytlar metinden(const QString& metin);

    // The bytes for a C interface: "" (never null) when there are none.
    const char* veri() const { return p_ ? p_ : ""; }

    // False when no guarded memory could be had: nothing was added, and the
    // bytes are no longer whole (tam() is false) — a cut password must never
    // be used in place of the real one.
    bool ekle(char c);
    bool tam() const { return !eksik_; }
    // Drops the last n bytes (wiped).
    void kırp(qsizetype n);
    qsizetype boy() const { return boy_; }
    bool boş() const { return boy_ == 0; }
    QByteArrayView görünüm() const { return {p_, boy_}; }
    // Compared in constant time.
    bool operator==(const GizliBaytlar& o) const;
    // The bytes as text, for a call that takes one (short-lived: let it go
    // as soon as the call returns).
    QString metin() const;

private:
    void bırak();
    char* p_ = nullptr;
    qsizetype boy_ = 0;
    qsizetype kapasite_ = 0;
    bool eksik_ = false;
};

// Overwrites a text's characters and empties it: for a password held in a
// QString only for the length of a call.
void metniSil(QString& metin);

// A password as text for the length of a scope (a call that takes text),
// wiped when the scope ends.
class SilinenMetin {
public:
    explicit SilinenMetin(QString metin) : metin_(std::move(metin)) {}
    ~SilinenMetin() { metniSil(metin_); }
    SilinenMetin(const SilinenMetin&) = delete;
    SilinenMetin& operator=(const SilinenMetin&) = delete;
    const QString& operator*() const { return metin_; }

private:
    QString metin_;
};

// What makes a password unusable as typed. Nothing is ever changed in a
// password: a byte string that is not UTF-8, or that holds a NUL, would open
// with some other password once turned into text, so it is refused.
#ifndef Q_MOC_RUN   // moc cannot read Turkish enumerators; nothing here is for it
enum class ParolaSorunu { Yok, Boş, UTF8Değil, NulVar };
ParolaSorunu parolaSorunu(QByteArrayView parola);
// The Turkish message for a refused password; empty for Yok.
QString parolaSorunuMesajı(ParolaSorunu s);
#endif

}  // namespace velnora::cipher
