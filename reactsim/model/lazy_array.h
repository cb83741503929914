#pragma once
// N elements of T that are all default-made until one of them is written: the
// storage is taken on the first access that may change an element, so a table
// of many objects each with a large, mostly unused part (a vessel's own
// equations) costs little until the part is used. Reading an untouched array
// gives the default elements. Copies are deep, as with std::array.
#include <array>
#include <cstddef>
#include <memory>

namespace reactsim {

template <class T, std::size_t N>
class LazyArray {
public:
  using Items = std::array<T, N>;

  LazyArray() = default;
  LazyArray(const LazyArray& other) : items_(other.items_ ? std::make_unique<Items>(*other.items_) : nullptr) {}
  LazyArray(LazyArray&& other) noexcept = default;
  LazyArray& operator=(const LazyArray& other) {
    if (this == &other) return *this;
    if (!other.items_) items_.reset();
    else if (items_) *items_ = *other.items_;
    else items_ = std::make_unique<Items>(*other.items_);
    return *this;
  }
  LazyArray& operator=(LazyArray&& other) noexcept = default;

  static constexpr std::size_t size() { return N; }
  // Whether any element may differ from the default (storage was taken).
  bool taken() const { return items_ != nullptr; }

  T& operator[](std::size_t i) { return own()[i]; }
  const T& operator[](std::size_t i) const { return items()[i]; }

  typename Items::iterator begin() { return own().begin(); }
  typename Items::iterator end() { return own().end(); }
  typename Items::const_iterator begin() const { return items().begin(); }
  typename Items::const_iterator end() const { return items().end(); }

private:
  Items& own() {
    if (!items_) items_ = std::make_unique<Items>();
    return *items_;
  }
  const Items& items() const { return items_ ? *items_ : defaults(); }
  static const Items& defaults() {
    static const Items made{};
    return made;
  }

  std::unique_ptr<Items> items_;
};

}  // namespace reactsim
