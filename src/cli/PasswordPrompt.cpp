// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PasswordPrompt.h"

#include <QtGlobal>

#include <iterator>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace velnora::cli {

namespace {

#ifdef Q_OS_WIN

bool birBaytOku(char& c) { return _read(0, &c, 1) == 1; }

// Echo off on the console while the password is typed.
class YankıKapalı {
public:
    YankıKapalı() : h_(GetStdHandle(STD_INPUT_HANDLE)) {
        if (GetConsoleMode(h_, &eski_)) {
            SetConsoleMode(h_, eski_ & ~DWORD(ENABLE_ECHO_INPUT));
            kapalı_ = true;
        }
    }
    ~YankıKapalı() {
        if (kapalı_) SetConsoleMode(h_, eski_);
    }

private:
    HANDLE h_;
    DWORD eski_ = 0;
    bool kapalı_ = false;
};

#else

bool birBaytOku(char& c) {
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n == 1) return true;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

// The terminal's settings before the echo went off: an interrupt while the
// password is typed gives the echo back before the program ends.
struct termios gEski;

extern "C" void yankıyıGeriVerVeBit(int sinyal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &gEski);
    std::signal(sinyal, SIG_DFL);
    std::raise(sinyal);
}

constexpr int kSinyaller[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

class YankıKapalı {
public:
    YankıKapalı() {
        if (tcgetattr(STDIN_FILENO, &gEski) != 0) return;
        struct termios yeni = gEski;
        yeni.c_lflag &= ~tcflag_t(ECHO);
        yeni.c_lflag |= ECHONL;   // the Enter still moves to a new line
        for (size_t i = 0; i < std::size(kSinyaller); ++i)
            eskiİşleyiciler_[i] = std::signal(kSinyaller[i], yankıyıGeriVerVeBit);
        kuruldu_ = true;
        kapalı_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &yeni) == 0;
    }
    ~YankıKapalı() {
        if (kapalı_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &gEski);
        if (kuruldu_)
            for (size_t i = 0; i < std::size(kSinyaller); ++i) std::signal(kSinyaller[i], eskiİşleyiciler_[i]);
    }

private:
    bool kuruldu_ = false;
    bool kapalı_ = false;
    void (*eskiİşleyiciler_[std::size(kSinyaller)])(int) = {};
};

#endif

std::optional<cipher::GizliBaytlar> satırOku() {
    cipher::GizliBaytlar satır;
    char c = 0;
    while (birBaytOku(c) && c != '\n')
        if (!satır.ekle(c)) return std::nullopt;
    if (satır.boy() && satır.görünüm().back() == '\r') satır.kırp(1);
    return satır;
}

}  // namespace

bool girdiUçbirimMi() {
#ifdef Q_OS_WIN
    return _isatty(0);
#else
    return isatty(STDIN_FILENO);
#endif
}

std::optional<cipher::GizliBaytlar> parolaSatırıOku(QTextStream& err, const QString& istem) {
    if (!girdiUçbirimMi()) return satırOku();
    // Echo off first: nothing typed after the prompt shows.
    YankıKapalı yankı;
    err << istem;
    err.flush();
    auto satır = satırOku();
#ifdef Q_OS_WIN
    err << '\n';   // the console does not echo the Enter either
#endif
    return satır;
}

}  // namespace velnora::cli
