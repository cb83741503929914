#pragma once
// record_table: a fixed number of records, of which only the written ones
// take memory. The records are held a block of `BlockRecords` at a time; a
// block is made, as copies of the table's blank record, when one of its
// records is first reached for writing, and a block never made reads as the
// blank record. So a fresh table holds no records at all, however large its
// capacity, and costs nothing until it is used.
//
// - Reading (the const `operator[]`, iterating, comparing, copying) never
//   makes a block; the non-const `operator[]` makes the record's block.
// - A record once made stays where it is until the table is destroyed,
//   moved from or given a table of another size: a reference to it stays
//   valid across writes, resets (`update_all`, `fill`), `shift_down` and
//   assignments from a table of the same size. A const reference taken to a
//   record not yet made is the blank record's: to follow a record that is
//   about to be written, take the reference from the non-const table.
// - `update_all` applies one change to every record, made or not, by
//   changing the blank record as well, so a reset makes nothing either.
#include <algorithm>
#include <cassert>
#include <compare>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

namespace common {

template <class T, std::size_t BlockRecords>
class record_table {
  static_assert(BlockRecords > 0);

public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    const T& operator*() const { return (*table_)[index_]; }
    const T* operator->() const { return &(*table_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++index_;
      return was;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

  private:
    friend class record_table;
    const_iterator(const record_table* table, std::size_t index) : table_(table), index_(index) {}
    const record_table* table_ = nullptr;
    std::size_t index_ = 0;
  };

  record_table() = default;
  explicit record_table(std::size_t size, T blank = T{}) : size_(size), blank_(std::move(blank)) {}
  ~record_table() { release(); }

  // A copy holds copies of the made blocks only.
  record_table(const record_table& o) : size_(o.size_), blank_(o.blank_) { copy_blocks_from(o); }
  // From a table of the same size this table keeps its blocks (a block the
  // other has not made reads as its blank record); from another size it is
  // made anew, as a copy.
  record_table& operator=(const record_table& o) {
    if (this == &o) return *this;
    if (size_ != o.size_) {
      record_table copy(o);
      swap(copy);
      return *this;
    }
    blank_ = o.blank_;
    for (std::size_t b = 0; b < block_count(); ++b) {
      const T* from = o.block(b);
      if (!from && !block(b)) continue;
      T* to = make_block(b);
      const std::size_t n = block_length(b);
      for (std::size_t i = 0; i < n; ++i) to[i] = from ? from[i] : o.blank_;
    }
    return *this;
  }
  record_table(record_table&& o) noexcept
      : size_(std::exchange(o.size_, 0)),
        blank_(std::move(o.blank_)),
        blocks_(std::move(o.blocks_)),
        made_(std::exchange(o.made_, 0)) {}
  record_table& operator=(record_table&& o) noexcept {
    if (this == &o) return *this;
    release();
    size_ = std::exchange(o.size_, 0);
    blank_ = std::move(o.blank_);
    blocks_ = std::move(o.blocks_);
    made_ = std::exchange(o.made_, 0);
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  const T& operator[](std::size_t i) const {
    assert(i < size_);
    if (blocks_)
      if (const T* b = blocks_[i / BlockRecords]) return b[i % BlockRecords];
    return blank_;
  }
  T& operator[](std::size_t i) {
    assert(i < size_);
    return make_block(i / BlockRecords)[i % BlockRecords];
  }

  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size_); }

  // What every record not yet made reads as.
  const T& blank() const { return blank_; }

  // The index of the first record before `end` for which test(record) holds,
  // or `end`: a block not yet made is tested once, as its blank records.
  template <class Test>
  std::size_t find_first(std::size_t end, Test&& test) const {
    end = std::min(end, size_);
    for (std::size_t b = 0, first = 0; first < end; ++b, first += BlockRecords) {
      const std::size_t n = std::min(BlockRecords, end - first);
      const T* records = block(b);
      if (!records) {
        if (test(blank_)) return first;
        continue;
      }
      for (std::size_t i = 0; i < n; ++i)
        if (test(records[i])) return first + i;
    }
    return end;
  }

