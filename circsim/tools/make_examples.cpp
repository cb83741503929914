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
    e.wire(e.part(r).term_b, e.part(a).term_a, {{634, 200}});
    e.wire(e.part(a).term_b, e.part(pack).term_a, {{668, 420}, {152, 420}});
    e.wire(e.part(v).term_a, e.part(r).term_a);
    e.wire(e.part(v).term_b, e.part(r).term_b);
    e.save(dir, "Ohm's law.ele");
  }
  return 0;
}
