#pragma once
// The object model of one open page: the five object lists, the coordinate
// mapping between screen pixels and world units, and the run state the
// objects consult. Objects keep a reference to the world they belong to, so
// a test makes a fresh world and builds its page in it. The services of
// windows not built yet go through the installed ports (`ports`,
// ports/ports.h), so two worlds never share a recorder.
#include <vector>
#include "geomsim/numeric/vec.h"
#include "geomsim/ports/ports.h"
#include "platform/vcl/ansistring.h"

namespace geomsim {

class Base_Transfer;
using BASE_Transfer_LIST = std::vector<Base_Transfer*>;

struct World {
  World() = default;
  // Destroys the objects of object_list (the page owns them).
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  BASE_Transfer_LIST locus_list;     // scratch of a locus being traced
  BASE_Transfer_LIST object_list;    // the page, in creation order; owns its members
  BASE_Transfer_LIST parent_list;    // parents gathered for the object being built
  BASE_Transfer_LIST selected_list;  // the selection in picking order
  BASE_Transfer_LIST batch_list;     // objects of the current load, paste or transform

  int origin_x = 0;  // screen pixels of the world origin
  int origin_y = 0;
  double scale_x = 50;  // pixels per world unit
  double scale_y = 50;

  // 0 while the page is edited, 1 after Run, 2 while the clock runs.
  int run_mode = 0;
  // Whether the canvas's layer of unmoving objects is up to date.
  int static_layer_valid = 0;

  // Services installed by the program (ports/ports.h).
  Ports ports = default_ports();
};

// Empty every list without destroying anything / destroy the page's objects.
void init_object_lists(World& w);
void free_object_lists(World& w);
// Destroys every object of object_list and empties all lists.
void clear_page(World& w);

Values screen_to_world(const World& w, const Values& p);
Values world_to_screen(const World& w, const Values& p);
double screen_to_world_x(const World& w, double x);
double screen_to_world_y(const World& w, double y);
double world_to_screen_x(const World& w, double x);
double world_to_screen_y(const World& w, double y);

// First object of the list with that name, or nullptr.
Base_Transfer* find_by_name(const BASE_Transfer_LIST& list, const AnsiString& name);

// Looks up the first count names of "A;B;" in objects, filling parent_list;
// false at the first name not found. objects is never parent_list itself.
bool resolve_parent_names(World& w, const AnsiString& names, int count, const BASE_Transfer_LIST& objects);

// One update pass: recompute every object of object_list in list order,
// then clear every moving flag. The caller has flagged what it changed.
void update_pass(World& w);
// The locus tracer's pass over locus_list; clears moving and moved there.
void recompute_locus_list(World& w);
// The delete command: marks the given objects, passes the mark on through
// the page in list order, destroys and removes every marked object.
// Returns how many objects were destroyed.
int delete_with_dependants(World& w, const BASE_Transfer_LIST& chosen);

}  // namespace geomsim
