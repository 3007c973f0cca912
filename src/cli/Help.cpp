// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Help.h"

#include "search/ConditionBuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace velnora::cli {

namespace {

// This is the line width for all wrapped help text; sar breaks before any word that would go past
// it.
constexpr int kGenişlik = 80;
constexpr int kEnGenişSütun = 26;   // an option longer than this puts its help on the next line

// Table fields left unset are null pointers. This turns them into empty strings so callers need no
// null checks.
QString m(const char* s) { return QString::fromUtf8(s ? s : ""); }

// Words of metin on lines of at most kGenişlik, each after girinti spaces;
// the first line after ilkGirinti characters already written.
QString sar(const QString& metin, int girinti, int ilkGirinti) {
    // Greedy wrap: sütun tracks the current column. Trace with kGenişlik 80: at column 78, a
    // three-letter word needs 78 + 1 + 3 = 82 > 80, so the line ends and the word starts a new
    // line at girinti. A word is never broken while the line is empty, so an overlong word stays
    // whole on its own line. Only spaces split words, and the first line gets no indent.
    QString sonuç, satır;
    int sütun = ilkGirinti;
    for (const QString& kelime : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!satır.isEmpty() && sütun + 1 + kelime.size() > kGenişlik) {
            sonuç += satır + QLatin1Char('\n') + QString(girinti, QLatin1Char(' '));
            satır.clear();
            sütun = girinti;
        }
        if (!satır.isEmpty()) {
            satır += QLatin1Char(' ');
            ++sütun;
        }
        satır += kelime;
        sütun += int(kelime.size());
    }
    return sonuç + satır;
}

