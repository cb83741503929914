/*
 * Finds where two curves cross by stepping along x, watching the sign of the difference of their
 * values and halving the interval in which it changes. The dialog supplies the pieces:
 * prepare_open hands over the world and two curves, read_settings turns the five edits into scan
 * settings, and each press builds a Graph per curve and passes both to scan_intersections as
 * callbacks. The points come back as text lines for the memo. Sampling can only see what the step
 * allows: two crossings between neighbouring samples leave the sign unchanged and go unnoticed.
 */
#include "geomsim/dialogs/curves/scan_intersections.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;

namespace {

// Four decimals after a point, whatever the machine's locale: with its
// comma the line would read as four numbers.
std::string four_decimals(double v) {
  char buf[320];  // the largest double has 309 digits before the point
  // std::to_chars ignores the locale. The longest text takes 309 digits, a sign, a point and 4
  // decimals, 315 characters, so the buffer is large enough.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0.0000");
}

std::string point_line(double x, double y) { return "(" + four_decimals(x) + "," + four_decimals(y) + ")"; }

// A default setting as the fields read it: with the user's separator.
AnsiString setting_text(const char* text) {
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = DecimalSeparator();
  return AnsiString(s);
}

// One x with the values of the first and second curve there.
struct Sample {
  double x, a, b;
};

// Halves [l, r] while the difference shrinks; false where it grows (a pole
// or a jump) or a curve is not defined.
bool refine(const CurveAt& f, const CurveAt& g, Sample l, Sample r, double tolerance, double& x, double& y) {
  // l and r must start with differences of opposite sign, and each round keeps that true. The
  // bound ends the search when rounding keeps the difference from ever getting below the
  // tolerance.
  for (int depth = 0; depth < 200; ++depth) {
    const double m = (l.x + r.x) * 0.5;
    double bm = 0, am = 0;
    if (!g(m, bm) || !f(m, am)) return false;
    const double d = am - bm;
    if (std::fabs(d) < tolerance) {
      x = m;
      y = am;
      return true;
    }
    // The sign changes between l and m, so m replaces r, but only if it is closer to zero than r
    // was. For 1/x against 0 on [-1, 2], the middle 0.5 gives 2, more than the 0.5 at the right
    // end: a pole, and the search gives up.
    if (d * (l.a - l.b) < 0) {
      if (!(std::fabs(d) < std::fabs(r.a - r.b))) return false;
      r = {m, am, bm};
    } else {
      if (d * (r.a - r.b) >= 0) return false;
      if (!(std::fabs(d) < std::fabs(l.a - l.b))) return false;
      l = {m, am, bm};
    }
  }
  return false;
}

}  // namespace

// Keeps the last usable sample in prev and compares each new one with it. After a hit, a failed
// refinement or an undefined value, prev is dropped and the next sample starts a fresh pair.
std::vector<std::string> scan_intersections(const CurveAt& f, const CurveAt& g, const ScanSettings& in,
                                            const std::function<void(int)>& progress) {
  ScanSettings s = in;
  // Works on a copy, so a range typed backwards is simply turned round.
  if (s.start > s.end) std::swap(s.start, s.end);
  std::vector<std::string> out;
  // Written as negations so that NaN is refused too; a step of 0 would never reach the end.
  if (!(s.step > 0) || !(s.jump > 0)) return out;
  bool have = false;
  Sample prev{};
  const double span = s.end - s.start;
  for (double t = s.start; t < s.end; t += s.step) {
    if (progress && span > 0) progress(static_cast<int>((t - s.start) * 100 / span + 0.5));
    double a = 0, b = 0;
    if (!f(t, a) || !g(t, b)) {
      // Signs must not be compared across a gap in which a curve has no value.
      have = false;
      continue;
    }
    if (!have) {
      prev = {t, a, b};
      have = true;
      continue;
    }
    if (std::fabs(b - a) < s.tolerance) {
      out.push_back(point_line(t, a));
      have = false;
      // The loop adds the step again, so the net move is exactly the jump: a hit at 1 with jump
      // 0.1 and step 0.01 sets 1.09, and the next sample is at 1.1. This keeps the close
      // neighbours of one crossing from being listed as further points.
      t += s.jump - s.step;
    } else if ((b - a) * (prev.b - prev.a) >= 0) {
      // Both samples lie on the same side, so the pair moves on by one.
      prev = {t, a, b};
    } else {
      double x = 0, y = 0;
      if (refine(f, g, prev, {t, a, b}, s.tolerance, x, y)) {
        out.push_back(point_line(x, y));
        // The jump counts from the refined point, not from the sample that lay beyond it.
        t = x + s.jump - s.step;
      }
      have = false;
    }
  }
  if (progress) progress(100);
  return out;
}

namespace {

// A graph's formula with its variables' values put in, parsed once.
struct Graph {
  MathCal m;
  // Parents are replaced by their first value as it stands now; x itself stays, being what the
  // scan varies. A parent without values is left in the text. Needs a world whose locale port is
  // set.
  Graph(const World& w, const Base_Transfer& c) : m(*w.ports.locale) {
    AnsiString t = c.text;
    for (const Base_Transfer* p : c.parents) {
      if (p->name == "x" || p->name == "X" || p->values.empty()) continue;
      t = replace_var_in_expr(t, p->name, expression_number(p->values[0]));
    }
    m.root = m.parse(m.flatten_systems(t));
    if (m.root) m.link_parents(m.root);
  }
  // The tree belongs to this object, and copying is disabled so that it is not freed twice.
  ~Graph() { m.free_tree(m.root); }
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  // Reports false for a formula that did not parse, a failed evaluation and an infinite or NaN
  // result, which the scan treats alike as undefined.
  bool at(double x, double& y) {
    if (!m.root || !m.evaluate(m.root, x)) return false;
    y = m.root->value;
    return std::isfinite(y);
  }
};

}  // namespace

