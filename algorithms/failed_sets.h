// An exact record of vertex sets known not to fit into some number of
// colour classes, for the class-by-class search. Failure is monotone: a set
// that does not fit into c classes fits into none fewer, so each set keeps
// only the most classes it is known to fail with. Open addressing over a table
// that doubles when half full; it starts small, so a question that needs few
// states pays for few. An entry is four bytes (a set of 26 vertices and its
// classes), so that the tables of a hard command stay in a near cache. A bit
// filter in front of the table grows with it, so that it keeps turning away
// most sets never added however many are. Memory is bounded by the states
// added, which the search counts as steps, and by kMostEntries: past that,
// new failures are simply not remembered (never a wrong answer, only a slower
// one).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>

#include "algorithms/search_masks.h"

namespace coloring {

class FailedSets {
 public:
  // Small, so that a question that needs few states pays for few.
  static constexpr size_t kFirstEntries = 1024;
  // A bound on memory: 8 MB, and 4 MB of filter.
  static constexpr size_t kMostEntries = size_t{1} << 21;

  // Whether `set` is known not to fit into `classes` classes. Never for the
  // empty set, which always fits.
  bool Fails(search::VertexSet set, int classes) const {
    if (!MayHold(set)) return false;
    for (size_t i = Home(set);; i = (i + 1) & mask_) {
      const uint32_t entry = table_[i];
      if (entry == 0) return false;
      if ((entry & kSetBits) == set) return static_cast<int>(entry >> kMaxVertices) >= classes;
    }
  }

  void Add(search::VertexSet set, int classes) {
    if (set == 0 || classes < 0 || (set & ~kSetBits) != 0) return;
    classes = std::min(classes, kMostClasses);
    if (table_ == nullptr || 2 * (count_ + 1) > mask_ + 1) {
      if (!Grow()) return;
    }
    const uint32_t entry = set | static_cast<uint32_t>(classes) << kMaxVertices;
    Mark(set);
    for (size_t i = Home(set);; i = (i + 1) & mask_) {
      uint32_t& slot = table_[i];
      if (slot == 0) {
        slot = entry;
        ++count_;
        return;
      }
      if ((slot & kSetBits) == set) {
        if (static_cast<int>(slot >> kMaxVertices) < classes) slot = entry;
        return;
      }
    }
  }

 private:
  static constexpr uint32_t kSetBits = (uint32_t{1} << kMaxVertices) - 1;
  // The classes of an entry take the bits above the set; no question has
  // more classes than vertices.
  static constexpr int kMostClasses = (1 << (32 - kMaxVertices)) - 1;
  static_assert(kMostClasses >= kMaxVertices);
  // The filter's first size, in bits of the set's hash: it grows with the table.
  static constexpr int kFirstFilterBits = 16;
  // Filter bits per table slot: with the table at most half full, about one
  // lookup in thirty of a set never added gets through to the table.
  static constexpr int kFilterShift = 4;

  // Most lookups are of sets never added; a bit filter, smaller than the
  // table, answers those without touching it.
  uint32_t Filter(search::VertexSet set) const {
    return static_cast<uint32_t>((uint64_t{set} * 0xD6E8FEB86659FD93ull) >> (64 - filterBits_));
  }
  bool MayHold(search::VertexSet set) const {
    const uint32_t bit = Filter(set);
    return table_ != nullptr && ((filter_[bit >> 6] >> (bit & 63)) & 1) != 0;
  }
  void Mark(search::VertexSet set) {
    const uint32_t bit = Filter(set);
    filter_[bit >> 6] |= uint64_t{1} << (bit & 63);
  }

  size_t Home(search::VertexSet set) const {
    return static_cast<size_t>((uint64_t{set} * 0x9E3779B97F4A7C15ull) >> 40) & mask_;
  }

  bool Grow() {
    const size_t size = table_ == nullptr ? kFirstEntries : 2 * (mask_ + 1);
    if (size > kMostEntries) return false;
    std::unique_ptr<uint32_t[]> grown(new (std::nothrow) uint32_t[size]());
    if (grown == nullptr) return false;
    const size_t filterSize = std::max(size << kFilterShift, size_t{1} << kFirstFilterBits);
    if (filter_ == nullptr || filterSize > (size_t{1} << filterBits_)) {
      std::unique_ptr<uint64_t[]> filter(new (std::nothrow) uint64_t[filterSize / 64]());
      if (filter == nullptr) return false;
      filter_ = std::move(filter);
      filterBits_ = std::countr_zero(filterSize);
    }
    std::unique_ptr<uint32_t[]> old = std::move(table_);
    const size_t oldSize = old == nullptr ? 0 : mask_ + 1;
    table_ = std::move(grown);
    mask_ = size - 1;
    count_ = 0;
    for (size_t i = 0; i < oldSize; ++i) {
      if (old[i] != 0) Add(old[i] & kSetBits, static_cast<int>(old[i] >> kMaxVertices));
    }
    return true;
  }

  int filterBits_ = kFirstFilterBits;
  std::unique_ptr<uint64_t[]> filter_;  // made with the table
  std::unique_ptr<uint32_t[]> table_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

}  // namespace coloring
