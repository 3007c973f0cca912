// SPDX-License-Identifier: GPL-3.0-or-later
// Text tools for scripts: standard input to standard output, UTF-8.

#include "cli/Command.h"
#include "texttools/Syllables.h"
#include "texttools/TextCase.h"
#include "texttools/TextStats.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using namespace velnora::texttools;

// Reads all of standard input at once through a QFile opened on the stdin handle and decodes it as
// UTF-8. If the handle cannot be opened, the text is empty, so the command works on empty input
// instead of failing.
QString girdi() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(in.readAll());
}

// A command that turns the whole input into one output text.
velnora::cli::Handler dönüştürücü(QString (*f)(QStringView)) {
    // The handler captures only the function pointer. It writes f's result as it is, adds no
    // newline, and always exits with 0.
    return [f](velnora::cli::Context& ctx) {
        ctx.out << f(girdi());
        return 0;
    };
}

// These thin wrappers let the case functions be passed to dönüştürücü as plain
// QString(QStringView) function pointers.
QString büyük(QStringView s) { return büyükHarfe(s); }
QString küçük(QStringView s) { return küçükHarfe(s); }

// Reads the input once and counts lines and stanzas once; the word count is taken in whichever
// branch runs. With --json the three numbers go out as an indented object with English keys;
// otherwise they go out as the report text.
int say(velnora::cli::Context& ctx) {
    QString metin = girdi();
    const SatırBölüm sb = satırBölümSay(metin);
    if (ctx.json()) {
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("words"), kelimeSayısı(metin)},
                                             {QStringLiteral("lines"), sb.satır},
                                             {QStringLiteral("stanzas"), sb.bölüm}})
                       .toJson(QJsonDocument::Indented);
        return 0;
    }
    QString rapor = sayımYazısı(kelimeSayısı(metin), LineBölümYazısı(sb));
    // Any CRLF in the report becomes LF, and one newline ends the output.
    ctx.out << rapor.replace(QLatin1String("\r\n"), QLatin1String("\n")) << '\n';
    return 0;
}

// The three filters: no options, no arguments; standard input to standard output.
velnora::cli::Komut süzgeç(const char* ad, const char* özet, const char* açıklama, const char* örnek) {
    // The table leaves seçenekler empty, so these commands declare no options of their own. The
    // usage line only shows that the text comes on standard input.
    return {.ad = ad, .özet = özet, .kullanım = {"< METİN"}, .açıklama = açıklama, .örnekler = {örnek}};
}

}  // namespace

VELNORA_CLI_COMMAND(süzgeç("syllabify", "standart girdiyi hecelere ayırır",
                           "Standart girdideki metnin kelimelerini Türkçe hece kurallarıyla hecelere ayırıp standart "
                           "çıktıya yazar.",
                           "echo \"gönül dağı\" | velnora-cli syllabify"),
                    dönüştürücü(&HeceleMetin));
VELNORA_CLI_COMMAND(süzgeç("upper", "standart girdiyi Türkçe büyük harfe çevirir",
                           "Standart girdiyi Türkçe kurallarla (i → İ, ı → I) büyük harfe çevirip yazar.",
                           "echo istanbul | velnora-cli upper"),
                    dönüştürücü(&büyük));
VELNORA_CLI_COMMAND(süzgeç("lower", "standart girdiyi Türkçe küçük harfe çevirir",
                           "Standart girdiyi Türkçe kurallarla (İ → i, I → ı) küçük harfe çevirip yazar.",
                           "echo IRMAK | velnora-cli lower"),
                    dönüştürücü(&küçük));
// The braced Komut initializer is wrapped in parentheses so the preprocessor does not split it at
// its commas into extra macro arguments. count is the one text command with an option, --json.
VELNORA_CLI_COMMAND((velnora::cli::Komut{
                        .ad = "count",
                        .özet = "kelime, satır ve bölüm sayısını yazar",
                        .kullanım = {"[--json] < METİN"},
                        .seçenekler = {velnora::cli::jsonSeçeneği()},
                        .açıklama = "Standart girdideki kelimeleri, boş olmayan satırları ve bölümleri (boş "
                                    "satırlarla ayrılan kıtaları) sayar.",
                        .örnekler = {"velnora-cli count < şiir.txt"},
                    }),
                    say);
