/*
 * Repeats a construction by copying the objects derived from some starts onto images of those
 * starts, level by level, for a Process_Obj to own. collect_derived_objects fills the World's
 * source lists, copy_construction checks the number of copies, and copy_levels appends them to
 * iteration_work_list, from which the process gets them. These World lists are shared working
 * state: they must describe the right construction before copy_construction runs, and
 * copy_iteration_onto saves and restores them around its own run.
 */
#include "geomsim/commands/iteration.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include "geomsim/commands/style_commands.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

// Objects built on one of these are left out as well, since collect_derived_objects takes an
// object only when all its parents are in its set.
bool never_copied(int type_code) {
  return type_code == TYPE_LABELS || type_code == TYPE_STANDARD_CURVE || type_code == TYPE_OTHER_CURVE ||
         type_code == TYPE_ACTIVE_BUTTON || type_code == TYPE_PHOTOGRAPH || type_code == TYPE_PROCESS_OBJ;
}

// A copy of t by its class (values, flags, colour, style and kind), or
// nullptr for a class that is never copied.
Base_Transfer* copy_of(World& w, const Base_Transfer& t) {
  switch (t.type_code) {
    case TYPE_DOT: return new Dot(w, t);
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY: return new Line(w, t);
    case TYPE_CIRCLE:
    case TYPE_ARC: return new Cir(w, t);
    case TYPE_VAR: return new Var(w, t);
    case TYPE_FILL_AREA: return new FillArea(w, t);
    default: return nullptr;
  }
}

// Each copy computed from its parents, the copies before it among them,
// the rest of the page left where it is.
void recompute_copies(World& w, const BASE_Transfer_LIST& copies) {
  // Everything on the page is marked as moving while one copy at a time is unmarked, computed and
  // marked again for the copies built on it. The copies must therefore come in the order they were
  // made, parents first. They are unmarked in a loop of their own because a process owns them
  // apart from object_list.
  for (Base_Transfer* o : w.object_list) o->moving = true;
  for (Base_Transfer* c : copies) {
    c->moving = false;
    c->recompute();
    c->moving = true;
  }
  for (Base_Transfer* c : copies) c->moving = false;
  for (Base_Transfer* o : w.object_list) o->moving = false;
}

long long saturating_add(long long a, long long b) {
  // A sum over the limit is cut to the limit plus one, which is enough to show that it was passed
  // and keeps the total from growing further.
  const long long cap = kMostIterationCopies + 1;
  return a + b > cap ? cap : a + b;
}

