/*
 * Turns selected free points into a list of start names, gathers what is built on them, and
 * replays a stored construction on other points. apply_plugin pairs the first start_count
 * templates with the selection and builds the rest in file order, finding each one's parents in a
 * growing map of finished objects. The world carries the arguments between steps: parent_list
 * brings the parents to a new object, and the iteration lists bring a process its sources and
 * images, so they must be filled before the call that uses them.
 */
#include "geomsim/commands/plugins.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "geomsim/commands/iteration.h"
#include "geomsim/documents/plugin_file.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace geomsim {

namespace {

// The counter raised until the name it gives is not on the page.
AnsiString counted_name(World& w, int& counter, const std::function<AnsiString(int)>& make) {
  AnsiString name;
  do {
    // The counter rises before the first try and stays at the value used: from 2, with the names
    // for 3 and 4 taken, it ends at 5 and the next call tries 6.
    ++counter;
    name = make(counter);
  } while (find_by_name(w.object_list, name));
  return name;
}

// A new object from template t by its class, named for its kind; nullptr
// for a kind a plug-in does not build (read_plugin has refused those).
Base_Transfer* build_from(World& w, const Base_Transfer& t) {
  NameCounters& c = w.name_counters;
  auto letters = [&](int id, const char* word, int& counter) {
    const AnsiString k = Translate(id, word);
    return counted_name(w, counter, [&](int n) { return k + letter_name(n); });
  };
  auto numbered = [&](int id, const char* word, int& counter) {
    const AnsiString k = Translate(id, word);
    return counted_name(w, counter, [&](int n) { return k + IntToStr(n); });
  };
  Base_Transfer* o = nullptr;
  switch (t.type_code) {
    case TYPE_DOT:
      o = new Dot(w, t);
      o->name = letters(456, "点", c.point_counter);
      o->text = o->name;
      break;
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY:
      o = new Line(w, t);
      o->name = letters(460, "线", c.line_counter);
      o->text = o->name;
      break;
    case TYPE_CIRCLE:
      o = new Cir(w, t);
      o->name = letters(461, "圆", c.circle_counter);
      o->text = o->name;
      break;
    case TYPE_ARC:
      o = new Cir(w, t);
      // Arcs share the circle counter, so after a circle numbered 3 the first try for an arc is 4,
      // although the prefixes differ.
      o->name = letters(462, "弧", c.circle_counter);
      o->text = o->name;
      break;
    case TYPE_VAR:
      o = new Var(w, t);
      o->name = new_object_name(w);
      break;
    case TYPE_LABELS:
      o = new Labels(w, t);
      o->name = numbered(457, "标签", c.label_counter);
      break;
    case TYPE_FILL_AREA:
      o = new FillArea(w, t);
      o->name = numbered(463, "填充", c.fill_counter);
      break;
    case TYPE_PROCESS_OBJ:
      o = new Process_Obj(w, t);
      o->name = numbered(464, "迭代", c.iteration_counter);
      o->text = o->name;
      break;
    default: break;
  }
  return o;
}

// The objects of `map` standing where the templates of `list` stand.
BASE_Transfer_LIST mapped(const BASE_Transfer_LIST& list, const std::unordered_map<const Base_Transfer*, int>& at,
                          const BASE_Transfer_LIST& map) {
  BASE_Transfer_LIST out;
  // A template's index in the plug-in list is also the index of its built object in map, so a
  // parent must stand before its children; a template unknown to the index makes at.at throw.
  for (const Base_Transfer* p : list) out.push_back(map[at.at(p)]);
  return out;
}

// A construction process built again: its copies made on the mapped
// start and image objects, as the iteration made them.
void rebuild_process(World& w, Process_Obj& made, const Process_Obj& t,
                     const std::unordered_map<const Base_Transfer*, int>& at, const BASE_Transfer_LIST& map) {
  made.template_inputs = mapped(t.template_inputs, at, map);
  made.template_objects = mapped(t.template_objects, at, map);
  w.iteration_sources = made.parents;
  // The first m parents pair with the template inputs and the rest become extra parents: 2 inputs
  // and 5 parents leave 3 extras. The min keeps the iterator in range when there are fewer parents
  // than inputs.
  const std::size_t m = std::min(t.template_inputs.size(), made.parents.size());
  w.iteration_extra_parents.assign(made.parents.begin() + long(m), made.parents.end());
  w.iteration_images = made.template_objects;
  // Emptied first so that owned_objects, taken from this list after the call, holds nothing left
  // over from earlier work.
  w.iteration_work_list.clear();
  copy_construction(w, made.pro_num, made.template_inputs, made.template_objects, made.type);
  made.owned_objects = w.iteration_work_list;
  w.iteration_work_list.clear();
}

}  // namespace

