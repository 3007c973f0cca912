// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemLock.h"

namespace velnora::library {

namespace cp = velnora::cipher;

QString kilitMesajı(KilitSonucu s) {
    // Tamam and BoşParola fall through to the empty return, so callers show no box for them.
    switch (s) {
    case KilitSonucu::ŞifreliDeğil: return QStringLiteral("Veri şifreli değil");
    case KilitSonucu::ŞifreYanlış: return QStringLiteral("Şifre Yanlış");
    case KilitSonucu::ZatenŞifreli: return QStringLiteral("Şiir zaten şifreli.");
    case KilitSonucu::Bulunamadı: return QStringLiteral("Şiir bulunamadı.");
    case KilitSonucu::Yazılamadı: return QStringLiteral("Şiir kaydedilemedi; değişiklik yapılmadı.");
    case KilitSonucu::NotAçılmadı:
        return QStringLiteral("Şiirin şifresi çözüldü, ancak not sayfası açılamadı (bozuk ya da başka bir şifreyle "
                              "şifrelenmiş); not sayfası şifreli kaldı.");
    case KilitSonucu::Tamam:
    case KilitSonucu::BoşParola: break;
    }
    return {};
}

// ---- ŞiirKilidi ----------------------------------------------------------------

bool ŞiirKilidi::anahtarHazır() {
    // The key is derived on first need and reused for both pages. If derivation gives nothing,
    // anahtar_ stays empty and the next call tries again.
    if (!anahtar_) anahtar_ = cp::ŞifreAnahtarı::türet(çözücü_.parola());
    return anahtar_.has_value();
}

void ŞiirKilidi::veriRTF2Şifrelecek(QString& şiir) {
    // The cheap tests come before derivation, so an empty password or page, or one already
    // enciphered, never costs a derivation. The already-enciphered test also prevents enciphering
    // twice.
    if (parolaBoş() || şiir.isEmpty() || cp::şifreliMetinMi(şiir) || !anahtarHazır()) return;
    şiir = anahtar_->şifrele(şiir);
}

void ŞiirKilidi::veriNOTŞifrelecek(QString& not_) {
    // Pages boşSayfa counts as empty are left untouched; any other note page follows the poem
    // page's rules.
    if (boşSayfa(not_)) return;
    veriRTF2Şifrelecek(not_);
}

KilitSonucu ŞiirKilidi::veriRTF2Çözülecek(QString& şiir) {
    // An empty password is reported before the page is examined, so it takes precedence over
    // ŞifreliDeğil.
    if (parolaBoş()) return KilitSonucu::BoşParola;
    // An empty page is plain text like any other: there is nothing to open.
    if (!cp::şifreliMetinMi(şiir)) return KilitSonucu::ŞifreliDeğil;
    // Opening goes through çözücü_, not anahtar_. On failure the page is left unchanged.
    const std::optional<QString> düz = çözücü_.aç(şiir);
    if (!düz) return KilitSonucu::ŞifreYanlış;
    şiir = *düz;
    return KilitSonucu::Tamam;
}

bool ŞiirKilidi::veriNOTÇözülecek(QString& not_) {
    // A plain note page counts as opened even with an empty password, because the cipher test
    // comes first.
    if (!cp::şifreliMetinMi(not_)) return true;
    if (parolaBoş()) return false;
    const std::optional<QString> düz = çözücü_.aç(not_);
    if (düz) not_ = *düz;
    return düz.has_value();
}

// ---- one poem ------------------------------------------------------------------

std::optional<bool> şiirŞifreliMi(ŞiirVeriTabanı& vt, qint64 no) {
    const std::optional<Şiir> ş = vt.şiirYükle(no);
    if (!ş) return std::nullopt;
    return cp::şifreliMetinMi(ş->Şiir1);
}

KilitSonucu şiiriŞifrele(ŞiirVeriTabanı& vt, qint64 no, const QString& parola) {
    // An empty password returns before the database is read.
    if (parola.isEmpty()) return KilitSonucu::BoşParola;
    std::optional<Şiir> ş = vt.şiirYükle(no);
    if (!ş) return KilitSonucu::Bulunamadı;
    if (cp::şifreliMetinMi(ş->Şiir1)) return KilitSonucu::ZatenŞifreli;
    // The plain poem text is recorded before enciphering, so metinleriKaldır can drop it from
    // derived data once the locked text is saved.
    KalkanMetinler düz;
    düz.ekle(ş->Şiir1);
    ŞiirKilidi kilit(parola);
    kilit.veriRTF2Şifrelecek(ş->Şiir1);
    kilit.veriNOTŞifrelecek(ş->Şiir2);
    // If the key could not be made, Şiir1 is still plain; nothing is written.
    if (!cp::şifreliMetinMi(ş->Şiir1)) return KilitSonucu::Yazılamadı;   // the key could not be made
    // The save runs inside metinleriKaldır; Tamam only when that whole step reports success.
    return vt.metinleriKaldır(düz, [&] { return vt.veriRTF2Kaydet(no, ş->Şiir1, ş->Şiir2); })
               ? KilitSonucu::Tamam
               : KilitSonucu::Yazılamadı;
}

KilitSonucu şiirinŞifresiniÇöz(ŞiirVeriTabanı& vt, qint64 no, const QString& parola) {
    if (parola.isEmpty()) return KilitSonucu::BoşParola;
    std::optional<Şiir> ş = vt.şiirYükle(no);
    if (!ş) return KilitSonucu::Bulunamadı;
    ŞiirKilidi kilit(parola);
    const KilitSonucu s = kilit.veriRTF2Çözülecek(ş->Şiir1);
    // ŞifreliDeğil, ŞifreYanlış and BoşParola return before any write, so the record is unchanged.
    if (s != KilitSonucu::Tamam) return s;   // nothing written
    // A note page that does not open keeps the poem readable: the poem is
    // saved open and the note page stays as it was, and the caller is told.
    const bool notAçıldı = kilit.veriNOTÇözülecek(ş->Şiir2);
    // A failed save leaves the record as it was, even if the note page had opened in memory.
    if (!vt.veriRTF2Kaydet(no, ş->Şiir1, ş->Şiir2)) return KilitSonucu::Yazılamadı;
    return notAçıldı ? KilitSonucu::Tamam : KilitSonucu::NotAçılmadı;
}

// ---- a poet's poems --------------------------------------------------------------

namespace {

// One poem's number and its two page texts, as read and as changed in memory before writing.
struct Sayfalar {
    qint64 no;
    QString şiir;
    QString not_;
};

// The poet's poems stored under exactly that name ('=' alone folds case);
// false when they could not all be read.
bool şairinSayfaları(ŞiirVeriTabanı& vt, const QString& şair, std::vector<Sayfalar>& l) {
    db::Query q = vt.db().query(
        QStringLiteral("SELECT ŞiirSayıNo, ŞairinAdı, Şiir1, Şiir2 FROM tblŞiir WHERE ŞairinAdı = ?"), {şair});
    while (q.next())
        if (q.text(1) == şair) l.push_back({q.integer(0), q.text(2), q.text(3)});
    // On false, l may already hold the rows read before the failure.
    return q.isValid() && !q.failed();
}

// Değişti: written and counted in işlenen. Kaldı: counted in kalan. İlgisiz: neither.
enum class Adım { Değişti, Kaldı, İlgisiz };

// Runs değiştir on every poem of the poet inside one transaction, saving
// those it changed; all or nothing. The plain texts it replaced are the
// ones that go from derived data.
TopluSonuç toplu(ŞiirVeriTabanı& vt, const QString& şair, const İlerleme& ilerleme, const QString& iş,
                 const std::function<Adım(Sayfalar&)>& değiştir) {
    TopluSonuç sonuç;
    std::vector<Sayfalar> şiirler;
    // Part of the poems unread (damage) is no ground to write the rest.
    if (!şairinSayfaları(vt, şair, şiirler)) {
        TopluSonuç okunamadı;
        // kalan reports how many poems were read before the failure; nothing is written.
        okunamadı.kalan = int(şiirler.size());
        okunamadı.yazıldı = false;
        return okunamadı;
    }
    const int toplam = int(şiirler.size());
    // This is the result returned when the write step fails: every poem counted as left and
    // yazıldı false.
    TopluSonuç yazılamadı;
    yazılamadı.kalan = toplam;
    yazılamadı.yazıldı = false;
    KalkanMetinler düzler;
    const bool yazıldı = vt.metinleriKaldır(düzler, [&] {
        // One prepared UPDATE is reused for every changed poem; if it cannot be prepared, the
        // whole step fails.
        db::Query yaz = vt.db().query(QStringLiteral("UPDATE tblŞiir SET Şiir1 = ?, Şiir2 = ? WHERE ŞiirSayıNo = ?"));
        if (!yaz.isValid()) return false;
        shell::İlerlemeSayacı sayaç(ilerleme, iş, shell::Birim::Şiir, toplam, 0, 1, 1);
        for (int i = 0; i < toplam; ++i) {
            Sayfalar& s = şiirler[size_t(i)];
            // The text as it was before değiştir runs, needed for deciding what goes from derived
            // data.
            const QString önce = s.şiir;
            switch (değiştir(s)) {
            case Adım::Değişti:
                // The first failed UPDATE aborts the loop with false, and sonuç's partial counts
                // are discarded.
                if (!yaz.run({s.şiir, s.not_, s.no})) return false;
                // Only plain texts that were replaced are listed. When opening, önce is
                // enciphered, so nothing is added.
                if (!cp::şifreliMetinMi(önce)) düzler.ekle(önce);
                ++sonuç.işlenen;
                break;
            case Adım::Kaldı: ++sonuç.kalan; break;
            case Adım::İlgisiz: break;
            }
            // Progress advances for every poem, including those left unchanged.
            sayaç.ilerle();
        }
        return true;
    });
    if (!yazıldı) return yazılamadı;
    return sonuç;
}

}  // namespace

ŞairKilitDurumu şairKilitDurumu(ŞiirVeriTabanı& vt, const QString& şair) {
    ŞairKilitDurumu d;
    std::vector<Sayfalar> l;
    // The read result is ignored: on failure, the counts cover only the rows read.
    şairinSayfaları(vt, şair, l);
    // The conditional yields the counter to increment, either şifreli or düz.
    for (const Sayfalar& s : l) ++(cp::şifreliMetinMi(s.şiir) ? d.şifreli : d.düz);
    return d;
}

TopluSonuç şairinŞiirleriniŞifrele(ŞiirVeriTabanı& vt, const QString& şair, const QString& parola,
                                    const İlerleme& ilerleme) {
    // An empty password returns a default result: zero counts and yazıldı true, with nothing read.
    if (parola.isEmpty()) return {};
    ŞiirKilidi kilit(parola);
    return toplu(vt, şair, ilerleme, QStringLiteral("Şifreleniyor"), [&](Sayfalar& s) {
        // Empty poem pages are neither locked nor counted.
        if (s.şiir.isEmpty()) return Adım::İlgisiz;
        if (cp::şifreliMetinMi(s.şiir)) return Adım::Kaldı;
        kilit.veriRTF2Şifrelecek(s.şiir);
        kilit.veriNOTŞifrelecek(s.not_);
        // If the key could not be made, the poem stays plain and counts as Kaldı, not Değişti.
        return cp::şifreliMetinMi(s.şiir) ? Adım::Değişti : Adım::Kaldı;
    });
}

TopluSonuç şairinŞiirlerininŞifresiniÇöz(ŞiirVeriTabanı& vt, const QString& şair, const QString& parola,
                                          const İlerleme& ilerleme) {
    if (parola.isEmpty()) return {};
    ŞiirKilidi kilit(parola);
    QList<qint64> şiiriAçılmayan, notuAçılmayan;
    TopluSonuç sonuç = toplu(vt, şair, ilerleme, QStringLiteral("Şifre çözülüyor"), [&](Sayfalar& s) {
        // Only a wrong password counts as left. Plain poems (ŞifreliDeğil) are İlgisiz, and
        // BoşParola cannot occur past the check above.
        switch (kilit.veriRTF2Çözülecek(s.şiir)) {
        case KilitSonucu::Tamam: break;
        case KilitSonucu::ŞifreYanlış: şiiriAçılmayan.append(s.no); return Adım::Kaldı;
        default: return Adım::İlgisiz;
        }
        // A note page that does not open stays as it was, but the poem page still counts as
        // changed and is written.
        if (!kilit.veriNOTÇözülecek(s.not_)) notuAçılmayan.append(s.no);
        return Adım::Değişti;
    });
    // The lists are filled only when the transaction was written, since otherwise no poem changed.
    if (sonuç.yazıldı) {
        sonuç.şiiriAçılmayan = std::move(şiiriAçılmayan);
        sonuç.notuAçılmayan = std::move(notuAçılmayan);
    }
    return sonuç;
}

}  // namespace velnora::library
