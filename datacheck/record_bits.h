// A bit for each record of a file: what a check holds of a big file, one bit a record, set and
// read in the pass over it and afterwards looked through a word (64 records) at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrd::check {

class RecordBits final {
 public:
  RecordBits() = default;
  // Bits 0 to size - 1, all clear.
  explicit RecordBits(size_t size) : size_(size), words_((size + 63) / 64, 0) {}

  size_t size() const { return size_; }
  bool operator[](size_t n) const { return (words_[n >> 6] >> (n & 63)) & 1; }
  void Set(size_t n) { words_[n >> 6] |= uint64_t(1) << (n & 63); }

  // Calls f(n), n rising, for every bit set.
  template <typename F>
  void ForEach(F&& f) const {
    for (size_t w = 0; w < words_.size(); ++w)
      for (uint64_t left = words_[w]; left != 0; left &= left - 1) f(w * 64 + size_t(std::countr_zero(left)));
  }

  // Calls f(n), n rising, for every bit set here and clear in other (of the same size).
  template <typename F>
  void ForEachNotIn(const RecordBits& other, F&& f) const {
    for (size_t w = 0; w < words_.size(); ++w)
      for (uint64_t left = words_[w] & ~other.words_[w]; left != 0; left &= left - 1)
        f(w * 64 + size_t(std::countr_zero(left)));
  }

 private:
  size_t size_ = 0;
  std::vector<uint64_t> words_;
};

}  // namespace vrd::check
