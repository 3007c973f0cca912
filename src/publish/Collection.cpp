// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish/Collection.h"

#include "library/PoemDatabase.h"

#include <QRegularExpression>

namespace velnora::publish {

// Example: "a\n\n\n b \n" gives [["a"], [" b"]]: the blank pieces close one stanza, and the blank
// piece at the end adds nothing because the stanza is already empty.
QList<QStringList> kıtalaraAyır(const QString& metin) {
    // "\r\n" comes first in the alternation so a Windows line end is one break; split at "\r" and
    // "\n" separately it would leave a blank line inside a stanza and cut it in two.
    static const QRegularExpression satırSonu(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    QList<QStringList> kıtalar;
    QStringList kıta;
    for (QString satır : metin.split(satırSonu)) {
        qsizetype son = satır.size();
        while (son > 0 && satır.at(son - 1).isSpace()) --son;
        satır.truncate(son);
        if (satır.isEmpty()) {
            if (!kıta.isEmpty()) kıtalar << kıta;
            kıta.clear();
            continue;
        }
        kıta << satır;
    }
    if (!kıta.isEmpty()) kıtalar << kıta;
    return kıtalar;
}

std::optional<YayınŞiiri> yayınŞiiri(const library::Şiir& ş) {
    if (library::şifreliMetin(ş.Şiir1)) return std::nullopt;
    YayınŞiiri y;
    y.başlık = ş.ŞiirinAdı.trimmed();
    y.şair = ş.ŞairinAdı.trimmed();
    // The translator is kept, trimmed, only when boşSayfa does not count it empty; otherwise
    // çevirmen stays empty.
    if (!library::boşSayfa(ş.ŞiirinÇevireni.trimmed())) y.çevirmen = ş.ŞiirinÇevireni.trimmed();
    y.kıtalar = kıtalaraAyır(ş.Şiir1);
    // A note locked on its own stays out as well.
    if (!library::boşSayfa(ş.Şiir2.trimmed()) && !library::şifreliMetin(ş.Şiir2)) y.not_ = ş.Şiir2.trimmed();
    return y;
}

namespace {

// Every poem either goes into the book or raises kilitliAtlanan, so özet can report both counts.
void ekle(Yayın& yayın, const library::Şiir& ş) {
    if (std::optional<YayınŞiiri> y = yayınŞiiri(ş))
        yayın.şiirler.push_back(std::move(*y));
    else
        ++yayın.kilitliAtlanan;
}

}  // namespace

std::optional<Yayın> yayınıTopla(library::ŞiirVeriTabanı& vt, const Seçim& seçim) {
    Yayın yayın;
    switch (seçim.tür) {
    case Seçim::Tür::Şiir: {
        const std::optional<library::Şiir> ş = vt.şiirYükle(seçim.no);
        // Only an unknown number yields nullopt; a locked poem still gives the book its title and
        // author, but no poems and a kilitliAtlanan of 1.
        if (!ş) return std::nullopt;
        yayın.tür = Yayın::Tür::Şiir;
        yayın.başlık = ş->ŞiirinAdı.trimmed();
        yayın.yazar = ş->ŞairinAdı.trimmed();
        ekle(yayın, *ş);
        break;
    }
    case Seçim::Tür::Şair: {
        yayın.tür = Yayın::Tür::Şair;
        const std::vector<library::Şiir> şiirler = vt.şairinŞiirleri(seçim.şair);
        // The name as stored, not as typed: letter case does not count in the choice.
        yayın.başlık = yayın.yazar = (şiirler.empty() ? seçim.şair : şiirler.front().ŞairinAdı).trimmed();
        for (const library::Şiir& ş : şiirler) ekle(yayın, ş);
        break;
    }
    case Seçim::Tür::Arama: {
        yayın.tür = Yayın::Tür::Seçki;
        yayın.başlık = kSeçkiBaşlığı;
        // The poets list and the poems list of the search, in their order.
        for (const QString& şair : library::listelenecekŞairler(vt, seçim.süzgeç)) {
            // Each listed poem is loaded by its number; one that does not load is passed over.
            for (const library::ŞiirSatırı& satır : library::listelenecekŞiirler(vt, seçim.süzgeç, şair)) {
                if (const std::optional<library::Şiir> ş = vt.şiirYükle(satır.ŞiirSayıNo.toLongLong())) ekle(yayın, *ş);
            }
        }
        break;
    }
    }
    return yayın;
}

QString özet(const Yayın& yayın) {
    // For two poems written and one locked: "2 şiir yazıldı; şifreli 1 şiir dışarıda bırakıldı."
    QString s = QStringLiteral("%1 şiir yazıldı").arg(yayın.şiirler.size());
    if (yayın.kilitliAtlanan > 0)
        s += QStringLiteral("; şifreli %1 şiir dışarıda bırakıldı").arg(yayın.kilitliAtlanan);
    return s + QLatin1Char('.');
}

}  // namespace velnora::publish
