#pragma once
// Drawing plug-ins on the page: defining the start points from the
// selection (定义为作图插件的起始器件), gathering what a plug-in saves
// (保存为作图插件) and building a plug-in's construction on the selected
// points (插件). The file itself is geomsim/documents/plugin_file.h.
#include "geomsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

// The start points from the selection, in selection order: their names,
// each followed by ";". 0 when defined (an empty selection gives ""), or
// the id of the message the user gets: 22 for an object that is not a
// point, 23 for a point that is not free; `names` is empty then.
int define_plugin_starts(const World& w, AnsiString& names);
// The default text of those messages (Translate(id, text)).
const char* plugin_message_text(int id);

// What a save of the plug-in starting at `names` holds: the start points
// in their defined order, then every object built from them alone
// (collect_derived_objects, which leaves them in iteration_sources).
// False when a start point is no longer on the page (message 26).
bool collect_plugin_objects(World& w, const AnsiString& names);

enum class PluginApply {
  applied,
  wrong_count,  // message 39: the selection is not as many points as the starts
  unreadable,   // the plug-in is refused whole; nothing is added, no message
};

// Builds the construction of a plug-in's lines (as read from its file) on
// the selection, selected point k standing for start point k. The new
// objects are named as the tools name them, appended to the page and
// selected, newest first; the selected points are flagged as moving so the
// window's recompute pass (recalc_all) brings the page up to date. The
// decimal separator is "." while the records are read.
PluginApply apply_plugin(World& w, const TStringList& lines);

}  // namespace geomsim
