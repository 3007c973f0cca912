#pragma once
// Reading ahead on a second thread: a producer makes items on a thread of its
// own while the caller uses them, so that parsing a large file overlaps with
// writing it to the database. Items travel in batches through a short queue,
// which bounds the memory held however far the producer could run ahead.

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
            bekle_.notify_all();
        });
    }
    // Stops the producer at its next item and waits for it.
    ~İleriOkuma() {
        {
            std::lock_guard kilit(m_);
            durdu_ = true;
        }
        bekle_.notify_all();
        iş_.join();
    }
    İleriOkuma(const İleriOkuma&) = delete;
    İleriOkuma& operator=(const İleriOkuma&) = delete;

    // The next item in the producer's order; false once it has finished and
    // everything was taken. What the producer wrote before finishing is seen
    // by the caller after this returns false.
    bool al(T& t) {
        if (sıra_ == elde_.size()) {
            std::unique_lock kilit(m_);
            bekle_.wait(kilit, [this] { return !kuyruk_.empty() || bitti_; });
            if (kuyruk_.empty()) return false;
            elde_ = std::move(kuyruk_.front());
            kuyruk_.pop_front();
            sıra_ = 0;
            bekle_.notify_all();
        }
        t = std::move(elde_[sıra_++]);
        return true;
    }

private:
    static constexpr size_t kPartiBoyu = 256;
    static constexpr size_t kEnÇokParti = 8;

    bool ver(T&& t) {
        yeni_.push_back(std::move(t));
        if (yeni_.size() < kPartiBoyu) return true;
        std::unique_lock kilit(m_);
        bekle_.wait(kilit, [this] { return kuyruk_.size() < kEnÇokParti || durdu_; });
        if (durdu_) return false;
        kuyruk_.push_back(std::move(yeni_));
        yeni_ = {};
        bekle_.notify_all();
        return true;
    }

    std::mutex m_;
    std::condition_variable bekle_;
    std::deque<std::vector<T>> kuyruk_;
    bool bitti_ = false;
    bool durdu_ = false;
    std::vector<T> yeni_;    // the producer's batch being filled
    std::vector<T> elde_;    // the caller's batch being used
    size_t sıra_ = 0;
    std::thread iş_;
};

}  // namespace velnora::library