// Paragraphs ("\n\n" between them), each wrapped after girinti spaces.
QString paragraflar(const QString& metin, int girinti) {
    QStringList çıktı;
    // simplified() folds single newlines and runs of spaces inside a paragraph into one space. sar
    // leaves the first line unindented, so the indent is prepended here.
    for (const QString& p : metin.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        çıktı << QString(girinti, QLatin1Char(' ')) + sar(p.simplified(), girinti, girinti);
    return çıktı.join(QStringLiteral("\n\n"));
}

// "-h, --help" or "    --limit M".
QString seçenekAdı(const Seçenek& s) {
    // Four spaces stand in for "-x, " so long names line up whether or not an option has a short
    // form.
    QString ad = s.kısa ? QStringLiteral("-%1, ").arg(QLatin1Char(s.kısa)) : QStringLiteral("    ");
    ad += m(s.uzun);
    if (s.değer) ad += QLatin1Char(' ') + m(s.değer);
    return ad;
}

// The name column fits the widest name up to kEnGenişSütun; longer names do not widen it. Trace:
// if the widest fitting name, "    --limit M", is 13 characters, girinti = 2 + 13 + 2 = 17 and
// help starts at column 17. A 30-character name goes on its own line, with its help below at
// column 17. If no name fits, girinti is 4.
QString seçenekListesi(const std::vector<Seçenek>& seçenekler) {
    int sütun = 0;
    for (const Seçenek& s : seçenekler)
        if (int(seçenekAdı(s).size()) <= kEnGenişSütun) sütun = std::max(sütun, int(seçenekAdı(s).size()));
    const int girinti = 2 + sütun + 2;
    QString çıktı;
    for (const Seçenek& s : seçenekler) {
        const QString ad = QStringLiteral("  ") + seçenekAdı(s);
        if (ad.size() + 2 > girinti) çıktı += ad + QLatin1Char('\n') + QString(girinti, QLatin1Char(' '));
        else çıktı += ad.leftJustified(girinti);
        çıktı += sar(m(s.yardım), girinti, girinti) + QLatin1Char('\n');
    }
    return çıktı;
}

// Every command's help page and completion also offer -h/--help, which the command tables do not
// list.
std::vector<Seçenek> sayfaSeçenekleri(const Komut& k) {
    std::vector<Seçenek> s = k.seçenekler;
    s.push_back(yardımSeçeneği());
    return s;
}

// The synopsis made from the table, for a command that gives none.
QString kendiliğindenKullanım(const Komut& k) {
    // Each option becomes "[--name VALUE]". The argument gets "..." unless enÇok is 1, and
    // brackets when enAz is 0. Trace: {DOSYA, enAz 0, enÇok 2} gives "[DOSYA...]".
    QStringList parçalar;
    for (const Seçenek& s : k.seçenekler)
        parçalar << QStringLiteral("[%1%2]").arg(m(s.uzun), s.değer ? QLatin1Char(' ') + m(s.değer) : QString());
    if (k.bağımsız.ad) {
        QString b = m(k.bağımsız.ad);
        if (k.bağımsız.enÇok != 1) b += QStringLiteral("...");
        parçalar << (k.bağımsız.enAz == 0 ? QLatin1Char('[') + b + QLatin1Char(']') : b);
    }
    return parçalar.join(QLatin1Char(' '));
}

// Returns the names in registry order, for the completion scripts.
QStringList komutAdları() {
    QStringList adlar;
    for (const KayıtlıKomut& k : registry()) adlar << m(k.komut.ad);
    return adlar;
}

// roff: a backslash is written as \e, every "-" as \- (the texts' hyphens
// are options' and file names' minus signs), and a line may not start with
// a control character.
QString roff(QString s) {
    // Backslashes are escaped before minus signs, because the second replace adds backslashes of
    // its own that must stay single. A leading "." or "'" would be read as a roff request, so the
    // zero-width \& goes in front of it.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (s.startsWith(QLatin1Char('.')) || s.startsWith(QLatin1Char('\''))) s.prepend(QStringLiteral("\\&"));
    return s;
}

// Writes one tagged paragraph per option: the bold name, with its short form if any, then the
// italic value, then the help text.
QString roffSeçenekler(const std::vector<Seçenek>& seçenekler) {
    QString r;
    for (const Seçenek& s : seçenekler) {
        r += QStringLiteral(".TP\n");
        if (s.kısa) r += QStringLiteral("\\fB\\-%1\\fR, ").arg(QLatin1Char(s.kısa));
        r += QStringLiteral("\\fB%1\\fR").arg(roff(m(s.uzun)));
        if (s.değer) r += QStringLiteral(" \\fI%1\\fR").arg(roff(m(s.değer)));
        r += QLatin1Char('\n') + roff(m(s.yardım)) + QLatin1Char('\n');
    }
    return r;
}

// Each paragraph comes out on one line, and the paragraphs are joined by .PP. A final newline
// ensures the next request starts on a new line.
QString roffParagraflar(const QString& metin) {
    QStringList p;
    for (const QString& s : metin.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) p << roff(s.simplified());
    return p.join(QStringLiteral("\n.PP\n")) + QLatin1Char('\n');
}

// The shell code that completes an option's value or an argument (Seçenek::tamamla).
QString bashDeğer(const char* tür) {
    // Turns a completion kind into a call of the helper functions defined at the top of the bash
    // script. An unknown or null kind gives ":", which does nothing. The "command" kind refers to
    // the $komutlar variable set in _velnora_cli.
    const QString t = m(tür), sütunlar = search::aramaSütunları().join(QLatin1Char(' '));
    if (t == QLatin1String("column")) return QStringLiteral("_velnora_cli_kelimeler '%1'").arg(sütunlar);
    if (t == QLatin1String("columnAll")) return QStringLiteral("_velnora_cli_kelimeler '%1 Hepsi'").arg(sütunlar);
    if (t == QLatin1String("file")) return QStringLiteral("_velnora_cli_dosyalar");
    if (t == QLatin1String("dir")) return QStringLiteral("_velnora_cli_dosyalar -d");
    if (t == QLatin1String("data")) return QStringLiteral("_velnora_cli_mdb Veri/");
    if (t == QLatin1String("backup")) return QStringLiteral("_velnora_cli_mdb Veri/Yedek/");
    if (t == QLatin1String("command")) return QStringLiteral("_velnora_cli_kelimeler \"$komutlar\"");
    if (t == QLatin1String("shell")) return QStringLiteral("_velnora_cli_kelimeler 'bash zsh'");
    return QStringLiteral(":");
}
// This is the zsh counterpart: each kind becomes an _arguments action, with word lists in
// parentheses. Command names are written out in full here, and an unknown kind gives a single
// space.
QString zshDeğer(const char* tür) {
    const QString t = m(tür), sütunlar = search::aramaSütunları().join(QLatin1Char(' '));
    if (t == QLatin1String("column")) return QStringLiteral("(%1)").arg(sütunlar);
    if (t == QLatin1String("columnAll")) return QStringLiteral("(%1 Hepsi)").arg(sütunlar);
    if (t == QLatin1String("file")) return QStringLiteral("_files");
    if (t == QLatin1String("dir")) return QStringLiteral("_files -/");
    if (t == QLatin1String("data")) return QStringLiteral("_velnora_cli_mdb Veri/");
    if (t == QLatin1String("backup")) return QStringLiteral("_velnora_cli_mdb Veri/Yedek/");
    if (t == QLatin1String("command")) return QStringLiteral("(%1)").arg(komutAdları().join(QLatin1Char(' ')));
    if (t == QLatin1String("shell")) return QStringLiteral("(bash zsh)");
    return QStringLiteral(" ");
}
// zsh's _arguments: brackets, colons and quotes in a help text are taken literally.
QString zshYardım(QString y) {
    // The spec sits inside single quotes, so each quote becomes '\'' first. Brackets and colons
    // are then escaped because _arguments reads them as syntax.
    y.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    y.replace(QLatin1Char('['), QStringLiteral("\\[")).replace(QLatin1Char(']'), QStringLiteral("\\]"));
    return y.replace(QLatin1Char(':'), QStringLiteral("\\:"));
}
// One option as _arguments takes it: '--limit[help]:M: ', '(-h --help)'{-h,--help}'[help]'.
QString zshSeçenek(const Seçenek& s) {
    // A repeating option's spec starts with "*". A short name replaces that start with an
    // exclusion group and a brace pair, so both forms complete as one option. It also clears ad so
    // the long name is not written twice.
    QString özellik = s.tekrar ? QStringLiteral("'*") : QStringLiteral("'");
    QString ad = m(s.uzun);
    if (s.kısa) {
        const QString kısa = QStringLiteral("-%1").arg(QLatin1Char(s.kısa));
        özellik = QStringLiteral("'(%1 %2)'{%1,%2}'").arg(kısa, ad);
        ad.clear();
    }
    özellik += ad + QLatin1Char('[') + zshYardım(m(s.yardım)) + QLatin1Char(']');
    // Each word of the value name becomes one ":message:action" pair, and only the first pair gets
    // the completion action. Trace: --words with value "K METİN" gives ":K:<action for its
    // kind>:METİN: ".
    const QStringList değerler = m(s.değer).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < değerler.size(); ++i)
        özellik += QLatin1Char(':') + zshYardım(değerler[i]) + QLatin1Char(':') +
                   (i == 0 ? zshDeğer(s.tamamla) : QStringLiteral(" "));
    return özellik + QLatin1Char('\'');
}

