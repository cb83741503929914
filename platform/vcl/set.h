#pragma once
// TSet<E>: a small set of enumerators, written as the programs write sets:
// `dlg->Options << ofOverwritePrompt;  if (opts.Contains(ofFileMustExist)) ...`
#include <cstdint>

template <class E>
class TSet {
public:
  TSet() = default;
  TSet& operator<<(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  TSet& operator>>(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }
  bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  bool Empty() const { return bits_ == 0; }
  void Clear() { bits_ = 0; }
  friend bool operator==(const TSet&, const TSet&) = default;

private:
  static std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
  std::uint64_t bits_ = 0;
};
