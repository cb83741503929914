#pragma once
// The scan for the intersections of two function graphs ("扫描两条曲线交点"):
// both are sampled along x, a small difference or a change of its sign is an
// intersection, and a sign change is narrowed by halving.
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/progress_bar.h"

namespace geomsim {

class Base_Transfer;
class World;

// y of a curve at x; false where it is not defined.
using CurveAt = std::function<bool(double x, double& y)>;

struct ScanSettings {
  double start = -10, end = 10, step = 0.01, jump = 0.1, tolerance = 0.00001;
};

// The intersections of f and g, each "(x,y)" with four decimals and y from f;
// `progress` (may be empty) hears the percentage as the scan moves on.
std::vector<std::string> scan_intersections(const CurveAt& f, const CurveAt& g, const ScanSettings& s,
                                            const std::function<void(int)>& progress = {});

class TForm21 : public TForm {
public:
  explicit TForm21(TComponent* owner);

  // The two selected graphs, in pick order; the opener sets them.
  const World* world = nullptr;
  const Base_Transfer* curves[2] = {nullptr, nullptr};

  TEdit *Edit3, *Edit4, *Edit1, *Edit2, *Edit5;  // start, end, scan step, jump step, tolerance
  TProgressBar* ProgressBar1;                    // 0 .. 100
  TMemo* Memo1;
  TButton *BitBtn1, *BitBtn2;  // 扫描, 关闭

  // What the scan command does before the modal show.
  void prepare_open(const World& w, const Base_Transfer* first, const Base_Transfer* second);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

  // The settings of the edits; false after the message of the first bad one.
  bool read_settings(ScanSettings& s);
};

}  // namespace geomsim
