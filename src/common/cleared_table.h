// Large fixed tables kept out of their owner, in one block of memory that comes cleared from the
// system (calloc): a table's pages are touched only where a run uses it, so a run that needs a few
// elements of a large table does not pay for clearing and mapping all of it. The tables index as
// FixedTable does (from 1, every index checked) and start with every element 0.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "common/fixed_table.h"

namespace pave {

// One block of cleared memory shared out to the tables of its owner, each its own span.
class ClearedBlock {
 public:
  explicit ClearedBlock(std::size_t bytes) : base_(static_cast<char*>(std::calloc(bytes, 1))), size_(bytes) {
    if (!base_) throw std::bad_alloc();
  }
  ~ClearedBlock() { std::free(base_); }
  ClearedBlock(const ClearedBlock&) = delete;
  ClearedBlock& operator=(const ClearedBlock&) = delete;

  // `count` elements of type T, all 0, at T's alignment. Throws when the block has no room for them:
  // the owner's block is sized for all of its tables.
  template <typename T>
  T* Take(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_arithmetic_v<T>, "a table of numbers");
    const std::size_t at = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
    if (at > size_ || count > (size_ - at) / sizeof(T)) throw std::logic_error("cleared block too small for its tables");
    used_ = at + count * sizeof(T);
    return reinterpret_cast<T*>(base_ + at);
  }

 private:
  char* base_;
  std::size_t size_;
  std::size_t used_ = 0;
};

// A table (0..B1, 0..B2, ...) whose elements live in a ClearedBlock; indexed as FixedTable.
template <typename T, int... Bounds>
class ClearedTable {
  using Indexing = FixedTable<T, Bounds...>;

 public:
  static constexpr int kRank = Indexing::kRank;
  static constexpr std::size_t kSize = Indexing::kSize;
  static constexpr std::size_t kBytes = kSize * sizeof(T) + alignof(T);  // room it takes in a block, at most

  explicit ClearedTable(ClearedBlock& block) : v_(block.Take<T>(kSize)) {}
  ClearedTable(const ClearedTable&) = delete;
  ClearedTable& operator=(const ClearedTable&) = delete;

  template <typename... I>
    requires(sizeof...(I) == kRank)
  T& operator()(I... i) {
    return v_[Indexing::Offset({static_cast<long>(i)...})];
  }
  template <typename... I>
    requires(sizeof...(I) == kRank)
  const T& operator()(I... i) const {
    return v_[Indexing::Offset({static_cast<long>(i)...})];
  }

  T* data() { return v_; }
  const T* data() const { return v_; }

 private:
  T* v_;
};

}  // namespace pave