// The levels of copying, depth first: each group of a level is copied and
// then the levels below it, before the next group. The levels wait on a
// list of their own rather than on the call stack, so a count of tens of
// thousands (one mapping, up to the copy limit) goes as deep as it asks.
// The source positions are looked up in `position`.
CopyResult copy_levels(World& w, int depth, std::size_t n, const BASE_Transfer_LIST& new_starts, int last_level_only,
                       const std::unordered_map<const Base_Transfer*, std::size_t>& position) {
  // A level waiting on the list: how many levels are left counting this one, the objects its
  // groups start from, n to a group, and the next group to copy.
  struct Level {
    int depth;
    BASE_Transfer_LIST starts;
    std::size_t next_group = 0;
  };
  std::vector<Level> levels;
  levels.push_back({depth, new_starts});
  while (!levels.empty()) {
    Level& level = levels.back();
    // Starts that do not fill a whole group are ignored: 5 starts with n = 2 give 2 groups.
    const std::size_t groups = n == 0 ? 0 : level.starts.size() / n;
    if (level.next_group >= groups) {
      levels.pop_back();
      continue;
    }
    const std::size_t g = level.next_group++;
    // level refers into the vector, and the push_back at the end of this turn may move its
    // elements, so everything needed from level is read before that.
    const int level_depth = level.depth;
    // m mirrors the sources by position: it begins with this group's n starts and each copy is
    // appended, so the copy of source i is m[i]. With n = 2 the first derived object is source 2
    // and its copy becomes m[2], where later copies find it as a parent.
    BASE_Transfer_LIST m(level.starts.begin() + long(g * n), level.starts.begin() + long(g * n + n));
    bool stopped = false;
    for (Base_Transfer* t : w.iteration_extra_parents) {
      // parent_list is rebuilt for each source, because it holds the parents for take_parents
      // below.
      w.parent_list.clear();
      for (Base_Transfer* p : t->parents) {
        // Parents come before their children among the sources; a replay of
        // damaged lists may break that and is stopped here.
        auto it = position.find(p);
        if (it == position.end() || it->second >= m.size()) {
          stopped = true;
          break;
        }
        w.parent_list.push_back(m[it->second]);
      }
      if (stopped) break;
      Base_Transfer* c = copy_of(w, *t);
      if (!c) continue;  // never collected
      // level_depth counts down, so the last level is 1. With last_level_only the levels above it
      // are still made, since the next ones are built on them, but hidden. Points are also hidden
      // wherever a level has more than one group; a variable keeps its name and its visibility.
      const bool hide_level = last_level_only == 1 && level_depth > 1;
      if (t->type_code == TYPE_VAR) c->name = t->name;
      else if (hide_level || (t->type_code == TYPE_DOT && groups > 1)) c->visible = false;
      c->take_parents();
      // The work list receives the copies parents first, which recompute_copies needs and which
      // lets them be deleted from the back.
      w.iteration_work_list.push_back(c);
      m.push_back(c);
    }
    w.parent_list.clear();
    BASE_Transfer_LIST next;
    if (!stopped && level_depth > 1) {
      // The next level starts from the copies of the images. With start A, image B and B at source
      // position 1, this group starts from B, so m[1] is the copy of B and becomes the next start.
      const std::size_t take = std::min(w.iteration_images.size(), level.starts.size());
      for (std::size_t i = 0; i < take; ++i) {
        auto it = position.find(w.iteration_images[i]);
        if (it == position.end()) {
          w.ports.main_window->show_message("cuowu!");
          stopped = true;
          break;
        }
        next.push_back(m[it->second]);
      }
    }
    if (stopped) {
      // A level below the first that stops at a bad source or image ends
      // only its own run; the level above goes on with its next group.
      if (levels.size() == 1) return CopyResult::not_a_source;
      // The copies this run has made so far stay on iteration_work_list.
      levels.pop_back();
      continue;
    }
    if (level_depth > 1) levels.push_back({level_depth - 1, std::move(next)});
  }
  return CopyResult::done;
}

}  // namespace

void collect_derived_objects(World& w, const BASE_Transfer_LIST& starts) {
  w.iteration_extra_parents.clear();
  w.iteration_sources = starts;
  std::unordered_set<const Base_Transfer*> in(starts.begin(), starts.end());
  // One walk in page order is enough: an object is taken only if each parent is a start or was
  // taken earlier in the walk. Objects without parents are skipped, as nothing derives them.
  for (Base_Transfer* o : w.object_list) {
    if (o->parents.empty() || never_copied(o->type_code) || in.count(o)) continue;
    if (!std::all_of(o->parents.begin(), o->parents.end(), [&](const Base_Transfer* p) { return in.count(p) != 0; }))
      continue;
    // Both lists grow together, so derived object k stands at source position starts.size() + k.
    // copy_levels depends on this when it appends copies to m.
    w.iteration_extra_parents.push_back(o);
    w.iteration_sources.push_back(o);
    in.insert(o);
  }
}

// Counts the copies without making them. With 3 templates, 2 starts, 4 new starts and depth 3, k
// is 2 and the levels add 6 + 12 + 24 = 42. A depth below 1 counts as one level.
long long iteration_copy_count(std::size_t templates, std::size_t starts, std::size_t new_starts, int depth) {
  if (starts == 0 || templates == 0) return 0;
  const long long k = (long long)(new_starts / starts);
  if (k == 0) return 0;
  long long total = 0, level = (long long)templates;
  for (int d = 0; d < std::max(depth, 1); ++d) {
    // Dividing first keeps level * k from overflowing; k is not zero here because that case has
    // returned above.
    if (level > kMostIterationCopies / k) return kMostIterationCopies + 1;
    level *= k;
    total = saturating_add(total, level);
    if (total > kMostIterationCopies) return total;
  }
  return total;
}