// The fixed script carries two placeholders: %1 gets the command names here, and %2 is filled by
// the second arg call. The function scans the words before the cursor for the command and any
// --home value. Until a command is seen, it completes global options or command names; after that,
// it switches on the command.
QString bashBetiği() {
    QString z = QStringLiteral(
        "# bash completion for velnora-cli (written by velnora-cli completion bash)\n"
        "_velnora_cli_kelimeler() {\n"
        "    local IFS=$' \\t\\n'\n"
        "    mapfile -t COMPREPLY < <(compgen -W \"$1\" -- \"$cur\")\n"
        "}\n"
        "_velnora_cli_dosyalar() {\n"
        "    local IFS=$'\\n'\n"
        "    compopt -o filenames 2>/dev/null\n"
        "    mapfile -t COMPREPLY < <(compgen ${1:--f} -- \"$cur\")\n"
        "}\n"
        "# The database files of Veri/ or Veri/Yedek/ as velnora-cli files lists them.\n"
        "_velnora_cli_mdb() {\n"
        "    local satir bolum= ad\n"
        "    local -a ev=()\n"
        "    [[ -n $home ]] && ev=(--home \"$home\")\n"
        "    COMPREPLY=()\n"
        "    while IFS= read -r satir; do\n"
        "        if [[ $satir == \"  \"* ]]; then\n"
        "            ad=${satir#  }; ad=${ad%%$'\\t'*}\n"
        "            [[ $bolum == \"$1\" && $ad == \"$cur\"* ]] && COMPREPLY+=(\"$ad\")\n"
        "        else\n"
        "            bolum=$satir\n"
        "        fi\n"
        "    done < <(\"${COMP_WORDS[0]}\" \"${ev[@]}\" files 2>/dev/null)\n"
        "}\n"
        "_velnora_cli() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    local komutlar='%1'\n"
        "    local i w komut= home= secenekler=\n"
        "    COMPREPLY=()\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        w=${COMP_WORDS[i]}\n"
        "        [[ -n $komut ]] && break\n"
        "        case $w in\n"
        "            --home)\n"
        "                # bash splits --home=DIR at the =.\n"
        "                if [[ ${COMP_WORDS[i+1]} == = ]]; then ((i++)); fi\n"
        "                home=${COMP_WORDS[i+1]}; ((i++)) ;;\n"
        "            --home=*) home=${w#--home=} ;;\n"
        "            -*) ;;\n"
        "            *) komut=$w ;;\n"
        "        esac\n"
        "    done\n"
        "    home=${home/#\\~/$HOME}\n"
        "    if [[ -z $komut ]]; then\n"
        "        case $prev in\n"
        "            --home) _velnora_cli_dosyalar -d; return 0 ;;\n"
        "        esac\n"
        "        if [[ $cur == -* ]]; then _velnora_cli_kelimeler '%2'; else _velnora_cli_kelimeler \"$komutlar\"; fi\n"
        "        return 0\n"
        "    fi\n"
        "    case $komut in\n")
            .arg(komutAdları().join(QLatin1Char(' ')));
    // The global option names plus --help go into %2, the list offered for a dash word before any
    // command.
    QStringList genel;
    for (const Seçenek& s : genelSeçenekler()) genel << m(s.uzun);
    z = z.arg(genel.join(QLatin1Char(' ')) + QStringLiteral(" --help"));
    // For each command the script gets its option names for a dash word, and a $prev case for each
    // option that takes values. If the command takes an argument, it also gets argument completion
    // for a word that does not start with a dash.
    for (const KayıtlıKomut& kk : registry()) {
        const Komut& k = kk.komut;
        QStringList adlar;
        QString değerli;
        for (const Seçenek& s : sayfaSeçenekleri(k)) {
            adlar << m(s.uzun);
            if (s.değerSayısı() > 0)
                değerli += QStringLiteral("                %1) %2; return 0 ;;\n").arg(m(s.uzun), bashDeğer(s.tamamla));
        }
        z += QStringLiteral("        %1)\n            secenekler='%2'\n").arg(m(k.ad), adlar.join(QLatin1Char(' ')));
        if (!değerli.isEmpty()) z += QStringLiteral("            case $prev in\n%1            esac\n").arg(değerli);
        if (k.bağımsız.ad)
            z += QStringLiteral("            if [[ $cur != -* ]]; then %1; return 0; fi\n").arg(bashDeğer(k.bağımsız.tamamla));
        z += QStringLiteral("            ;;\n");
    }
    // A command branch that did not return falls through to option-name completion when the word
    // starts with a dash.
    z += QStringLiteral(
        "    esac\n"
        "    [[ $cur == -* ]] && _velnora_cli_kelimeler \"$secenekler\"\n"
        "    return 0\n"
        "}\n"
        "complete -F _velnora_cli velnora-cli\n");
    return z;
}

