// Writes the example documents of geomsim/res/Examples: each page is built
// with the commands a teacher would use (the tools' points, the 作图 and 度量
// commands, the function graph) and saved with the document writer.
//   make_examples <folder>
#include <cstdio>
#include <string>
#include <vector>

#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/function_curves.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace {

using namespace geomsim;

constexpr int kWidth = 960, kHeight = 600;

struct Builder {
  World w;
  EditingState ed;
  Builder() {
    reset_to_blank_page(w, kWidth, kHeight);
    w.axes_shown = 1;
  }
  int sx(double x) const { return int(w.origin_x + x * w.scale_x + 0.5); }
  int sy(double y) const { return int(w.origin_y - y * w.scale_y + 0.5); }
  void select(std::vector<Base_Transfer*> picks) {
    for (Base_Transfer* o : w.object_list) o->selected = false;
    w.selected_list = picks;
    for (Base_Transfer* o : picks) o->selected = true;
  }
  // A free point where the point tool is clicked, its name shown.
  Dot* point(double x, double y) {
    ed.current_tool = TOOL_POINT;
    tool_press(w, ed, true, sx(x), sy(y));
    tool_release(w, ed, sx(x), sy(y));
    auto* d = dynamic_cast<Dot*>(w.object_list.back());
    d->text = d->name;
    d->label_visible = true;
    return d;
  }
  // A segment, ray or line through two points (作图 on the two selected).
  Base_Transfer* through(int type, Base_Transfer* a, Base_Transfer* b) {
    select({a, b});
    construct_through_two_points(w, type);
    return w.object_list.back();
  }
  Base_Transfer* circle(Base_Transfer* centre, Base_Transfer* on) {
    select({centre, on});
    construct_circle(w);
    return w.object_list.back();
  }
  // The angle a–vertex–b in degrees and its label: 度量 > 角度 on the three.
  Base_Transfer* angle(Base_Transfer* a, Base_Transfer* vertex, Base_Transfer* b) {
    return measure(VAR_ANGLE_DEG, {a, vertex, b});
  }
  Base_Transfer* measure(int kind, std::vector<Base_Transfer*> picks) {
    select(picks);
    Base_Transfer* v = add_measurement(w, kind, kHeight);
    paint();
    return v;
  }
  void graph(const char* text) {
    FormulaRequest q;
    q.kind = FormulaRequest::NEW_CURVE;
    q.text = text;
    q.accepted = true;
    add_function_curve(w, q, kWidth, kHeight);
    paint();
  }
  // A repaint after each command gives the labels their sizes.
  void paint() {
    TBitmap canvas(kWidth, kHeight);
    redraw_all(w, canvas.Canvas, kWidth, kHeight);
  }
  bool save(const std::string& path) {
    select({});
    paint();
    AnsiString message;
    if (save_document_file(w, AnsiString(path), message)) return true;
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
  }
};

// The sum of the angles of a triangle: drag a vertex, the sum stays 180.
bool triangle(const std::string& path) {
  Builder b;
  Dot* a = b.point(-3, -2);
  Dot* c = b.point(4, -1);
  Dot* d = b.point(1, 3);
  b.through(TYPE_SEGMENT, a, c);
  b.through(TYPE_SEGMENT, c, d);
  b.through(TYPE_SEGMENT, d, a);
  Base_Transfer* at_a = b.angle(c, a, d);
  Base_Transfer* at_b = b.angle(a, c, d);
  Base_Transfer* at_c = b.angle(a, d, c);
  const AnsiString sum = at_a->name + "+" + at_b->name + "+" + at_c->name;
  add_calculation(b.w, sum, {at_a->name, at_b->name, at_c->name}, kHeight);
  return b.save(path);
}

// Two function graphs on a grid: a parabola and a sine curve.
bool curves(const std::string& path) {
  Builder b;
  b.w.grid_shown = true;
  b.graph("0.5*x*x-2");
  b.graph("2*sin(x)");
  return b.save(path);
}

// The tangent of a circle at a point: perpendicular to the radius there.
bool tangent(const std::string& path) {
  Builder b;
  Dot* o = b.point(0, 0);
  Dot* a = b.point(2.4, 1.8);
  b.circle(o, a);
  Base_Transfer* radius = b.through(TYPE_SEGMENT, o, a);
  b.select({a, radius});
  construct_perpendicular(b.w);
  b.measure(VAR_SEGMENT_LENGTH, {radius});
  return b.save(path);
}

// A right triangle with its three sides measured (3, 4, 5).
bool pythagoras(const std::string& path) {
  Builder b;
  b.w.grid_shown = true;
  Dot* a = b.point(-2, -1);
  Dot* c = b.point(1, -1);
  Dot* d = b.point(-2, 3);
  Base_Transfer* ab = b.through(TYPE_SEGMENT, a, c);
  Base_Transfer* bc = b.through(TYPE_SEGMENT, c, d);
  Base_Transfer* ca = b.through(TYPE_SEGMENT, d, a);
  b.measure(VAR_SEGMENT_LENGTH, {ab});
  b.measure(VAR_SEGMENT_LENGTH, {ca});
  b.measure(VAR_SEGMENT_LENGTH, {bc});
  b.angle(c, a, d);
  return b.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_examples <folder>\n");
    return 2;
  }
  Application->SetArgs(argc, argv);
  Application->Initialize();
  const std::string dir = std::string(argv[1]) + "/";
  const bool ok = triangle(dir + "三角形内角和.jvq") && curves(dir + "函数图像.jvq") && tangent(dir + "圆的切线.jvq") &&
                  pythagoras(dir + "勾股定理.jvq");
  return ok ? 0 : 1;
}
