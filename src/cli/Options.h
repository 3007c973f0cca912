// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velnora-cli's one option reader. Every command declares what it takes in a
// table (Komut): its options, its plain arguments, its help texts. The same
// table reads the arguments, writes the help pages, the manual page and the
// shell completions, so the three never tell different stories.
//
// The rules are the usual ones of Unix tools: "--opt value" and
// "--opt=value"; "--" ends the options; "-" is a plain argument (standard
// input or output where a command reads or writes a file); "-h"/"--help"
// anywhere asks for the command's help page.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velnora::cli {

// A whole number the option's value must be, within its bounds. With parça,
// the value is that many numbers separated by commas ("--lines 4,4,0").
struct Sayı {
    qint64 enAz = 0;
    qint64 enÇok = 0;
    int parça = 0;
};

struct Seçenek {
    const char* uzun = "";            // "--limit"
    char kısa = 0;                    // 'q' for "-q"; 0: none
    const char* değer = nullptr;      // "N", or two words "K METİN" for two values; nullptr: a flag
    const char* yardım = "";          // one sentence, Turkish
    bool tekrar = false;              // may be given more than once (each time its own values)
    std::optional<Sayı> sayı = {};    // the (first) value is a number
    // How a shell completes the value: "column" (a search column), "columnAll"
    // (or Hepsi), "file", "dir", "data" / "backup" (a database file of Veri/
    // or Veri/Yedek/), "command", "shell"; nullptr: not at all.
    const char* tamamla = nullptr;

    int değerSayısı() const;          // 0 for a flag
};

// The plain arguments after the options: named for the help, counted.
struct Bağımsız {
    const char* ad = nullptr;         // "DOSYA.csv"; nullptr: the command takes none
    int enAz = 0;
    int enÇok = 0;                    // -1: any number
    const char* tamamla = nullptr;    // as Seçenek::tamamla
};

struct Komut {
    const char* ad = "";
    const char* özet = "";                    // one line of the short list (≤ ~50 characters)
    std::vector<const char*> kullanım = {};   // synopsis lines after "velnora-cli AD "
    std::vector<Seçenek> seçenekler = {};
    Bağımsız bağımsız = {};
    const char* açıklama = "";                // paragraphs separated by "\n\n"
    std::vector<const char*> örnekler = {};   // whole command lines
};

// What was read: the options given (each occurrence with its values) and
// the plain arguments in order.
class Argümanlar {
public:
    bool var(const QString& uzun) const;
    // The value of an option given once; yoksa when it was not given.
    QString değer(const QString& uzun, const QString& yoksa = {}) const;
    // A number option, already checked against its bounds.
    qint64 sayı(const QString& uzun, qint64 yoksa) const;
    // Every occurrence of a repeating option, each with its values.
    QList<QStringList> hepsi(const QString& uzun) const;
    QStringList bağımsız;

    void ekle(const QString& uzun, const QStringList& değerler) { verilen_.append({uzun, değerler}); }

private:
    QList<std::pair<QString, QStringList>> verilen_;
};

// The outcome of reading: the arguments, or the help asked for, or a
// mistake (a Turkish sentence naming the option).
struct Okuma {
    Argümanlar argümanlar;
    bool yardım = false;
    QString hata;
    int son = 0;   // with durOnda: the index of the first argument not read
};

// Reads args against the options. durOnda: stop at the first plain argument
// (the global options before the command name), leaving it and the rest.
Okuma oku(const std::vector<Seçenek>& seçenekler, const QStringList& args, const Bağımsız& bağımsız,
          bool durOnda = false);

// a's options followed by b's (a command's own and a shared set).
inline std::vector<Seçenek> birlikte(std::vector<Seçenek> a, const std::vector<Seçenek>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The options of the command's help page: its own and -h/--help.
const Seçenek& yardımSeçeneği();

}  // namespace velnora::cli
