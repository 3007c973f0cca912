// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading ahead on a second thread: a producer makes items on a thread of its
// own while the caller uses them, so that parsing a large file overlaps with
// writing it to the database. Items travel in batches through a short queue,
// which bounds the memory held however far the producer could run ahead, and
// used batches go back to the producer to be emptied there: memory is freed
// by the thread that took it, so the two threads do not contend for the
// allocator.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velnora::library {

template <typename T>
class İleriOkuma {
public:
    // Starts üret(ver) on its own thread. üret hands each item to ver(T&&),
    // and returns when it has no more or when ver returns false (the caller
    // no longer wants any).
    template <typename Üretici>
    explicit İleriOkuma(Üretici üret) {
        iş_ = std::thread([this, üret = std::move(üret)]() mutable {
            üret([this](T&& t) { return ver(std::move(t)); });
            std::lock_guard kilit(m_);
            if (!yeni_.empty()) kuyruk_.push_back(std::move(yeni_));
            bitti_ = true;
            veriVar_.notify_one();
        });
    }
    // Stops the producer at its next item and waits for it.
    ~İleriOkuma() {
        {
            std::lock_guard kilit(m_);
            durdu_ = true;
        }
        yerVar_.notify_one();
        iş_.join();
    }
    İleriOkuma(const İleriOkuma&) = delete;
    İleriOkuma& operator=(const İleriOkuma&) = delete;

    // The next item in the producer's order, valid until the next call;
    // null once the producer has finished and everything was taken. What the
    // producer wrote before finishing is seen by the caller after a null.
    T* al() {
        if (sıra_ == elde_.size()) {
            std::unique_lock kilit(m_);
            if (!elde_.empty()) kullanılmış_.push_back(std::move(elde_));
            veriVar_.wait(kilit, [this] { return !kuyruk_.empty() || bitti_; });
            elde_.clear();
            sıra_ = 0;
            if (kuyruk_.empty()) return nullptr;
            elde_ = std::move(kuyruk_.front());
            kuyruk_.pop_front();
            yerVar_.notify_one();
        }
        return &elde_[sıra_++];
    }

private:
    static constexpr size_t kPartiBoyu = 256;
    static constexpr size_t kEnÇokParti = 8;

    bool ver(T&& t) {
        yeni_.push_back(std::move(t));
        if (yeni_.size() < kPartiBoyu) return true;
        std::vector<std::vector<T>> boşaltılacak;
        {
            std::unique_lock kilit(m_);
            yerVar_.wait(kilit, [this] { return kuyruk_.size() < kEnÇokParti || durdu_; });
            if (durdu_) return false;
            kuyruk_.push_back(std::move(yeni_));
            boşaltılacak.swap(kullanılmış_);
        }
        veriVar_.notify_one();
        yeni_ = {};
        for (std::vector<T>& p : boşaltılacak) {
            p.clear();   // the items die on the thread that made them
            if (yeni_.capacity() == 0) yeni_ = std::move(p);
        }
        return true;
    }

    std::mutex m_;
    std::condition_variable veriVar_;   // the caller waits for a batch
    std::condition_variable yerVar_;    // the producer waits for room
    std::deque<std::vector<T>> kuyruk_;
    std::vector<std::vector<T>> kullanılmış_;   // batches the caller is done with
    bool bitti_ = false;
    bool durdu_ = false;
    std::vector<T> yeni_;    // the producer's batch being filled
    std::vector<T> elde_;    // the caller's batch being used
    size_t sıra_ = 0;
    std::thread iş_;
};

}  // namespace velnora::library
