// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The password of lock / unlock. On a terminal it is asked for ("Şifre: " on
// standard error) and typed without echo; otherwise it is the first line of
// standard input (a script's pipe). Never an argument: arguments are visible
// to every user of the machine. The bytes go straight into guarded memory.

#include "cipher/Secret.h"

#include <QTextStream>

#include <optional>

namespace velnora::cli {

// True when standard input is a terminal.
bool girdiUçbirimMi();

// One line: asked for with the prompt on a terminal (echo off), else the next
// line of standard input. Its line end ("\n", "\r\n") is dropped. Nothing
// when guarded memory could not be had.
std::optional<cipher::GizliBaytlar> parolaSatırıOku(QTextStream& err, const QString& istem);

}  // namespace velnora::cli
