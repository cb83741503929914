// Writes the example experiments of res/Electricity example/ with the
// laboratory's own placement and writer, wired as a teacher would:
//   circsim_make_examples <absolute folder>
#include <cstdio>
#include <memory>
#include <string>

#include "circsim/documents/ele_document.h"
#include "circsim/editing/part_placement.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "platform/vcl/stringlist.h"

namespace {

using namespace circsim;

struct Example {
  std::unique_ptr<World> w = std::make_unique<World>();
  PlacementChoices choices;
  Example() { clear_all_obj(*w); }
  int place(int type, int x, int y) {
    const int k = place_part(*w, type, x, y, choices);
    set_two_obj_terminals(*w);
    return k;
  }
  FACT_TWO_OBJ& part(int k) { return w->fact_two_obj_tab[static_cast<std::size_t>(k)]; }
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
    e.part(sw).broken = 0;  // closed: the lamp is lit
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
    e.wire(e.part(pack).term_b, e.part(r).term_a, {{248, 200}});
    // The meters' "+" (terminal b) towards the pack's "+" (its terminal b).
    e.wire(e.part(r).term_b, e.part(a).term_b, {{634, 200}});
    e.wire(e.part(a).term_a, e.part(pack).term_a, {{668, 420}, {152, 420}});
    e.wire(e.part(v).term_b, e.part(r).term_a);
    e.wire(e.part(v).term_a, e.part(r).term_b);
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
    const int volt = e.place(T_VOLTMETER, 730, 250);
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
    e.place(T_MULTIMETER, 1090, 500);
    e.place(T_THERMOMETER, 1190, 200);
    const int hidden = e.place(T_LAMP, 560, 600);
    e.part(sw).broken = 0;
    e.part(r).show_label = 1;
    e.part(pack).show_label = 1;
    e.part(lamp).show_label = 1;
    e.part(sig).p2 = 0.01;
    // The pack drives the fuse, the switch and the lamp through the ammeter.
    e.wire(e.part(pack).term_b, e.part(fuse).term_a, {{458, 150}, {582, 150}});
    e.wire(e.part(fuse).term_b, e.part(sw).term_a);
    e.wire(e.part(sw).term_b, e.part(lamp).term_a);
    e.wire(e.part(lamp).term_b, e.part(amm).term_b, {{900, 130}, {900, 300}});
    e.wire(e.part(amm).term_a, e.part(pack).term_a, {{800, 330}, {362, 330}});
    e.wire(e.part(volt).term_a, e.part(amm).term_a);
    e.wire(e.part(volt).term_b, e.part(lamp).term_b, {{760, 180}});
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
    ZHU_SHI_S& note = w.zhu_shi_s_tab[0];
    note.in_use = 1;
    note.x = 660, note.y = 560;
    note.font_name = "Arial";
    note.font_size = 12;
    note.font_height = -16;
    note.font_color = clBlack;
    note.lines->Add("R1 = {电阻1.r} ohm, U2 = 3V, Fe3+");
    note.h = 36;
    e.save(dir, "All parts.ele");
  }
  return 0;
}