CopyResult copy_construction(World& w, int depth, const BASE_Transfer_LIST& starts,
                             const BASE_Transfer_LIST& new_starts, int last_level_only) {
  // Checked before the first copy is allocated, so too_many leaves nothing to delete.
  if (iteration_copy_count(w.iteration_extra_parents.size(), starts.size(), new_starts.size(), depth) >
      kMostIterationCopies)
    return CopyResult::too_many;
  std::unordered_map<const Base_Transfer*, std::size_t> position;
  // The first place of each source counts, as a search from the front finds it.
  for (std::size_t i = 0; i < w.iteration_sources.size(); ++i) position.emplace(w.iteration_sources[i], i);
  return copy_levels(w, depth, starts.size(), new_starts, last_level_only, position);
}

// Carries images over from the copy's parents to the source's by position: an image that is
// copy.parents[3] gives source.parents[3]. Lists of different length do not correspond, so the
// result is then false and out stays empty.
bool level_images_for_copy(const Base_Transfer& source, const Base_Transfer& copy, const BASE_Transfer_LIST& images,
                           BASE_Transfer_LIST& out) {
  out.clear();
  if (copy.parents.size() != source.parents.size()) return false;
  for (Base_Transfer* image : images) {
    // An image not among the copy's parents stays itself, found nowhere
    // among the source's either, as in an iteration of its own.
    auto it = std::find(copy.parents.begin(), copy.parents.end(), image);
    out.push_back(it == copy.parents.end() ? image : source.parents[std::size_t(it - copy.parents.begin())]);
  }
  return true;
}

// The link is a name, looked up on the page at each call. If it is empty, not found, the process
// itself or not an iteration, the result is nullptr and the callers treat the process as an
// iteration of its own.
Base_Transfer* iteration_copied_from(const World& w, const Base_Transfer& process) {
  if (process.bound_to.IsEmpty()) return nullptr;
  Base_Transfer* source = find_by_name(w.object_list, process.bound_to);
  if (!source || source == &process || source->type_code != TYPE_PROCESS_OBJ) return nullptr;
  return source;
}

CopyResult copy_iteration_onto(World& w, const Base_Transfer& source, const BASE_Transfer_LIST& images, int count,
                               int last_level_only, BASE_Transfer_LIST& made) {
  return copy_iteration_onto(w, source, images, source.template_objects, count, last_level_only, made);
}

CopyResult copy_iteration_onto(World& w, const Base_Transfer& source, const BASE_Transfer_LIST& images,
                               const BASE_Transfer_LIST& level_images, int count, int last_level_only,
                               BASE_Transfer_LIST& made) {
  // The run borrows these World lists and puts them back whatever the result. The restore below
  // goes by index, so the order here must match it.
  const BASE_Transfer_LIST kept[] = {w.iteration_starts, w.iteration_images, w.iteration_sources,
                                     w.iteration_extra_parents, w.iteration_work_list};
  const BASE_Transfer_LIST& starts = source.template_inputs;
  const BASE_Transfer_LIST& sources = source.parents;
  w.iteration_starts = starts;
  w.iteration_sources = sources;
  // A process's parents are its sources with the starts in front, so the rest are the objects to
  // copy. The min keeps the range valid when there are fewer sources than starts.
  w.iteration_extra_parents.assign(sources.begin() + long(std::min(starts.size(), sources.size())), sources.end());
  w.iteration_work_list.clear();
  // The next levels take the images of the images, found where
  // `level_images` stand among the source's sources.
  w.iteration_images = level_images;
  const CopyResult r = copy_construction(w, count, starts, images, last_level_only);
  // Taken before the restore below overwrites the work list.
  made = w.iteration_work_list;
  w.iteration_starts = kept[0];
  w.iteration_images = kept[1];
  w.iteration_sources = kept[2];
  w.iteration_extra_parents = kept[3];
  w.iteration_work_list = kept[4];
  w.parent_list.clear();
  if (r != CopyResult::done) {
    // Deleted from the back, so that a copy goes before the parents it was built on. After a
    // failure the caller gets an empty made.
    for (auto it = made.rbegin(); it != made.rend(); ++it) delete *it;
    made.clear();
  }
  return r;
}