// The top-level _arguments takes the global options, help, the command word (state komut) and the
// rest (state arg). The --home value from opt_args reaches _velnora_cli_mdb through velnora_ev.
QString zshBetiği() {
    QString z = QStringLiteral(
        "#compdef velnora-cli\n"
        "# zsh completion for velnora-cli (written by velnora-cli completion zsh)\n"
        "\n"
        "# The database files of Veri/ or Veri/Yedek/ (the last argument) as velnora-cli files\n"
        "# lists them; _arguments puts its compadd options before it.\n"
        "_velnora_cli_mdb() {\n"
        "  local satir bolum= klasor=${@[-1]}; local -a adlar ev\n"
        "  [[ -n $velnora_ev ]] && ev=(--home ${(Q)velnora_ev})\n"
        "  for satir in ${(f)\"$(velnora-cli $ev files 2>/dev/null)\"}; do\n"
        "    if [[ $satir == '  '* ]]; then\n"
        "      [[ $bolum == $klasor ]] && adlar+=(${${satir#  }%%$'\\t'*})\n"
        "    else\n"
        "      bolum=$satir\n"
        "    fi\n"
        "  done\n"
        "  compadd \"${@[1,-2]}\" -a adlar\n"
        "}\n"
        "\n"
        "_velnora-cli() {\n"
        "  local curcontext=$curcontext state line ret=1 velnora_ev\n"
        "  typeset -A opt_args\n"
        "  _arguments -C \\\n");
    for (const Seçenek& s : genelSeçenekler()) z += QStringLiteral("    %1 \\\n").arg(zshSeçenek(s));
    z += QStringLiteral("    %1 \\\n    '1:komut:->komut' \\\n    '*::arg:->arg' && ret=0\n")
             .arg(zshSeçenek(yardımSeçeneği()));
    z += QStringLiteral("  velnora_ev=${opt_args[--home]}\n  case $state in\n    komut)\n      local -a komutlar=(\n");
    // Each command's description comes from its summary, escaped for the spec.
    for (const KayıtlıKomut& kk : registry())
        z += QStringLiteral("        '%1:%2'\n").arg(m(kk.komut.ad), zshYardım(kk.komut.özet));
    z += QStringLiteral("      )\n      _describe -t commands komut komutlar && ret=0\n      ;;\n"
                        "    arg)\n      case $line[1] in\n");
    // The arg state switches on the command word and runs a nested _arguments with the command's
    // options, help included. Its argument spec gets "*" when enÇok is not 1.
    for (const KayıtlıKomut& kk : registry()) {
        const Komut& k = kk.komut;
        z += QStringLiteral("        %1)\n          _arguments \\\n").arg(m(k.ad));
        for (const Seçenek& s : sayfaSeçenekleri(k)) z += QStringLiteral("            %1 \\\n").arg(zshSeçenek(s));
        if (k.bağımsız.ad)
            z += QStringLiteral("            '%1:%2:%3' \\\n")
                     .arg(k.bağımsız.enÇok == 1 ? QString() : QStringLiteral("*"), zshYardım(k.bağımsız.ad),
                          zshDeğer(k.bağımsız.tamamla));
        z += QStringLiteral("            && ret=0\n          ;;\n");
    }
    z += QStringLiteral("      esac\n      ;;\n  esac\n  return ret\n}\n\n_velnora-cli \"$@\"\n");
    return z;
}

}  // namespace