const char* plugin_message_text(int id) {
  switch (id) {
    case 22: return "你选择的作图插件的起始器件中有不是点的对象，请重新选择";
    case 23: return "你选择的作图插件的起始器件只能是自由点！";
    case 26: return "定义的作图插件的起始器件有不存在的点，请重新确认起始器件后再保存插件！";
    case 39: return "您选择的点的数目和插件的起始器件的数目不相等！";
    default: return "";
  }
}

int define_plugin_starts(const World& w, AnsiString& names) {
  names = "";
  // Names gather in a local, so a failure at the third object does not hand back the first two;
  // points A and B give "A;B;".
  AnsiString made;
  for (const Base_Transfer* o : w.selected_list) {
    if (o->type_code != TYPE_DOT) return 22;
    // The static_cast relies on the type code test above, so the two checks cannot change places.
    if (static_cast<const Dot*>(o)->type != DOT_FREE) return 23;
    made = made + o->name + ";";
  }
  names = made;
  return 0;
}

bool collect_plugin_objects(World& w, const AnsiString& names) {
  int count = 0;
  // Every name ends with a semicolon, so counting them counts the names: "A;B;" gives 2.
  for (char ch : names.str()) count += ch == ';' ? 1 : 0;
  w.parent_list.clear();
  if (!resolve_parent_names(w, names, count, w.object_list)) {
    w.parent_list.clear();
    return false;
  }
  // A copy is needed because parent_list is emptied before the starts are passed on.
  const BASE_Transfer_LIST starts = w.parent_list;
  w.parent_list.clear();
  collect_derived_objects(w, starts);
  return true;
}

PluginApply apply_plugin(World& w, const TStringList& lines) {
  // This object lives until the function returns, so the point separator also holds while the
  // objects are built.
  DecimalSeparatorScope dot('.');
  PluginTemplates plugin;
  if (!read_plugin(w, lines, plugin)) return PluginApply::unreadable;
  const BASE_Transfer_LIST& t = plugin.objects();
  const int s = plugin.start_count;
  if (int(w.selected_list.size()) != s) return PluginApply::wrong_count;

  std::unordered_map<const Base_Transfer*, int> at;
  for (int i = 0; i < int(t.size()); ++i) at.emplace(t[i], i);
  // The selection fills indices 0 to s-1, and each push_back below keeps map[i] matched to t[i].
  // With 2 starts and 5 templates the loop builds 2, 3 and 4, and a parent at index 1 resolves to
  // the second selected point.
  BASE_Transfer_LIST map = w.selected_list;
  for (int i = s; i < int(t.size()); ++i) {
    const Base_Transfer& tpl = *t[i];
    w.parent_list = mapped(tpl.parents, at, map);
    Base_Transfer* o = build_from(w, tpl);
    o->take_parents();
    w.parent_list.clear();
    w.object_list.push_back(o);
    map.push_back(o);
    // A label with parents is recomputed once while its first parent counts as moving; both flags
    // are lowered again afterwards.
    if (o->type_code == TYPE_LABELS && !o->parents.empty()) {
      Base_Transfer* first = o->parents[0];
      first->moving = true;
      o->recompute();
      o->moving = false;
      first->moving = false;
    } else if (o->type_code == TYPE_PROCESS_OBJ) {
      rebuild_process(w, *static_cast<Process_Obj*>(o), static_cast<const Process_Obj&>(tpl), at, map);
    }
  }
  // This waits until the loop is done because placing a label lowers the flag of its first parent,
  // which may be a selected point. It also has to precede clear_selection, as it walks the
  // selection.
  for (Base_Transfer* p : w.selected_list) p->moving = true;
  clear_selection(w);
  const int built = int(t.size()) - s;
  for (int k = 0; k < built; ++k) {
    // k counts back from the end: with 10 objects on the page and 3 built, the indices are 9, 8
    // and 7.
    Base_Transfer* o = w.object_list[w.object_list.size() - 1 - std::size_t(k)];
    o->selected = true;
    w.selected_list.push_back(o);
  }
  return PluginApply::applied;
}

}  // namespace geomsim