CopyResult copy_iteration_anew(World& w, Base_Transfer& process) {
  auto* p = dynamic_cast<Process_Obj*>(&process);
  // A process that already owns copies is refused, because the assignment below would replace its
  // list without deleting them.
  if (!p || !p->owned_objects.empty()) return CopyResult::not_a_source;
  const Base_Transfer* source = iteration_copied_from(w, *p);
  BASE_Transfer_LIST level_images, made;
  if (!source || !level_images_for_copy(*source, *p, p->template_objects, level_images)) {
    // Without a usable source the process repeats its own construction, with its own images
    // leading to the next level.
    source = p;
    level_images = p->template_objects;
  }
  const CopyResult r = copy_iteration_onto(w, *source, p->template_objects, level_images, p->pro_num, p->type, made);
  if (r != CopyResult::done) return r;
  p->owned_objects = made;
  restyle_iteration_copies(w, *p);
  recompute_copies(w, p->owned_objects);
  return r;
}

// iteration_starts and the lists of collect_derived_objects must be filled beforehand. Only
// too_many returns nullptr; after not_a_source the process is still made, and result tells the
// caller.
Base_Transfer* iterate(World& w, const BASE_Transfer_LIST& images, int count, int last_level_only, CopyResult* result) {
  w.iteration_images = images;
  w.iteration_work_list.clear();
  const CopyResult r = copy_construction(w, count, w.iteration_starts, images, last_level_only);
  if (result) *result = r;
  if (r == CopyResult::too_many) return nullptr;
  auto* process = new Process_Obj(w, w.iteration_starts, w.iteration_images, w.iteration_sources, w.iteration_work_list,
                                  count, last_level_only);
  const AnsiString k = Translate(464, "迭代");
  do {
    ++w.name_counters.iteration_counter;
    process->name = k + IntToStr(w.name_counters.iteration_counter);
  } while (find_by_name(w.object_list, process->name));
  process->text = process->name;
  w.object_list.push_back(process);
  // A drag by zero leaves the starts where they are; it is done for the update pass that follows.
  for (Base_Transfer* s : w.iteration_starts) s->drag_by({0, 0}, false);
  update_pass(w);
  clear_selection(w);
  process->selected = true;
  w.selected_list.push_back(process);
  return process;
}

void prepare_iteration_edit(World& w, Base_Transfer& process) {
  w.iteration_starts = process.template_inputs;
  w.iteration_images = process.template_objects;
  w.iteration_sources.clear();
  w.iteration_extra_parents.clear();
  w.iteration_work_list.clear();
  // The parents are split again as they were collected: the first template_inputs.size() are the
  // starts, and the ones after them are the objects to copy.
  for (std::size_t k = 0; k < process.parents.size(); ++k) {
    w.iteration_sources.push_back(process.parents[k]);
    if (k >= w.iteration_starts.size()) w.iteration_extra_parents.push_back(process.parents[k]);
  }
  w.iteration_pick_mode = 1;
}

