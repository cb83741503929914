/*
 * Keeps the object lists of a page consistent while objects are looked up, recomputed and
 * destroyed, and maps between pixels and world units. Several lists can point at the same object,
 * but destruction goes through object_list alone, after the pointers have been taken out of the
 * five lists. Passes run in list order.
 */
#include "geomsim/model/world.h"

#include <algorithm>
#include <string>
#include "geomsim/model/base_transfer.h"

namespace geomsim {

World::~World() { clear_page(*this); }

void init_object_lists(World& w) {
  w.locus_list.clear();
  w.object_list.clear();
  w.parent_list.clear();
  w.selected_list.clear();
  w.batch_list.clear();
}

// Empties the lists only; the objects stay alive, and clear_page is what destroys them.
void free_object_lists(World& w) { init_object_lists(w); }

void clear_page(World& w) {
  // The objects move to a local list first, so the world's lists are already empty while
  // destructors run. Deleting backwards takes later objects before the earlier ones they may
  // depend on.
  BASE_Transfer_LIST page;
  page.swap(w.object_list);
  init_object_lists(w);
  for (auto it = page.rbegin(); it != page.rend(); ++it) delete *it;
}

Values screen_to_world(const World& w, const Values& p) {
  if (p.size() < 2) return {};
  return {screen_to_world_x(w, p[0]), screen_to_world_y(w, p[1])};
}

Values world_to_screen(const World& w, const Values& p) {
  if (p.size() < 2) return {};
  return {world_to_screen_x(w, p[0]), world_to_screen_y(w, p[1])};
}

double screen_to_world_x(const World& w, double x) { return (x - w.origin_x) / w.scale_x; }
// Screen y grows downwards, hence the reversed difference. With origin_y 300 and scale_y 50, pixel
// 200 is (300 - 200) / 50 = 2, and world_to_screen_y gives 300 - 2 * 50 = 200 back. The scale must
// not be zero.
double screen_to_world_y(const World& w, double y) { return (w.origin_y - y) / w.scale_y; }
double world_to_screen_x(const World& w, double x) { return x * w.scale_x + w.origin_x; }
double world_to_screen_y(const World& w, double y) { return w.origin_y - y * w.scale_y; }

Base_Transfer* find_by_name(const BASE_Transfer_LIST& list, const AnsiString& name) {
  for (Base_Transfer* o : list)
    if (o->name == name) return o;
  return nullptr;
}

bool resolve_parent_names(World& w, const AnsiString& names, int count, const BASE_Transfer_LIST& objects) {
  w.parent_list.clear();
  const std::string& s = names.str();
  std::size_t start = 0;
  for (int k = 0; k < count; ++k) {
    const std::size_t p = s.find(';', start);
    // Each name needs its closing ";": "A;B" with count 2 fails at B, leaving A in parent_list.
    if (p == std::string::npos) return false;
    Base_Transfer* o = nullptr;
    // Compared by address, because the name index describes batch_list and no other list.
    if (&objects == &w.batch_list && w.batch_names) {
      const auto it = w.batch_names->find(s.substr(start, p - start));
      if (it != w.batch_names->end()) o = it->second;
    } else {
      o = find_by_name(objects, AnsiString(s.substr(start, p - start)));
    }
    if (!o) return false;
    w.parent_list.push_back(o);
    start = p + 1;
  }
  return true;
}

void update_pass(World& w) {
  for (Base_Transfer* o : w.object_list) o->recompute();
  // A separate loop, so the flags stay set until the last object has been recomputed.
  for (Base_Transfer* o : w.object_list) o->moving = false;
}

void recompute_locus_list(World& w) {
  for (Base_Transfer* o : w.locus_list) o->recompute();
  for (Base_Transfer* o : w.locus_list) {
    o->moving = false;
    o->moved = false;
  }
}

int delete_with_dependants(World& w, const BASE_Transfer_LIST& chosen) {
  for (Base_Transfer* o : chosen) o->deleted = true;
  // Most objects come after their parents, so one pass in page order
  // usually takes everything; a graph or variable whose formula was later
  // given a newer variable comes before it, and the passes go on until none
  // takes the mark, so that nothing is left holding a destroyed parent.
  for (bool more = true; more;) {
    more = false;
    // The call stands before "|| more"; the other way round, it would be skipped once one object
    // had taken the mark.
    for (Base_Transfer* o : w.object_list) more = o->inherit_deletion() || more;
  }
  BASE_Transfer_LIST doomed;
  for (Base_Transfer* o : w.object_list)
    if (o->deleted) doomed.push_back(o);
  auto drop = [&](BASE_Transfer_LIST& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](Base_Transfer* o) { return o->deleted; }), list.end());
  };
  // The lists are filtered before anything is deleted, since the test reads each object's mark.
  // chosen may itself be one of them, as it is not read again.
  drop(w.object_list);
  drop(w.selected_list);
  drop(w.parent_list);
  drop(w.batch_list);
  drop(w.locus_list);
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) delete *it;
  return int(doomed.size());
}

}  // namespace geomsim
