// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One window of a kind for the whole run: created on first use, unloaded
// once. A window class derives from TekPencere<itself> and befriends it.
// Unloading hides the window and deletes it later, as it may be running
// one of its own handlers.

namespace velnora::widgets {

template <class T>
class TekPencere {
public:
    static T* örnek() {
        if (!pencere_) pencere_ = new T();
        return pencere_;
    }
    static bool yüklendi() { return pencere_ != nullptr; }
    static void kaldır() {
        if (T* w = pencere_) {
            pencere_ = nullptr;
            w->hide();
            w->deleteLater();
        }
    }

private:
    inline static T* pencere_ = nullptr;
};

}  // namespace velnora::widgets
