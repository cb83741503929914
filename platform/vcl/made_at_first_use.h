#pragma once
// A window (or any part) made the first time it is used rather than when
// its owner is made: a program's dialogs cost its start-up nothing until
// they are opened. The maker runs once; the part lives as long as the
// holder and goes with it.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class T>
class MadeAtFirstUse {
public:
  MadeAtFirstUse() = default;
  explicit MadeAtFirstUse(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
  MadeAtFirstUse(const MadeAtFirstUse&) = delete;
  MadeAtFirstUse& operator=(const MadeAtFirstUse&) = delete;

  // Made now if it was not yet (with its maker, or from a null owner).
  T& get() {
    if (part_) return *part_;
    if constexpr (std::is_constructible_v<T, std::nullptr_t>) part_ = make_ ? make_() : std::make_unique<T>(nullptr);
    else part_ = make_();
    return *part_;
  }
  T& operator*() { return get(); }
  T* operator->() { return &get(); }
  // The part if it has been made, without making it.
  T* if_made() const { return part_.get(); }

private:
  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> part_;
};
