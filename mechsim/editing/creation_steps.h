#pragma once
// The steps that the placing tools of object_creation share, and the
// placing routine of each family of tools: moving objects, the one-press
// kinds (charges, gravitation centres, nails, pulleys, points, notes,
// curve objects), fields and tracks, and the connectors.
#include "mechsim/editing/object_creation.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/records_objects.h"

namespace mechsim::creation {

inline constexpr double kPi = 3.14159265358979323846;

struct EntryStyle {
  int style1, style2, style3, size;
  TColor c1, c2, c3;
};

// The small kinds: a record table with a names array, all alike.
struct SmallKind {
  AnsiString* names;
  int* counter;
  int id;
  const char* word;
  void (*pack)(World&);
  EntryStyle style;
};

AnsiString tr(World& w, int id, const AnsiString& def);
void message_box(World& w, int id, const AnsiString& text);
void used_up(World& w);
void status(World& w, int id, const AnsiString& text);
void tool_changed(const CreationContext& ctx);
bool name_taken_in_s_obj(World& w, const AnsiString& name, int except);
AnsiString make_name(World& w, int& counter, int id, const AnsiString& word, bool unique, int s_obj_slot = -2);
bool add_entry(World& w, int kind, const AnsiString& name, const EntryStyle& s);
void drop_entry(World& w, const AnsiString& name);
SmallKind small_kind(World& w, int tool);
bool small_slot_free(World& w, int tool, int k);
int free_small_slot(World& w, int tool);
int claim_small_slot(World& w, int tool, AnsiString& name);
void confirm_small_defaults(World& w, int tool, int k);
void finish_small(World& w, EditingState& ed, const CreationContext& ctx, int tool, int k, const AnsiString& name,
                  bool tool_off_before);
double dist(double ax, double ay, double bx, double by);
int pick_object(World& w, int X, int Y, int skip);
bool inside_slope(const S_OBJ& o, double zoom_div, int X, int Y, bool divide);
// The plate or slope under canvas pixel (X, Y) that a slider dropped there
// rests on; -1 when there is none.
int slider_support_at(const World& w, int X, int Y);
// True when `support` is a slope that already carries a slider.
bool slope_has_slider(const World& w, int support);

// The placing routines, by family; true when the scene is to be prepared.
bool place_moving(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y);
bool place_point_kind(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y);
bool place_area(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y);
bool place_track(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y);
bool place_connector(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y);

}  // namespace mechsim::creation
