#include "optimizer/CandidateSearch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "optimizer/CandidatePatterns.h"

namespace mako68 {

namespace {

struct Bounds {
    int n, outer, middle;
    bool full;  // every order of every triple
};

Bounds TripleBounds(const PlanModel& m, bool deep) {
    const int n = m.PartKinds;
    return Bounds{n, n >= 3 ? n - 2 : n, n >= 2 ? n - 1 : n, deep || n < 16};
}

bool Heavy(const PlanModel& m, int p, int q, int r) {
    return m.PartTotArea[p] + m.PartTotArea[q] + m.PartTotArea[r] > 0.85 * m.SheetArea;
}

// Computes triple layouts ahead on worker threads, a chunk of jobs at a time, into a ring of
// slots; the enumerating thread takes them in job order. A slot is reused only after its
// chunk was taken. Chunks keep the threads' hand-overs rare.
class TriplePipeline {
public:
    TriplePipeline(const PlanModel& m, std::vector<std::array<int, 3>> jobs, int workers)
        : m_(m), jobs_(std::move(jobs)), slots_(kRing) {
        for (auto& slot : slots_) slot.ready.store(0, std::memory_order_relaxed);
        for (int w = 0; w < workers; ++w) threads_.emplace_back([this] { Work(); });
    }
    ~TriplePipeline() {
        // Waiting workers wake only on a changed value.
        stop_.store(true);
        taken_.store(std::numeric_limits<std::int64_t>::max() / 2);
        taken_.notify_all();
        for (auto& t : threads_) t.join();
    }
    TriplePipeline(const TriplePipeline&) = delete;
    TriplePipeline& operator=(const TriplePipeline&) = delete;

    // The layouts of job t; jobs must be taken in order 0, 1, 2, ... and each released with
    // Done before the next is taken.
    const TripleLayouts& Take(std::int64_t t) {
        const std::int64_t chunk = t / kChunk;
        Slot& slot = slots_[chunk % kRing];
        for (;;) {
            const std::int64_t ready = slot.ready.load(std::memory_order_acquire);
            if (ready == chunk + 1) break;
            slot.ready.wait(ready, std::memory_order_acquire);
        }
        return slot.layouts[t % kChunk];
    }
    // Frees the slot of job t's chunk once its last job is admitted.
    void Done(std::int64_t t) {
        const std::int64_t total = static_cast<std::int64_t>(jobs_.size());
        if ((t + 1) % kChunk != 0 && t + 1 != total) return;
        taken_.store(t / kChunk + 1, std::memory_order_release);
        taken_.notify_all();
    }

private:
    static constexpr std::int64_t kChunk = 32;
    static constexpr std::int64_t kRing = 64;
    struct Slot {
        std::atomic<std::int64_t> ready;  // chunk index + 1 of the layouts held
        std::array<TripleLayouts, kChunk> layouts;
    };

    void Work() {
        const std::int64_t total = static_cast<std::int64_t>(jobs_.size());
        for (;;) {
            const std::int64_t chunk = next_.fetch_add(1);
            if (chunk * kChunk >= total) return;
            for (;;) {  // wait until chunk - kRing is taken
                if (stop_.load()) return;
                const std::int64_t taken = taken_.load(std::memory_order_acquire);
                if (chunk < taken + kRing) break;
                taken_.wait(taken, std::memory_order_acquire);
            }
            Slot& slot = slots_[chunk % kRing];
            const std::int64_t end = std::min(total, (chunk + 1) * kChunk);
            for (std::int64_t t = chunk * kChunk; t < end; ++t) {
                if (stop_.load(std::memory_order_relaxed)) return;
                const auto& [a, b, c] = jobs_[t];
                slot.layouts[t % kChunk] = ComputeTriplePatterns(m_, a, b, c);
            }
            slot.ready.store(chunk + 1, std::memory_order_release);
            slot.ready.notify_all();
        }
    }

    const PlanModel& m_;
    const std::vector<std::array<int, 3>> jobs_;
    std::vector<Slot> slots_;
    std::atomic<std::int64_t> next_{0};   // next chunk to compute
    std::atomic<std::int64_t> taken_{0};  // chunks taken
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

}  // namespace

float SearchPairs(PlanModel& m, const SearchControl& control) {
    float progress = 4.0f;
    if (control.progress) control.progress(progress);
    const int n = m.PartKinds;
    if (n <= 1) return progress;
    const double step = 3.0 / (n * (n - 1) / 2.0);
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const int p = m.RankArea[i];
            const int q = m.RankArea[j];
            if (m.PartTotArea[p] + m.PartTotArea[q] > 0.85 * m.SheetArea) {
                MakePairPatterns(m, p, q);
            }
            progress = static_cast<float>(progress + step);
            if (control.progress) control.progress(progress);
        }
    }
    return progress;
}

bool SearchTriples(PlanModel& m, const SearchControl& control, float startProgress) {
    const Bounds bounds = TripleBounds(m, control.deepSearch);
    // Where the next loop in starts: at the first kind for every order, else past this one.
    const auto after = [&](int i) { return bounds.full ? 1 : i + 1; };

    // The layouts depend only on the part and sheet values, never on the store, so they can be
    // computed ahead; the jobs are listed in the order the loops below admit them.
    std::unique_ptr<TriplePipeline> pipeline;
    const int workers = std::max(control.threads, 1);
    if (workers > 1) {
        std::vector<std::array<int, 3>> jobs;
        for (int i = 1; i <= bounds.outer; ++i) {
            for (int k = after(i); k <= bounds.middle; ++k) {
                for (int l = after(k); l <= bounds.n; ++l) {
                    const int p = m.RankArea[i], q = m.RankArea[k], r = m.RankArea[l];
                    if (Heavy(m, p, q, r)) jobs.push_back({p, q, r});
                }
            }
        }
        if (!jobs.empty()) pipeline = std::make_unique<TriplePipeline>(m, std::move(jobs), workers);
    }

    std::int64_t job = 0;
    const double outer = bounds.outer;
    const double middle = bounds.middle;
    for (int i = 1; i <= bounds.outer; ++i) {
        const int p = m.RankArea[i];
        for (int k = after(i); k <= bounds.middle; ++k) {
            const int q = m.RankArea[k];
            if (control.progress) {
                control.progress(static_cast<float>(startProgress + (i - 1) * 84 / outer +
                                                    k * 84 / (outer * middle)));
            }
            for (int l = after(k); l <= bounds.n; ++l) {
                const int r = m.RankArea[l];
                if (Heavy(m, p, q, r)) {
                    if (pipeline) {
                        AdmitTriplePatterns(m, pipeline->Take(job));
                        pipeline->Done(job);
                    } else {
                        AdmitTriplePatterns(m, ComputeTriplePatterns(m, p, q, r));
                    }
                    ++job;
                }
                if (control.abort != nullptr && control.abort->load(std::memory_order_relaxed)) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace mako68