  // change(record) for every record, made or not; change must not depend on
  // where the record stands.
  template <class Change>
  void update_all(Change&& change) {
    change(blank_);
    for (std::size_t b = 0; blocks_ && b < block_count(); ++b) {
      T* records = blocks_[b];
      if (!records) continue;
      const std::size_t n = block_length(b);
      for (std::size_t i = 0; i < n; ++i) change(records[i]);
    }
  }
  // Every record becomes `value`.
  void fill(const T& value) {
    const T kept = value;  // `value` may be one of the records
    update_all([&kept](T& r) { r = kept; });
  }

  // Records first + 1 ... end - 1 each move one place down (to first ...
  // end - 2); record end - 1 keeps what it held. Where neither place is made
  // both read as blank and nothing is made.
  void shift_down(std::size_t first, std::size_t end) {
    assert(end <= size_);
    for (std::size_t k = first; k + 1 < end; ++k) {
      T* from = block((k + 1) / BlockRecords);
      if (!from && !block(k / BlockRecords)) continue;
      T& to = (*this)[k];
      if (!from) to = blank_;
      else if (k + 2 < end) to = std::move(from[(k + 1) % BlockRecords]);  // overwritten in the next step
      else to = from[(k + 1) % BlockRecords];
    }
  }

  // How many blocks of records have been made.
  std::size_t made_blocks() const { return made_; }

  friend bool operator==(const record_table& a, const record_table& b) requires std::equality_comparable<T> {
    if (a.size_ != b.size_) return false;
    for (std::size_t k = 0; k < a.block_count(); ++k) {
      const T* x = a.block(k);
      const T* y = b.block(k);
      const std::size_t n = a.block_length(k);
      if (!x && !y) {
        if (!(a.blank_ == b.blank_)) return false;
        continue;
      }
      for (std::size_t i = 0; i < n; ++i)
        if (!((x ? x[i] : a.blank_) == (y ? y[i] : b.blank_))) return false;
    }
    return true;
  }

  void swap(record_table& o) noexcept {
    using std::swap;
    swap(size_, o.size_);
    swap(blank_, o.blank_);
    swap(blocks_, o.blocks_);
    swap(made_, o.made_);
  }

private:
  std::size_t block_count() const { return (size_ + BlockRecords - 1) / BlockRecords; }
  std::size_t block_length(std::size_t b) const {
    const std::size_t first = b * BlockRecords;
    return size_ - first < BlockRecords ? size_ - first : BlockRecords;
  }
  T* block(std::size_t b) const { return blocks_ ? blocks_[b] : nullptr; }

  T* make_block(std::size_t b) {
    if (!blocks_) blocks_ = std::make_unique<T*[]>(block_count());  // all null
    T*& records = blocks_[b];
    if (!records) records = new_block(b, nullptr);
    return records;
  }
  // A block of copies of `from`'s records, or of the blank record.
  T* new_block(std::size_t b, const T* from) {
    const std::size_t n = block_length(b);
    std::allocator<T> memory;
    T* records = memory.allocate(n);
    try {
      if (from) std::uninitialized_copy_n(from, n, records);
      else std::uninitialized_fill_n(records, n, blank_);
    } catch (...) {
      memory.deallocate(records, n);
      throw;
    }
    ++made_;
    return records;
  }
  void copy_blocks_from(const record_table& o) {
    if (o.made_ == 0) return;
    blocks_ = std::make_unique<T*[]>(block_count());
    try {
      for (std::size_t b = 0; b < block_count(); ++b)
        if (const T* from = o.block(b)) blocks_[b] = new_block(b, from);
    } catch (...) {
      release();
      throw;
    }
  }
  void release() noexcept {
    for (std::size_t b = 0; blocks_ && b < block_count(); ++b) {
      if (!blocks_[b]) continue;
      const std::size_t n = block_length(b);
      std::destroy_n(blocks_[b], n);
      std::allocator<T>().deallocate(blocks_[b], n);
    }
    blocks_.reset();
    made_ = 0;
  }

  std::size_t size_ = 0;
  T blank_{};
  std::unique_ptr<T*[]> blocks_;  // block_count() slots, or none until a block is made
  std::size_t made_ = 0;
};

}  // namespace common
