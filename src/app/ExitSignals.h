// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's requests to end the program (SIGTERM at desktop shutdown or
// from kill, SIGHUP when the terminal goes, SIGINT from Ctrl+C) end it as
// "Çıkış" does, so nothing typed is lost and no lock is left behind.
//
// A signal handler may do almost nothing, so it only writes the signal's
// number into a pipe; the pipe's read end wakes the event loop, which then
// runs the orderly exit like any other event.

#include <functional>

class QObject;

namespace velnora::app {

// From now on, each of those signals runs `kapat` in the event loop (the
// notifier a child of `sahibi`). False when the pipe or a handler could not
// be set up (the signals then keep their default action).
bool kapanışSinyalleriniYakala(QObject* sahibi, std::function<void()> kapat);

}  // namespace velnora::app
