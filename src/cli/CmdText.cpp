// Text tools for scripts: standard input to standard output, UTF-8.

#include "cli/Command.h"
#include "texttools/Syllables.h"
#include "texttools/TextCase.h"
#include "texttools/TextStats.h"

#include <QFile>

#include <cstdio>

namespace {

using namespace velnora::texttools;

QString girdi() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(in.readAll());
}

// A command that turns the whole input into one output text.
velnora::cli::Handler dönüştürücü(QString (*f)(QStringView)) {
    return [f](velnora::cli::Context& ctx) {
        ctx.out << f(girdi());
        return 0;
    };
}

QString büyük(QStringView s) { return büyükHarfe(s); }
QString küçük(QStringView s) { return küçükHarfe(s); }

int say(velnora::cli::Context& ctx) {
    QString metin = girdi();
    QString rapor = sayımYazısı(kelimeSayısı(metin), LineBölümYazısı(satırBölümSay(metin)));
    ctx.out << rapor.replace(QLatin1String("\r\n"), QLatin1String("\n")) << '\n';
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("syllabify", "syllabify          standart girdiyi hecelere ayırır", dönüştürücü(&HeceleMetin));
VELNORA_CLI_COMMAND("upper", "upper              standart girdiyi Türkçe büyük harfe çevirir", dönüştürücü(&büyük));
VELNORA_CLI_COMMAND("lower", "lower              standart girdiyi Türkçe küçük harfe çevirir", dönüştürücü(&küçük));
VELNORA_CLI_COMMAND("count", "count              kelime, satır ve bölüm sayısı", say);
