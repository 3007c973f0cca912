// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExitSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velnora::app {

namespace {

constexpr int kSinyaller[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends; -1 until set up. Written by the handler, so a plain
// int that is set before any handler is installed.
int boru[2] = {-1, -1};

extern "C" void sinyalGeldi(int sinyal) {
    // Only async-signal-safe calls here; errno is the interrupted code's.
    const int eskiHata = errno;
    const char bayt = char(sinyal);
    [[maybe_unused]] const ssize_t yazılan = ::write(boru[1], &bayt, 1);
    errno = eskiHata;
}

}  // namespace

bool kapanışSinyalleriniYakala(QObject* sahibi, std::function<void()> kapat) {
    if (boru[0] < 0 && ::pipe2(boru, O_CLOEXEC | O_NONBLOCK) != 0) {
        boru[0] = boru[1] = -1;
        return false;
    }
    auto* uyandırıcı = new QSocketNotifier(boru[0], QSocketNotifier::Read, sahibi);
    QObject::connect(uyandırıcı, &QSocketNotifier::activated, uyandırıcı, [kapat = std::move(kapat)] {
        char okunan[64];
        while (::read(boru[0], okunan, sizeof okunan) > 0) {
        }
        if (kapat) kapat();
    });
    struct sigaction eylem {};
    eylem.sa_handler = sinyalGeldi;
    sigemptyset(&eylem.sa_mask);
    eylem.sa_flags = SA_RESTART;
    bool hepsi = true;
    for (int s : kSinyaller) hepsi = ::sigaction(s, &eylem, nullptr) == 0 && hepsi;
    return hepsi;
}

}  // namespace velnora::app

#else

namespace velnora::app {

// Windows ends a program through its window messages (closeEvent).
bool kapanışSinyalleriniYakala(QObject*, std::function<void()>) { return false; }

}  // namespace velnora::app

#endif