// Uses the table's synopsis lines, or one line built from its options when it gives none. Trimming
// drops the trailing space left by an empty synopsis.
QStringList kullanımSatırları(const Komut& k) {
    QStringList satırlar;
    const QString baş = QStringLiteral("velnora-cli ") + m(k.ad);
    if (k.kullanım.empty()) satırlar << (baş + QLatin1Char(' ') + kendiliğindenKullanım(k)).trimmed();
    for (const char* s : k.kullanım) satırlar << (baş + QLatin1Char(' ') + m(s)).trimmed();
    return satırlar;
}

// "Kullanım: " is ten characters and continuation lines are indented ten spaces, so ilkGirinti is
// 10. Wrapped parts of a long line start at column 14, four columns deeper. yardımSayfası cuts off
// the closing hint line.
QString kullanımBildirisi(const Komut& k) {
    QString çıktı;
    const QStringList satırlar = kullanımSatırları(k);
    for (qsizetype i = 0; i < satırlar.size(); ++i)
        çıktı += (i == 0 ? QStringLiteral("Kullanım: ") : QStringLiteral("          ")) + sar(satırlar[i], 14, 10) +
                 QLatin1Char('\n');
    return çıktı + QStringLiteral("Ayrıntı için: velnora-cli help ") + m(k.ad) + QLatin1Char('\n');
}

// Returns exit code 2, the code the manual page gives for a wrong command or wrong options.
int bilinmeyenKomut(QTextStream& err, const QString& ad) {
    err << "Bilinmeyen komut: " << ad << "\nKomutların listesi için: velnora-cli help\n";
    return 2;
}

