#pragma once
// A table of N entries that takes its memory only when an entry is first
// written: most engines are made for one text and never hold a variable.
#include <cstddef>
#include <vector>

namespace geomsim {

template <class T, std::size_t N>
class VariableTable {
public:
  static constexpr std::size_t size() { return N; }
  T& operator[](std::size_t i) {
    if (items_.empty()) items_.resize(N);
    return items_[i];
  }
  const T& operator[](std::size_t i) const {
    if (items_.empty()) return blank();
    return items_[i];
  }

private:
  static const T& blank() {
    static const T value{};
    return value;
  }
  std::vector<T> items_;
};

}  // namespace geomsim
