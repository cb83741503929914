#pragma once
// A fresh, emptied world for every test, its message boxes recorded,
// and helpers that wire circuits through the tables as the editor would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "circsim/engine/solver.h"
#include "circsim/model/maintenance.h"
#include "circsim/model/world.h"
#include "circsim/ports/user_prompts.h"
#include "circsim/scripting/program_host.h"

namespace circsim::testing {

// The world's message boxes and texts: each message goes to on_message, each
// text to on_translate when set (else the built-in text).
struct PromptsRecorder : UserPrompts {
  std::function<void(const AnsiString& text)> on_message;
  std::function<AnsiString(int id, const AnsiString& def)> on_translate;
  void message_box(const AnsiString& text) override {
    if (on_message) on_message(text);
  }
  AnsiString translate(int id, const AnsiString& def) override { return on_translate ? on_translate(id, def) : def; }
};

class CircuitTest : public ::testing::Test {
protected:
  std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  std::unique_ptr<SolverArrays> arrays = std::make_unique<SolverArrays>();
  SolverArrays& s = *arrays;
  std::vector<std::string> messages;
  PromptsRecorder prompts;

  void SetUp() override {
    prompts.on_message = [this](const AnsiString& text) { messages.push_back(text.str()); };
    w.ports.prompts = &prompts;
    clear_all_obj(w);
  }
  void TearDown() override { release_program_host(w); }

  // A two-terminal part in the next free slot; returns the slot.
  int add_part(int type, double r, double emf = 0, const char* name = nullptr) {
    const int k = two_obj_count(w);
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    p.type = type;
    p.state = 1;
    p.r = r;
    p.emf = emf;
    p.name = name ? AnsiString(name) : AnsiString("P") + AnsiString(k);
    p.term_a = w.next_id();
    p.term_b = w.next_id();
    p.id = w.next_id();
    return k;
  }
  FACT_TWO_OBJ& part(int k) { return w.fact_two_obj_tab[k]; }

  int add_wire(int end1, int end2, int kind = WIRE_USER) {
    const int k = wire_count(w);
    DIANXIAN& d = w.dianxian_tab[k];
    d.kind = kind;
    d.end1 = end1;
    d.end2 = end2;
    d.id = w.next_id();
    return k;
  }
  // Joins end b of part x to end a of part y.
  void chain(int x, int y) { add_wire(part(x).term_b, part(y).term_a); }

  // A rheostat as the editor places it: four branches and three internal wires.
  int add_rheostat(double r_total, double slider) {
    const int k = hdbzq_count(w);
    FACT_HDBZQ& h = w.hdbzq_tab[k];
    h.state = 1;
    h.name = AnsiString("R") + AnsiString(k);
    h.r_total = r_total;
    h.slider = slider;
    for (int e = 0; e < 4; ++e) {
      h.ends[e].a = w.next_id();
      h.ends[e].b = w.next_id();
      h.branch_id[e] = w.next_id();
    }
    add_wire(h.ends[0].b, h.ends[3].a, WIRE_INTERNAL);
    add_wire(h.ends[1].a, h.ends[3].a, WIRE_INTERNAL);
    add_wire(h.ends[2].b, h.ends[3].a, WIRE_INTERNAL);
    return k;
  }

  int add_switch(int pos) {
    const int k = ddszkg_count(w);
    FACT_DDSZKG& sw = w.ddszkg_tab[k];
    sw.state = 1;
    sw.pos = pos;
    sw.t1.id = w.next_id();
    sw.t2.id = w.next_id();
    sw.branch1_id = w.next_id();
    sw.link_term = w.next_id();
    sw.t3.id = w.next_id();
    sw.branch2_id = w.next_id();
    add_wire(sw.t2.id, sw.link_term, WIRE_INTERNAL);
    return k;
  }

  int add_meter(std::array<FACT_3_15VBIAO, METER_CAP>& tab) {
    int k = 0;
    while (tab[k].state != 0) ++k;
    FACT_3_15VBIAO& m = tab[k];
    m.state = 1;
    m.range = 3;
    m.t_com.id = w.next_id();
    m.link_term = w.next_id();
    m.branch1_id = w.next_id();
    m.t_r1.id = w.next_id();
    m.t_r2.id = w.next_id();
    m.branch2_id = w.next_id();
    add_wire(m.link_term, m.t_r1.id, WIRE_INTERNAL);
    return k;
  }

  // A cell (r0, emf) and a resistor R joined in a loop.
  void cell_and_resistor(double emf, double r0, double R) {
    const int c = add_part(T_DRY_CELL, r0, emf, "cell");
    const int r = add_part(T_RESISTOR, R, 0, "R");
    chain(c, r);
    chain(r, c);
  }

  bool solve() { return solve_network(w, s); }

  // A variable bound to `binding` ("part word"); returns its index.
  int bind(const char* binding) {
    const int k = w.bl_tab.count++;
    bl_record& r = w.bl_tab.items[static_cast<std::size_t>(k)];
    r.name = AnsiString("v") + AnsiString(k);
    r.obj_name = binding;
    return k;
  }
  std::string value(int k) const { return w.bl_tab.items[static_cast<std::size_t>(k)].value.str(); }
};

}  // namespace circsim::testing