// Names are padded to the longest name plus two, so summaries start at column sütun + 4 and wrap
// back to it. Trace: a longest name of 12 characters puts every summary at column 16.
QString kısaListe() {
    QString çıktı = QStringLiteral("Kullanım: velnora-cli [GENEL SEÇENEKLER] KOMUT [SEÇENEKLER]\n"
                                   "              [BAĞIMSIZ DEĞİŞKENLER]\n\n"
                                   "Velnora şiir kütüphanesi için komut satırı aracı.\n\nKomutlar:\n");
    int sütun = 0;
    for (const KayıtlıKomut& k : registry()) sütun = std::max(sütun, int(m(k.komut.ad).size()));
    for (const KayıtlıKomut& k : registry())
        çıktı += QStringLiteral("  ") + m(k.komut.ad).leftJustified(sütun + 2) +
                 sar(m(k.komut.özet), sütun + 4, sütun + 4) + QLatin1Char('\n');
    std::vector<Seçenek> genel = genelSeçenekler();
    genel.push_back(yardımSeçeneği());
    çıktı += QStringLiteral("\nGenel seçenekler:\n") + seçenekListesi(genel);
    return çıktı + QStringLiteral("\nBir komutun ayrıntısı için: velnora-cli help KOMUT\n");
}

// The hint is always present, because kullanımBildirisi ends with it. lastIndexOf finds that final
// copy even if a usage line contains the same words.
QString yardımSayfası(const Komut& k) {
    QString çıktı = kullanımBildirisi(k);
    çıktı.truncate(çıktı.lastIndexOf(QStringLiteral("Ayrıntı için:")));
    çıktı += QLatin1Char('\n') + paragraflar(m(k.açıklama), 2) + QStringLiteral("\n\nSeçenekler:\n") +
             seçenekListesi(sayfaSeçenekleri(k));
    if (!k.örnekler.empty()) {
        çıktı += QStringLiteral("\nÖrnekler:\n");
        for (const char* ö : k.örnekler) çıktı += QStringLiteral("  ") + m(ö) + QLatin1Char('\n');
    }
    return çıktı;
}

// Builds the man page in roff, with the version escaped like any other text. Commands appear in
// registry order. Each has its usage lines separated by .br, its description paragraphs, its own
// options and its examples; -h/--help appears only once, under the global options.
QString kılavuzSayfası(const QString& sürüm) {
    QString r = QStringLiteral(".TH VELNORA\\-CLI 1 \"\" \"velnora\\-cli %1\" \"Velnora\"\n").arg(roff(sürüm));
    r += QStringLiteral(".SH AD\nvelnora\\-cli \\- Velnora şiir kütüphanesinin komut satırı aracı\n"
                        ".SH KULLANIM\n.B velnora\\-cli\n[\\fIGENEL SEÇENEKLER\\fR] \\fIKOMUT\\fR [\\fISEÇENEKLER\\fR] "
                        "[\\fIBAĞIMSIZ DEĞİŞKENLER\\fR]\n"
                        ".SH AÇIKLAMA\n\\fBvelnora\\-cli\\fR, Velnora'nın pencere programının kullandığı şiir "
                        "kütüphanesini pencere açmadan işler: şiir aktarır ve dışa verir, arar, dize veritabanı kurar, "
                        "şiir yazar, veritabanı dosyalarını yedekler ve denetler. Komutlar betiklerde kullanılmak "
                        "için yazılmıştır: sonuçlar standart çıktıya, iletiler standart hataya gider; birçok komut "
                        "\\fB\\-\\-json\\fR ile sonucunu JSON olarak yazar.\n.PP\n"
                        "Seçenekler \\fB\\-\\-ad değer\\fR ya da \\fB\\-\\-ad=değer\\fR biçiminde verilir; "
                        "\\fB\\-\\-\\fR seçeneklerin sonunu bildirir. Dosya adı yerine \\fB\\-\\fR standart girdi "
                        "demektir. \\fB\\-h\\fR ya da \\fB\\-\\-help\\fR her yerde komutun yardımını gösterir.\n");
    std::vector<Seçenek> genel = genelSeçenekler();
    genel.push_back(yardımSeçeneği());
    r += QStringLiteral(".SH GENEL SEÇENEKLER\n") + roffSeçenekler(genel);
    r += QStringLiteral(".SH KOMUTLAR\n");
    for (const KayıtlıKomut& kk : registry()) {
        const Komut& k = kk.komut;
        r += QStringLiteral(".SS %1\n%2\n.PP\n").arg(roff(m(k.ad)), roff(m(k.özet)));
        QStringList kullanım;
        for (const QString& satır : kullanımSatırları(k)) kullanım << roff(satır);
        r += kullanım.join(QStringLiteral("\n.br\n"));
        r += QStringLiteral("\n.PP\n") + roffParagraflar(m(k.açıklama));
        if (!k.seçenekler.empty()) r += roffSeçenekler(k.seçenekler);
        if (!k.örnekler.empty()) {
            // Examples go into a .nf block so each stays on its own unfilled line.
            r += QStringLiteral(".PP\nÖrnekler:\n.RS\n.nf\n");
            for (const char* ö : k.örnekler) r += roff(m(ö)) + QLatin1Char('\n');
            r += QStringLiteral(".fi\n.RE\n");
        }
    }
    r += QStringLiteral(".SH ÇIKIŞ DURUMU\n.TP\n0\nİş tamamlandı.\n.TP\n1\nİş yapılamadı ya da yarım kaldı; "
                        "nedeni standart hatada yazılıdır.\n.TP\n2\nKomut ya da seçenekler yanlış verildi; "
                        "hiçbir şey yapılmadı.\n"
                        ".SH ORTAM\n.TP\n.B VELNORA_HOME\n\\fB\\-\\-home\\fR verilmediğinde veri klasörü; o da yoksa "
                        "\\fI~/.local/share/Velnora\\fR (program yazılabilir bir klasörden çalıştırılıyorsa kendi "
                        "klasörü).\n"
                        ".SH DOSYALAR\n.TP\n.I Veri/ŞiirŞiir.mdb\nŞiir kütüphanesi.\n.TP\n.I Veri/ŞairŞiir.mdb\n"
                        "Şairlerin biyografileri.\n.TP\n.I Veri/Yedek/\nYedekler.\n"
                        ".SH AYRICA BAKINIZ\n.BR velnora (1)\n");
    return r;
}

