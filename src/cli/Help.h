// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help of velnora-cli, written from the commands' tables: the short list,
// a command's page, the manual page (roff), the shell completions and the
// table itself as JSON (for tests and tools that check them against each
// other).

#include "cli/Command.h"

namespace velnora::cli {

// "velnora-cli <ad>" and its synopsis, one line each.
QStringList kullanımSatırları(const Komut& k);
// The usage lines as printed under a mistake, with the pointer to the page.
QString kullanımBildirisi(const Komut& k);
// "Bilinmeyen komut: X" and where the list is, on err; the exit code 2.
int bilinmeyenKomut(QTextStream& err, const QString& ad);
// Every command on one aligned line, the global options, the pointer to help CMD.
QString kısaListe();
// A command's whole page: usage, description, options, examples; 80 columns.
QString yardımSayfası(const Komut& k);
// velnora-cli(1) in roff.
QString kılavuzSayfası(const QString& sürüm);
// "bash" or "zsh"; empty for another shell.
QString tamamlama(const QString& kabuk);
// Every command with its options, as JSON.
QByteArray tabloJson();

}  // namespace velnora::cli