TForm21::TForm21(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form21", "扫描两条曲线交点", 460, 360);
  Caption = tr(0, "扫描两条曲线交点");
  struct Row {
    const char* caption;
    const char* name;
    const char* text;
    const char* hint;
    TEdit** edit;
  };
  // Each row carries the address of its member, so the loop can build the edit and store it in one
  // go.
  const Row rows[] = {{"起始位置：", "Edit3", "-10", "扫描的起始x值", &Edit3},
                      {"终止位置：", "Edit4", "10", "扫描的终止x值", &Edit4},
                      {"扫描间距：", "Edit1", "0.01", "扫描x增加间距", &Edit1},
                      {"跳跃间距：", "Edit2", "0.1", "扫描到一个交点后x增加间距", &Edit2},
                      {"误差值：", "Edit5", "0.00001", "扫描到交点y之间的误差值", &Edit5}};
  int top = 10;
  for (const Row& r : rows) {
    common::FieldRow f = common::make_field(this, r.caption, r.name, "", 10, top, 76, 90);
    f.edit->Text = setting_text(r.text);
    TLabel* hint = common::make_label(this, r.hint, 186, top + 4);
    hint->Font->Color = clRed;
    hint->FontChanged();
    *r.edit = f.edit;
    top += common::ROW_STEP;
  }
  common::make_label(this, "扫描进度：", 10, top + 6);
  ProgressBar1 = new TProgressBar(this);
  ProgressBar1->Parent = this;
  ProgressBar1->Name = "ProgressBar1";
  ProgressBar1->SetBounds(86, top + 4, 360, 18);
  ProgressBar1->Min = 0;
  ProgressBar1->Max = 100;
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(10, top + 36, 340, 150);
  Memo1->ScrollBars = ssVertical;
  BitBtn1 = common::make_button(this, "BitBtn1", "扫描", 366, top + 36);
  BitBtn2 = common::make_button(this, "BitBtn2", "关闭", 366, top + 158);
  BitBtn2->Cancel = true;  // Esc closes the window as 关闭 does
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

// Call this before scanning. Only pointers are kept, so the world and both curves must outlive
// their use here.
void TForm21::prepare_open(const World& w, const Base_Transfer* first, const Base_Transfer* second) {
  world = &w;
  curves[0] = first;
  curves[1] = second;
  Memo1->Clear();
  ProgressBar1->Position = 0;
}

// Fills s field by field in table order; after a refusal it is only partly filled and must not be
// used.
bool TForm21::read_settings(ScanSettings& s) {
  struct Field {
    TEdit* edit;
    double* value;
    int id;
    const char* message;
    bool positive;
  };
  // The step must be positive before the division below. The default entries give 20 / 0.01, or
  // 2000 samples, far below the limit.
  const Field fields[] = {
      {Edit3, &s.start, 109, "你输入的起始位置不是数值类型，请重新输入！", false},
      {Edit4, &s.end, 110, "你输入的终止位置不是数值类型，请重新输入！", false},
      {Edit1, &s.step, 111, "你输入的扫描间距不是数值类型，请重新输入！", true},
      {Edit2, &s.jump, 112, "你输入的跳跃间距不是数值类型，请重新输入！", true},
      {Edit5, &s.tolerance, 113, "你输入的误差值不是数值类型，请重新输入！", false},
  };
  for (const Field& f : fields) {
    double v = 0;
    const bool ok = calc::read_real(f.edit->Text, v);
    // A step that is no number or not above 0 gets the field's own message
    // (111 the scan step, 112 the jump), which a language file translates.
    if (!ok || (f.positive && !(v > 0))) {
      ShowMessage(tr(f.id, f.message));
      if (f.edit->CanFocus()) f.edit->SetFocus();
      return false;
    }
    *f.value = v;
  }
  // So many samples would hold the program for minutes.
  if (std::fabs(s.end - s.start) / s.step > 1e7) {
    ShowMessage(tr(0, "扫描间距太小，请重新输入！"));
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return false;
  }
  return true;
}

// Graphs are built afresh on each press, so they use the curves' current values. New lines go
// below those of earlier scans, because only prepare_open clears the memo.
void TForm21::BitBtn1Click(TObject*) {
  ScanSettings s;
  if (!read_settings(s)) return;
  if (!world || !curves[0] || !curves[1]) return;
  Graph a(*world, *curves[0]), b(*world, *curves[1]);
  const std::vector<std::string> lines = scan_intersections([&](double x, double& y) { return a.at(x, y); },
                                                            [&](double x, double& y) { return b.at(x, y); }, s,
                                                            [this](int p) { ProgressBar1->Position = p; });
  for (const std::string& l : lines) Memo1->Lines->Add(l.c_str());
}

// Leaves by the modal result or by Close, depending on how the window was shown.
void TForm21::BitBtn2Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
