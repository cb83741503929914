#pragma once
// Experiments for the document tests and the reader's fuzz seeds: one
// record of every kind with values that a slip of the reader or the writer
// would change, and the older versions' documents made from a version 5.0
// one by leaving out what those versions lack.
#include <string>

#include "circsim/documents/ele_document.h"
#include "circsim/model/maintenance.h"
#include "circsim/model/world.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"

namespace circsim::testing {

inline void fill_every_kind(World& w) {
  clear_all_obj(w);
  auto id = [&] { return w.next_id(); };
  FACT_TWO_OBJ& lamp = w.fact_two_obj_tab[0];
  lamp.name = "小灯泡1";
  lamp.type = T_LAMP;
  lamp.state = 3;
  lamp.show_label = 1;
  lamp.broken = 1;
  lamp.x = 120;
  lamp.y = -40;
  lamp.term_a = id();
  lamp.term_b = id();
  lamp.id = id();
  lamp.r = 10.5;
  lamp.emf = 0;
  lamp.p1 = 2.5;
  lamp.p2 = 0.3;
  lamp.p3 = 1e-6;
  lamp.p4 = 8.25;
  lamp.p5 = -3;
  FACT_TWO_OBJ& cell = w.fact_two_obj_tab[1];
  cell.name = "干电池1";
  cell.type = T_DRY_CELL;
  cell.state = 1;
  cell.x = 300;
  cell.y = 200;
  cell.term_a = id();
  cell.term_b = id();
  cell.id = id();
  cell.r = 0.1;
  cell.emf = 1.5;
  FACT_HDBZQ& h = w.hdbzq_tab[0];
  h.name = "滑动变阻器1";
  h.x = 400;
  h.y = 100;
  h.state = 1;
  h.r_total = 20;
  h.slider = 0.375;
  h.r_left = 7.5;
  h.r_right = 12.5;
  for (int e = 0; e < 4; ++e) {
    h.ends[e].a = id();
    h.ends[e].b = id();
    h.branch_id[e] = id();
  }
  DIANXIAN& d = w.dianxian_tab[0];
  d.name = "导线1";
  d.color = 0x123456;
  d.end1 = lamp.term_b;
  d.end2 = cell.term_a;
  d.count = 3;
  d.pts[0] = {10, 20};
  d.pts[1] = {-30, 40};
  d.pts[2] = {50, -60};
  d.kind = WIRE_CURVED;
  d.id = id();
  for (auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab}) {
    FACT_3_15VBIAO& m = (*tab)[0];
    m.name = tab == &w.fact_3_15vbiao_tab ? "电压表1" : "电流表1";
    m.x = 500;
    m.y = 300;
    m.state = 1;
    m.range = 4;
    m.t_com.id = id();
    m.link_term = id();
    m.t_r1.id = id();
    m.t_r2.id = id();
    m.branch1_id = id();
    m.branch2_id = id();
  }
  FACT_DDSZKG& s = w.ddszkg_tab[0];
  s.name = "单刀双掷开关1";
  s.x = 50;
  s.y = 60;
  s.state = 1;
  s.show_label = 1;
  s.pos = 2;
  s.t1.id = id();
  s.t2.id = id();
  s.branch1_id = id();
  s.link_term = id();
  s.t3.id = id();
  s.branch2_id = id();
  FACT_dcjdq& r = w.dcjdq_tab[0];
  r.name = "电磁继电器1";
  r.x = 700;
  r.y = 80;
  r.state = 1;
  r.closed = 1;
  r.coil_r = 50;
  r.pull_in = 0.02;
  r.c1.id = id();
  r.c2.id = id();
  r.coil_id = id();
  r.k1.id = id();
  r.k2.id = id();
  r.contact_id = id();
  ZHU_SHI_S& z = w.zhu_shi_s_tab[0];
  z.in_use = 1;
  z.x = 10;
  z.y = 400;
  z.w = 200;
  z.h = 39;
  z.font_charset = 134;
  z.font_color = 0xFF;
  z.font_height = -12;
  z.font_pitch = 1;
  z.font_size = 9;
  z.font_style = TFontStyles() << fsBold << fsUnderline;
  z.font_name = "宋体";
  z.lines->Add("电流 {灯泡1.i} A");
  z.lines->Add("");
  HEIHEZI& b = w.heihezi_tab[0];
  b.in_use = 1;
  b.x = 600;
  b.y = 350;
  b.w = 120;
  b.h = 80;
  b.color = 0x202020;
  b.password = "abc";
  bl_record& v = w.bl_tab.items[1];
  v.kind = 2;
  v.value_kind = 1;
  v.name = "小灯泡1.u";
  v.explain = "灯泡两端的电压.v";
  v.value = "1.25";
  v.init_value = "0";
  v.obj_name = "小灯泡1 电压";
  w.bl_tab.count = 2;
  FUN_GRAPH& g = w.fun_graph_tab[0];
  g.in_use = 1;
  g.x = 30;
  g.y = 40;
  g.x_step = 0.1f;
  g.origin_dx = -60.5f;
  g.show_minor = false;
  g.x_name[0] = "t";
  g.y_name[0] = "小灯泡1.u";
  g.cur_y[0] = 2.75;
  w.fun_graph_bmp[0].make()->SetSize(240, 180);
  PIC_OBJ& pic = w.pic_tab[0];
  pic.in_use = 1;
  pic.x = 5;
  pic.y = 6;
  pic.bmp.make()->SetSize(3, 2);
  pic.bmp->Canvas->Pixels[1][1] = 0x00FF00;
  // A second program (the clock program stays empty, so no solve runs it).
  cx_record& prog = w.cx_tab.items[1];
  w.cx_tab.count = 2;
  prog.line_count = 2;
  prog.event_kind = 2;
  prog.reserve[1] = 7;
  prog.lines[0] = "如果 t>1";
  prog.lines[1] = "结束";
  set_two_obj_terminals(w);
}

// The lines from the first line equal to `tag` on, removed.
inline void cut_at(TStrings& lines, const char* tag) {
  int k = 0;
  while (k < lines.Count() && !(lines.Strings(k) == tag)) ++k;
  while (lines.Count() > k) lines.Delete(lines.Count() - 1);
}

// The document of `w` as version `version` (2, 3, -3) writes it: version
// -3 lacks the variables and what follows, version 3 also the black boxes,
// version 2 also the meters' two range resistances. The meters must be the
// last records before their sections' end.
inline void write_old_version(const World& w, int version, TStrings& lines) {
  write_ele(w, lines);
  lines.SetStrings(0, version == 2   ? "Kestavon 电路部分 v2.0.0.0"
                      : version == 3 ? "Kestavon 电路部分 v3.0 Quenvar Dorlek"
                                     : "Kestavon 电路部分 v3.2 Quenvar");
  cut_at(lines, "bl");
  if (version == -3) return;
  cut_at(lines, "heihezi");
  if (version == 3) return;
  for (const char* tag : {"3_15vbiao", "06_3abiao"}) {
    int k = lines.IndexOf(tag);
    const int n = StrToInt(lines.Strings(k + 1));
    k += 2;
    for (int m = 0; m < n; ++m) {
      lines.Delete(k + 3);
      lines.Delete(k + 3);
      k += 11;
    }
  }
}

}  // namespace circsim::testing