CopyResult reiterate(World& w, Base_Transfer& process, const BASE_Transfer_LIST& images, int count,
                     int last_level_only) {
  auto* p = dynamic_cast<Process_Obj*>(&process);
  if (!p) return CopyResult::not_a_source;
  if (const Base_Transfer* source = iteration_copied_from(w, *p)) {
    // A transformed copy: its points are images of the source's, not
    // constructions of its own, so the source's construction is repeated
    // on the images picked.
    BASE_Transfer_LIST level_images, made;
    if (!level_images_for_copy(*source, *p, images, level_images)) return CopyResult::not_a_source;
    const CopyResult r = copy_iteration_onto(w, *source, images, level_images, count, last_level_only, made);
    if (r != CopyResult::done) return r;
    // The old copies go only after the new ones have been made, so a failure above leaves the
    // process as it was.
    for (auto it = p->owned_objects.rbegin(); it != p->owned_objects.rend(); ++it) delete *it;
    p->owned_objects = made;
    p->template_objects = images;
    p->pro_num = count;
    p->type = last_level_only;
    restyle_iteration_copies(w, *p);
    recompute_copies(w, p->owned_objects);
    return r;
  }
  const BASE_Transfer_LIST kept_images = w.iteration_images;
  w.iteration_images = images;
  w.iteration_work_list.clear();
  // This reads iteration_sources and iteration_extra_parents from the World, so they must already
  // hold this process's lists, as prepare_iteration_edit leaves them.
  const CopyResult r = copy_construction(w, count, p->template_inputs, images, last_level_only);
  if (r != CopyResult::done) {
    for (auto it = w.iteration_work_list.rbegin(); it != w.iteration_work_list.rend(); ++it) delete *it;
    w.iteration_work_list.clear();
    w.iteration_images = kept_images;
    return r;
  }
  for (auto it = p->owned_objects.rbegin(); it != p->owned_objects.rend(); ++it) delete *it;
  p->owned_objects = w.iteration_work_list;
  // The process now owns these copies, so the work list must no longer hold them.
  w.iteration_work_list.clear();
  p->template_objects = images;
  p->pro_num = count;
  p->type = last_level_only;
  restyle_iteration_copies(w, *p);
  for (Base_Transfer* s : p->template_inputs) s->drag_by({0, 0}, false);
  update_pass(w);
  return r;
}

namespace {

// Gives copies to the iterations on the page that own none and have starts. It stops at the first
// one over the copy limit and returns false; those handled before it keep their copies.
struct PageIterationCopier : IterationCopier {
  bool copy_iterations(World& w) override {
    bool all = true;
    for (Base_Transfer* o : w.object_list) {
      auto* p = o->type_code == TYPE_PROCESS_OBJ ? dynamic_cast<Process_Obj*>(o) : nullptr;
      if (!p || !p->owned_objects.empty() || p->template_inputs.empty()) continue;
      // A transformed copy of an iteration repeats that iteration's
      // construction on its own images.
      Base_Transfer* source = iteration_copied_from(w, *p);
      BASE_Transfer_LIST level_images;
      if (source && level_images_for_copy(*source, *p, p->template_objects, level_images)) {
        BASE_Transfer_LIST made;
        // Only too_many ends the walk. After not_a_source made is empty, and the process is left
        // without copies.
        if (copy_iteration_onto(w, *source, p->template_objects, level_images, p->pro_num, p->type, made) ==
            CopyResult::too_many) {
          all = false;
          break;
        }
        p->owned_objects = made;
      } else {
        // This loads the process's lists and empties the work list, but also turns pick mode on,
        // so the mode is set back to 0 because nothing is being picked here.
        prepare_iteration_edit(w, *p);
        w.iteration_pick_mode = 0;
        if (copy_construction(w, p->pro_num, p->template_inputs, p->template_objects, p->type) ==
            CopyResult::too_many) {
          all = false;
          break;
        }
        p->owned_objects = w.iteration_work_list;
        w.iteration_work_list.clear();
      }
      // The page is as it was saved.
      restyle_iteration_copies(w, *p);
      recompute_copies(w, p->owned_objects);
    }
    for (Base_Transfer* c : w.iteration_work_list) delete c;
    w.iteration_work_list.clear();
    w.iteration_starts.clear();
    w.iteration_images.clear();
    w.iteration_sources.clear();
    w.iteration_extra_parents.clear();
    return all;
  }
};

}  // namespace

IterationCopier* page_iteration_copier() {
  // One shared object is enough, as it has no state of its own. Callers must not delete it.
  static PageIterationCopier copier;
  return &copier;
}

bool fits_iteration(const World& w) {
  if (w.selected_list.empty()) return false;
  return std::all_of(w.selected_list.begin(), w.selected_list.end(), [](const Base_Transfer* o) {
    // The type code is tested first because the cast is valid only for a Dot.
    return o->type_code == TYPE_DOT && static_cast<const Dot*>(o)->type == DOT_FREE;
  });
}

}  // namespace geomsim
