// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Progress.h"

#include <algorithm>

namespace velnora::shell {

QString birimAdı(Birim b) {
    switch (b) {
    case Birim::Şiir: return QStringLiteral("şiir");
    case Birim::Dize: return QStringLiteral("dize");
    case Birim::Biyografi: return QStringLiteral("biyografi");
    case Birim::Bayt: return QStringLiteral("bayt");
    case Birim::Adım: break;
    }
    return {};
}

// The thousand is split equally between stages. Within a stage the fraction done is
// yapılan/toplam, clamped to 0..1. It is 1 once son is set and 0 while toplam is unknown.
int İlerlemeAdımı::binde() const {
    const int aşamalar = std::max(1, aşamaSayısı);
    double pay = 0;
    if (son) pay = 1;
    else if (toplam > 0) pay = double(std::clamp<qint64>(yapılan, 0, toplam)) / double(toplam);
    // Clamping aşama keeps a stray stage number on the bar. Example: stage 1 of 3 with 50 of 200
    // done gives 1000·(1+0.25)/3 = 416.
    return std::clamp(int(1000.0 * (std::clamp(aşama, 0, aşamalar - 1) + pay) / aşamalar), 0, 1000);
}

}  // namespace velnora::shell
