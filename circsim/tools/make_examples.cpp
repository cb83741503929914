// Writes the example experiments of res/Electricity example/ with the
// laboratory's own placement and writer, wired as a teacher would:
//   circsim_make_examples <absolute folder>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "circsim/documents/ele_document.h"
#include "circsim/editing/part_placement.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/stringlist.h"

namespace {

using namespace circsim;

// The dial picker's answer for the next meter placed.
struct ExampleChoices : PlacementChoices {
  int variant = 1;
  int dial_variant(World&, int) override { return variant; }
};

struct Example {
  std::unique_ptr<World> w = std::make_unique<World>();
  ExampleChoices choices;
  Example() { clear_all_obj(*w); }
  // Placed as the canvas places it, with the part's variables.
  int place(int type, int x, int y) {
    const int k = place_part(*w, type, x, y, choices);
    dingyibl(*w, k, type);
    set_two_obj_terminals(*w);
    return k;
  }
  // A lamp rated `volts` and `amperes` (its filament at that resistance).
  void rate_lamp(int k, double volts, double amperes) {
    FACT_TWO_OBJ& lamp = part(k);
    lamp.p4 = volts / amperes;
    lamp.p2 = volts * amperes;
    lamp.r = lamp.p4;
    lamp.p1 = 2 * amperes;
  }
  // A note of lines at (x, y) pixels, one line 18 px high.
  void note(int x, int y, std::initializer_list<const char*> lines) {
    ZHU_SHI_S& z = w->zhu_shi_s_tab[static_cast<std::size_t>(zhu_shi_s_count(*w))];
    z.in_use = 1;
    z.x = x, z.y = y;
    z.font_name = "宋体";
    z.font_size = 12;
    z.font_height = -16;
    z.font_color = clBlack;
    int widest = 0;
    for (const char* line : lines) {
      z.lines->Add(line);
      widest = std::max(widest, static_cast<int>(std::string(line).size()) * 8);
    }
    z.w = widest;
    z.h = 18 * static_cast<int>(lines.size());
    z.live = true;
  }
  FACT_TWO_OBJ& part(int k) { return w->fact_two_obj_tab[static_cast<std::size_t>(k)]; }
  // Where a terminal lies on the canvas.
  Pair terminal(int id) const {
    Pair at{0, 0};
    if (!terminal_point(*w, id, at)) std::fprintf(stderr, "no terminal %d\n", id);
    return at;
  }
  // A user wire between two terminal ids, with its bend points.
  void wire(int from, int to, std::initializer_list<Pair> bends = {}) {
    const int k = wire_count(*w);
    DIANXIAN& d = w->dianxian_tab[static_cast<std::size_t>(k)];
    d.end1 = from;
    d.end2 = to;
    d.count = 0;
    for (const Pair& p : bends) d.pts[d.count++] = p;
    d.kind = WIRE_USER;
    d.color = WIRE_COLOR;
    d.id = w->next_id();
  }
  void save(const std::string& dir, const char* name) {
    TStringList lines;
    write_ele(*w, lines);
    lines.SaveToFile(AnsiString(dir + "/" + name));
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  {
    Example e;
    const int cell = e.place(T_DRY_CELL, 200, 300);
    const int sw = e.place(T_SWITCH, 420, 150);
    const int lamp = e.place(T_LAMP, 620, 300);
    e.part(sw).broken = 0;        // closed: the lamp is lit
    e.rate_lamp(lamp, 1.5, 0.3);  // a bulb for one cell
    e.wire(e.part(cell).term_b, e.part(sw).term_a, {{243, 150}});
    e.wire(e.part(sw).term_b, e.part(lamp).term_a, {{605, 150}});
    e.wire(e.part(lamp).term_b, e.part(cell).term_a, {{637, 420}, {156, 420}});
    e.save(dir, "cell switch and lamp.ele");
  }
  {
    Example e;
    const int pack = e.place(T_DRY_PACK, 200, 330);
    const int r = e.place(T_RESISTOR, 450, 200);
    const int a = e.place(T_AMMETER, 650, 300);
    const int v = e.place(T_VOLTMETER, 450, 60);
    e.part(r).r = 10;
    // The current runs from the pack's "+" (its terminal b) along the
    // bottom into the ammeter's "+" (terminal b), then through the resistor
    // from right to left, so that the voltmeter's "+" (its right-hand
    // terminal b) takes the resistor's right-hand end and no wires cross.
    const Pair pb = e.terminal(e.part(pack).term_b), ab = e.terminal(e.part(a).term_b);
    const Pair aa = e.terminal(e.part(a).term_a), rb = e.terminal(e.part(r).term_b);
    const Pair ra = e.terminal(e.part(r).term_a), pa = e.terminal(e.part(pack).term_a);
    e.wire(e.part(pack).term_b, e.part(a).term_b, {{pb.x, 420}, {ab.x, 420}});
    e.wire(e.part(a).term_a, e.part(r).term_b, {{aa.x, 370}, {560, 370}, {560, rb.y}});
    e.wire(e.part(r).term_a, e.part(pack).term_a, {{pa.x, ra.y}});
    e.wire(e.part(v).term_b, e.part(r).term_b);
    e.wire(e.part(v).term_a, e.part(r).term_a);
    e.note(80, 480, {"欧姆定律：I = U / R", "电流 I = {数字电流表1.i} 安", "电压 U = {数字电压表1.u} 伏"});
    e.save(dir, "Ohm's law.ele");
  }
  {
    // Every part of the cupboard, some in a working circuit, with labels,
    // a note with live values, a curved wire and a covered black box.
    Example e;
    World& w = *e.w;
    const int r = e.place(T_RESISTOR, 60, 80);
    e.place(T_RES_WIRE, 170, 80);
    e.place(T_RES_BOX, 290, 80);
    e.place(T_DIODE, 400, 80);
    e.place(T_LEAD, 500, 80);
    const int fuse = e.place(T_FUSE, 610, 80);
    const int sw = e.place(T_SWITCH, 720, 80);
    const int lamp = e.place(T_LAMP, 840, 80);
    const int sig = e.place(T_SIGNAL_LAMP, 960, 80);
    e.place(T_BELL, 1080, 80);
    const int supply = e.place(T_SUPPLY, 60, 250);
    e.place(T_DRY_CELL, 180, 250);
    e.place(T_STORAGE, 290, 250);
    const int pack = e.place(T_DRY_PACK, 410, 250);
    e.place(T_STORAGE_PACK, 530, 250);
    e.place(T_BATTERY_9V, 630, 250);
    e.choices.variant = 2;  // "+" on the left, towards the lamp's higher end
    const int volt = e.place(T_VOLTMETER, 730, 250);
    e.choices.variant = 1;
    const int amm = e.place(T_AMMETER, 840, 250);
    e.place(T_OHMMETER, 950, 250);
    e.place(T_DUAL_VOLTMETER, 70, 420);
    e.place(T_DUAL_AMMETER, 200, 420);
    e.place(T_GALVANOMETER, 330, 420);
    e.place(T_MILLIAMMETER, 460, 420);
    e.place(T_RHEOSTAT, 640, 420);
    e.place(T_DOUBLE_SWITCH, 830, 420);
    e.place(T_RELAY, 80, 580);
    e.place(T_LEVEL_GAUGE, 230, 590);
    // The thermometer beside the ohmmeter under the bell, the multimeter
    // below it: both left of the parts box docked at a 1280-pixel screen's
    // right edge.
    e.place(T_MULTIMETER, 994, 630);
    e.place(T_THERMOMETER, 1053, 270);
    const int hidden = e.place(T_LAMP, 560, 600);
    e.part(sw).broken = 0;
    e.part(r).show_label = 1;
    e.part(pack).show_label = 1;
    e.part(lamp).show_label = 1;
    e.rate_lamp(lamp, 6, 0.5);  // lit by the pack
    e.part(sig).p2 = 0.01;
    // The pack drives the fuse, the switch and the lamp through the ammeter.
    e.wire(e.part(pack).term_b, e.part(fuse).term_a, {{458, 150}, {582, 150}});
    e.wire(e.part(fuse).term_b, e.part(sw).term_a);
    e.wire(e.part(sw).term_b, e.part(lamp).term_a);
    e.wire(e.part(lamp).term_b, e.part(amm).term_b, {{900, 130}, {900, 300}});
    e.wire(e.part(amm).term_a, e.part(pack).term_a, {{800, 330}, {362, 330}});
    // The voltmeter across the lamp.
    e.wire(e.part(volt).term_b, e.part(lamp).term_a);
    e.wire(e.part(volt).term_a, e.part(lamp).term_b);
    // The supply lights the signal lamp over a curved wire.
    e.wire(e.part(supply).term_b, e.part(sig).term_a, {{300, 170}, {800, 20}});
    w.dianxian_tab[static_cast<std::size_t>(wire_count(w) - 1)].kind = WIRE_CURVED;
    e.wire(e.part(sig).term_b, e.part(supply).term_a, {{1010, 30}, {1010, 10}, {20, 10}});
    // A lamp and its wire under a black box.
    e.wire(e.part(hidden).term_a, e.part(hidden).term_b, {{545, 650}, {590, 650}});
    HEIHEZI& box = w.heihezi_tab[0];
    box.in_use = 1;
    box.x = 510, box.y = 560, box.w = 110, box.h = 110;
    box.color = TColor(0x00806040);
    e.note(300, 700,
           {"电阻1：U = {电阻1.u} 伏，I = {电阻1.i} 安，P = {电阻1.p} 瓦", "灯泡1：I = {灯泡1.i} 安",
            "电流表读数：{数字电流表1.i} 安"});
    e.save(dir, "All parts.ele");
  }
  {
    // A divider: 6 V over 10 and 20 ohm; the voltmeter reads the 20 ohm's 4 V.
    Example e;
    const int pack = e.place(T_DRY_PACK, 300, 380);
    const int r1 = e.place(T_RESISTOR, 250, 200);
    const int r2 = e.place(T_RESISTOR, 450, 200);
    // The voltmeter's second arrangement has its "+" (terminal b) on the
    // left, over r2's higher end (its terminal a): no wires cross.
    e.choices.variant = 2;
    const int v = e.place(T_VOLTMETER, 450, 70);
    e.choices.variant = 1;
    e.part(r1).r = 10;
    e.part(r2).r = 20;
    e.wire(e.part(pack).term_b, e.part(r1).term_a, {{560, 380}, {560, 280}, {150, 280}, {150, 200}});
    e.wire(e.part(r1).term_b, e.part(r2).term_a);
    e.wire(e.part(r2).term_b, e.part(pack).term_a, {{600, 200}, {600, 420}, {230, 420}, {230, 380}});
    e.wire(e.part(v).term_b, e.part(r2).term_a);
    e.wire(e.part(v).term_a, e.part(r2).term_b);
    e.note(40, 20,
           {"分压电路：U2 = U × R2 / (R1 + R2)", "电阻2 两端电压：{数字电压表1.u} 伏", "电阻1 两端电压：{电阻1.u} 伏"});
    e.save(dir, "分压电路.ele");
  }
  {
    // A relay: a cell and a switch pull it in; its contact lights a lamp
    // on a second cell.
    Example e;
    World& w = *e.w;
    const int cell = e.place(T_DRY_CELL, 150, 380);
    const int sw = e.place(T_SWITCH, 230, 250);
    const int relay = e.place(T_RELAY, 400, 200);
    const int cell2 = e.place(T_DRY_CELL, 650, 380);
    const int lamp = e.place(T_LAMP, 650, 120);
    e.part(sw).broken = 0;
    e.rate_lamp(lamp, 1.5, 0.3);
    const FACT_dcjdq& r = w.dcjdq_tab[static_cast<std::size_t>(relay)];
    const int X = r.x, Y = r.y;
    e.wire(e.part(cell).term_a, e.part(sw).term_a, {{80, 380}, {80, 266}});
    e.wire(e.part(sw).term_b, r.c1.id, {{X + r.c1.dx, 266}});
    e.wire(e.part(cell).term_b, r.c2.id, {{X + r.c2.dx, 380}});
    e.wire(r.k1.id, e.part(lamp).term_a, {{520, Y + r.k1.dy}, {520, 129}});
    e.wire(e.part(lamp).term_b, e.part(cell2).term_b, {{780, 129}, {780, 380}});
    e.wire(e.part(cell2).term_a, r.k2.id, {{470, 380}, {470, Y + r.k2.dy}});
    e.note(40, 20, {"电磁继电器：合上开关，线圈通电吸合，触点接通灯泡。", "触点电路的电流：{干电池2.i} 安"});
    e.save(dir, "电磁继电器.ele");
  }
  {
    // A black box: what lies under it is found from the meters' readings.
    Example e;
    World& w = *e.w;
    const int pack = e.place(T_DRY_PACK, 400, 400);
    const int a = e.place(T_AMMETER, 400, 150);
    const int hidden = e.place(T_RESISTOR, 230, 300);
    const int v = e.place(T_VOLTMETER, 230, 130);
    e.part(hidden).r = 15;
    // The meters' "+" (terminal b) towards the pack's "+".
    e.wire(e.part(pack).term_b, e.part(a).term_b, {{520, 400}, {520, 230}, {418, 230}});
    // Through the hidden resistor from its terminal b to a: each meter's
    // wires reach their own side without crossing.
    e.wire(e.part(a).term_a, e.part(hidden).term_b, {{384, 250}, {290, 250}, {290, 300}});
    e.wire(e.part(hidden).term_a, e.part(pack).term_a, {{170, 300}, {170, 400}});
    e.wire(e.part(v).term_b, e.part(hidden).term_b, {{248, 230}, {275, 230}, {275, 300}});
    e.wire(e.part(v).term_a, e.part(hidden).term_a, {{214, 230}, {185, 230}, {185, 300}});
    HEIHEZI& box = w.heihezi_tab[0];
    box.in_use = 1;
    box.x = 155, box.y = 265, box.w = 130, box.h = 75;
    box.color = TColor(0x00404040);
    e.note(
        40, 20,
        {"黑盒子里是什么？由两个电表的读数求出它的电阻：R = U / I", "U = {数字电压表1.u} 伏，I = {数字电流表1.i} 安"});
    e.save(dir, "黑盒子.ele");
  }
  return 0;
}
