// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SizeText.h"

#include <QLocale>

#include <cmath>

namespace velnora::shell {

QString BoyutYazısı(double bayt) {
    static const QLocale türkçe(QLocale::Turkish, QLocale::Turkey);
    if (std::isnan(bayt)) return QStringLiteral("Overflow");
    if (bayt < 1024) return türkçe.toString(bayt, 'f', 0) + QStringLiteral(" b");

    double v = bayt / 1024;   // kilobytes
    int k = 0;
    while (k <= 23 && !(v < std::pow(10.0, k + 1))) ++k;
    if (k > 23) return QStringLiteral("Out of bounds");

    v /= std::pow(1024.0, k / 3);
    // The number of decimals is 4 minus the integer digits, which keeps four significant digits.
    const int basamak = QString::number(static_cast<qint64>(std::floor(v))).size();
    return türkçe.toString(v, 'f', 4 - basamak) + QLatin1Char(' ') + QLatin1Char("KMGTPEZY"[k / 3]) +
           QLatin1Char('b');
}

}  // namespace velnora::shell
