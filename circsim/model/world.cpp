/*
 * Creates the world's working pictures and counts the records in use in its tables. No count is
 * stored: each function rescans its table through one shared template and supplies only the test
 * for a used record. The counts hold only while records stand without gaps, so a deletion must be
 * followed by the matching compact routine.
 */
#include "circsim/model/world.h"

namespace circsim {

World::World() {
  // The start-up pictures: the magnifier's capture square first.
  for (auto& b : obj_bmp) b.make();
  // Relies on the loop above: an empty holder's arrow gives a null pointer.
  obj_bmp[BMP_MAGNIFIER]->SetSize(140, 140);
}

namespace {
template <class Tab, class InUse>
int prefix(const Tab& tab, InUse in_use) {
  // Stops at the first free slot: with 0, 1 and 3 used it gives 2.
  int n = 0;
  while (n < static_cast<int>(tab.size()) && in_use(tab[static_cast<std::size_t>(n)])) ++n;
  return n;
}
}  // namespace

int two_obj_count(const World& w) {
  return prefix(w.fact_two_obj_tab, [](const FACT_TWO_OBJ& p) { return p.state != 0; });
}
int wire_count(const World& w) {
  return prefix(w.dianxian_tab, [](const DIANXIAN& d) { return d.kind != 0; });
}
int ddszkg_count(const World& w) {
  return prefix(w.ddszkg_tab, [](const FACT_DDSZKG& d) { return d.state != 0; });
}
int dcjdq_count(const World& w) {
  return prefix(w.dcjdq_tab, [](const FACT_dcjdq& d) { return d.state != 0; });
}
int hdbzq_count(const World& w) {
  return prefix(w.hdbzq_tab, [](const FACT_HDBZQ& d) { return d.state != 0; });
}
int vbiao_count(const World& w) {
  return prefix(w.fact_3_15vbiao_tab, [](const FACT_3_15VBIAO& d) { return d.state != 0; });
}
int abiao_count(const World& w) {
  return prefix(w.fact_06_3abiao_tab, [](const FACT_06_3ABIAO& d) { return d.state != 0; });
}
int fun_graph_count(const World& w) {
  return prefix(w.fun_graph_tab, [](const FUN_GRAPH& g) { return g.in_use != 0; });
}
int zhu_shi_s_count(const World& w) {
  return prefix(w.zhu_shi_s_tab, [](const ZHU_SHI_S& z) { return z.in_use != 0; });
}
int branch_count(const World& w) {
  return prefix(w.branch_tab, [](const BRANCH& b) { return b.active != 0; });
}

}  // namespace circsim
