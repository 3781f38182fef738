#pragma once
// The store of candidate cutting patterns: piece counts per kind and the remainder on one bar.
// Holds at most 8192 patterns; when a further one is reserved the store is compacted to its
// 6143 longest-used patterns first. Qt-free, not thread-safe.

#include <cstdint>
#include <span>
#include <vector>

namespace mako68 {

class PatternStore {
public:
    static constexpr int kCapacity = 8192;
    static constexpr int kKeptOnCompaction = 6144;  // slots left after compacting, new one included

    // `effectiveLengths` are L(1..N); they rank the patterns when the store is compacted.
    explicit PatternStore(std::vector<std::int32_t> effectiveLengths);

    int Kinds() const { return kinds_; }
    int Size() const { return size_; }  // K
    std::int64_t Compactions() const { return compactions_; }

    // AddK: reserves the next pattern, all counts 0 and remainder 0, compacting the store first
    // when it is full. Returns the new pattern's index (0-based).
    int AddK();
    // AddK, then the counts of the kinds `which` (0-based) and the remainder; `used` must be the
    // pattern's used length, sum of count x effective length, which compaction then need not add.
    int AddPattern(std::span<const int> which, std::span<const std::int32_t> counts,
                   float remainder, std::int64_t used);

    // The next `count` patterns to be added all have the used length `used`. Returns how many of
    // the first of them the caller may leave out, because compactions would drop them again
    // without moving any other pattern; the store then stands as if they had been added. The
    // caller adds the rest as usual. 0 unless the store has been compacted, no pattern added
    // since is longer than the shortest kept one, and `used` is not longer either.
    std::uint64_t SkipAppends(std::uint64_t count, std::int64_t used);

    // Pieces of kind `kind` (0-based) in pattern `pattern` (0-based).
    std::int32_t& Count(int pattern, int kind) { return counts_[Offset(pattern) + kind]; }
    std::int32_t Count(int pattern, int kind) const { return counts_[Offset(pattern) + kind]; }
    std::span<const std::int32_t> Counts(int pattern) const {
        return {counts_.data() + Offset(pattern), static_cast<std::size_t>(kinds_)};
    }
    float& Remainder(int pattern) { return remainders_[pattern]; }
    float Remainder(int pattern) const { return remainders_[pattern]; }

private:
    std::size_t Offset(int pattern) const {
        return static_cast<std::size_t>(pattern) * static_cast<std::size_t>(kinds_);
    }
    void Compact();
    void UpdateUsedLengths();

    int kinds_;
    std::vector<std::int32_t> lengths_;
    int size_ = 0;
    std::int64_t compactions_ = 0;
    std::vector<std::int32_t> counts_;
    std::vector<float> remainders_;
    // Used length of every pattern (-1 where not yet added up); they move with their patterns,
    // and all below `usedKnown_` are known.
    std::vector<std::int64_t> used_;
    int usedKnown_ = 0;
    std::vector<std::int32_t> scratchCounts_;
    std::vector<float> scratchRemainders_;
};

}  // namespace mako68