// Any shell other than bash or zsh gives an empty string.
QString tamamlama(const QString& kabuk) {
    if (kabuk == QLatin1String("bash")) return bashBetiği();
    if (kabuk == QLatin1String("zsh")) return zshBetiği();
    return {};
}

// Writes the same command tables as JSON. The short, value and number keys appear only when set.
// arguments is always present, with an empty name for a command that takes none.
QByteArray tabloJson() {
    auto seçenekler = [](const std::vector<Seçenek>& liste) {
        QJsonArray a;
        for (const Seçenek& s : liste) {
            QJsonObject o{{QStringLiteral("name"), m(s.uzun)},
                          {QStringLiteral("values"), s.değerSayısı()},
                          {QStringLiteral("help"), m(s.yardım)},
                          {QStringLiteral("repeats"), s.tekrar}};
            if (s.kısa) o.insert(QStringLiteral("short"), QStringLiteral("-%1").arg(QLatin1Char(s.kısa)));
            if (s.değer) o.insert(QStringLiteral("value"), m(s.değer));
            // The numeric range goes out as [min, max].
            if (s.sayı) o.insert(QStringLiteral("number"), QJsonArray{s.sayı->enAz, s.sayı->enÇok});
            a.append(o);
        }
        return a;
    };
    QJsonArray komutlar;
    for (const KayıtlıKomut& kk : registry()) {
        const Komut& k = kk.komut;
        komutlar.append(QJsonObject{{QStringLiteral("name"), m(k.ad)},
                                    {QStringLiteral("summary"), m(k.özet)},
                                    {QStringLiteral("usage"), QJsonArray::fromStringList(kullanımSatırları(k))},
                                    {QStringLiteral("options"), seçenekler(k.seçenekler)},
                                    {QStringLiteral("arguments"),
                                     QJsonObject{{QStringLiteral("name"), m(k.bağımsız.ad)},
                                                 {QStringLiteral("min"), k.bağımsız.enAz},
                                                 {QStringLiteral("max"), k.bağımsız.enÇok}}}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("global"), seçenekler(genelSeçenekler())},
                                     {QStringLiteral("commands"), komutlar}})
        .toJson(QJsonDocument::Indented);
}

}  // namespace velnora::cli
