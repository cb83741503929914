#pragma once
// Test seam: how many times the toolkit painted a control since the count
// began, to tell a window drawn once from one drawn again at once.
#include <memory>

class TControl;

namespace seam {

class PaintCount {
public:
  // Counts the paints of c's own window from now on (none when it has none).
  explicit PaintCount(TControl* c);
  ~PaintCount();
  PaintCount(const PaintCount&) = delete;
  PaintCount& operator=(const PaintCount&) = delete;
  int paints() const;

private:
  struct Counter;
  std::unique_ptr<Counter> counter_;
};

}  // namespace seam
