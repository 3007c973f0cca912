// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Progress of a long command on standard error. On a terminal, once the
// work has taken half a second, one line redrawn in place:
//   İçe aktarılıyor  [########......]  41.200 / ~100.000 şiir  12.300/sn  kalan 5 sn
// finished with its last state and a newline when the stage ends. Off a
// terminal, nothing (a log should not fill with bars), unless --progress
// asks for plain lines that a script can read:
//   ilerleme: 41200/100000 şiir
// at most twice a second, and the last count of every stage.

// moc cannot read Turkish enumerators; nothing here is for it.
#ifndef Q_MOC_RUN

#include "shell/Progress.h"

#include <QString>
#include <QTextStream>

#include <functional>

namespace velnora::cli {

enum class İlerlemeKipi {
    Kendiliğinden,   // a bar when standard error is a terminal, else nothing
    Kapalı,          // --quiet: nothing
    Satırlar,        // --progress: plain lines, whatever standard error is
};

// "1.401.624": thousands grouped with dots, whatever the machine's locale.
QString sayıYazısı(qint64 n);

// "5 sn", "2 dk 05 sn", "1 sa 03 dk".
QString süreYazısı(qint64 saniye);

class İlerlemeÇubuğu {
public:
    // Milliseconds from any fixed moment; the tests drive it by hand.
    using Saat = std::function<qint64()>;

    // uçbirim: standard error is a terminal; genişlik: its columns (0: not known).
    İlerlemeÇubuğu(QTextStream& err, İlerlemeKipi kip, bool uçbirim, int genişlik = 0, Saat saat = {});
    ~İlerlemeÇubuğu();
    İlerlemeÇubuğu(const İlerlemeÇubuğu&) = delete;
    İlerlemeÇubuğu& operator=(const İlerlemeÇubuğu&) = delete;

    // What the work is given: empty when nothing would be shown, so that the
    // work does not even count for it.
    shell::İlerlemeBildirimi bildirim();
    void göster(const shell::İlerlemeAdımı& a);
    // Ends the stage's line (its last state on a terminal). To be called
    // before anything else is written to the terminal; the next step starts
    // a new line.
    void bitir();

private:
    enum class Biçim { Yok, Çubuk, Satır };
    QString çubukSatırı(qint64 şimdi, bool son) const;
    QString düzSatır() const;
    void yaz(qint64 şimdi, bool son);

    QTextStream& err_;
    Biçim biçim_;
    int genişlik_;
    Saat saat_;
    bool sürüyor_ = false;      // a stage has been heard and not yet ended
    bool yazıldı_ = true;       // its last state is on screen
    bool çizildi_ = false;      // anything of it is on screen
    shell::İlerlemeAdımı adım_;
    qint64 başlangıç_ = 0;      // when the stage began
    qint64 sonYazım_ = 0;
    int dönen_ = 0;             // the spinner's position, for work without a measure
};

}  // namespace velnora::cli

#endif  // Q_MOC_RUN
