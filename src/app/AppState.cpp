/*
 * Hands out the one ProgramDurumu, built on first call and kept.
 */
#include "app/AppState.h"

namespace velnora::app {

ProgramDurumu& durum() {
    static ProgramDurumu d;
    return d;
}

}  // namespace velnora::app
