// velnora-cli: the Velnora core without a window, for scripts and bulk work.

#include "cli/Command.h"
#include "shell/DataPaths.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace velnora::cli {

std::vector<Command>& registry() {
    static std::vector<Command> r;
    return r;
}

bool takeOption(QStringList& args, const QString& flag, QString& value) {
    int i = int(args.indexOf(flag));
    if (i < 0 || i + 1 >= args.size()) return false;
    value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool takeFlag(QStringList& args, const QString& flag) {
    return args.removeAll(flag) > 0;
}

}  // namespace velnora::cli

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = app.arguments().mid(1);
    QString home;
    if (!velnora::cli::takeOption(args, QStringLiteral("--home"), home))
        home = velnora::shell::anaKlasör();
    velnora::shell::anaKlasörüBelirle(home);   // every command's Veri/ paths follow --home

    auto& commands = velnora::cli::registry();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return qstrcmp(a.name, b.name) < 0; });
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        out << "Kullanım: velnora-cli [--home KLASÖR] KOMUT [SEÇENEKLER]\n\nKomutlar:\n";
        for (const auto& c : commands) out << "  " << c.usage << '\n';
        return args.isEmpty() ? 1 : 0;
    }
    QString name = args.takeFirst();
    for (const auto& c : commands) {
        if (name == QLatin1String(c.name)) {
            velnora::cli::Context ctx{home, args, out, err};
            int rc = c.run(ctx);
            out.flush();
            err.flush();
            return rc;
        }
    }
    err << "Bilinmeyen komut: " << name << "\n";
    return 2;
}
