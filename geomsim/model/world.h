#pragma once
// The object model of one open page: the five object lists, the coordinate
// mapping between screen pixels and world units, and the run state the
// objects consult. Objects keep a reference to the world they belong to, so
// a test makes a fresh world and builds its page in it. The services of
// windows not built yet go through the installed ports (`ports`,
// ports/ports.h), so two worlds never share a recorder.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include "common/interp/vars.h"
#include "geomsim/numeric/vec.h"
#include "geomsim/ports/ports.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

class Base_Transfer;
using BASE_Transfer_LIST = std::vector<Base_Transfer*>;

// Serials of the last default object names per kind, in the order every
// page header saves them.
struct NameCounters {
  int point_counter = 0;
  int line_counter = 0;
  int circle_counter = 0;
  int object_name_counter = 0;
  int button_counter = 0;
  int picture_counter = 0;
  int iteration_counter = 0;
  int fill_counter = 0;
  int function_curve_counter = 0;
  int other_curve_counter = 0;
  int label_counter = 0;
};

// The pages of the document as text blocks; only the current page also
// lives as objects (object_list), and its block is out of date until it is
// written back.
struct PageList {
  static constexpr int kMaxPages = 100;
  std::vector<std::unique_ptr<TStringList>> pages;  // one block per page, 1 to 100
  int current_page = 1;                             // 1-based
  AnsiString current_page_name;
  AnsiString current_file_name;
  int count() const { return static_cast<int>(pages.size()); }
};

// The four names the transforms refer to; empty is no mark. They name
// whatever object of the current page bears the name and are not saved.
struct TransformMarks {
  AnsiString centre_mark;        // the centre of rotate and scale
  AnsiString mirror_mark;        // the segment, ray or line of mirror
  AnsiString vector_start_mark;  // the translation vector's two points
  AnsiString vector_end_mark;
};

// What the run buttons, the clock display and the two timers of the main
// window show; the window mirrors them onto its controls after each command.
struct RunControls {
  bool run_enabled = true;           // 运行
  bool stop_enabled = false;         // 停止
  bool start_clock_enabled = false;  // 启动时钟
  bool pause_clock_enabled = false;  // 暂停时钟
  bool pause_clock_down = false;
  bool stop_clock_enabled = false;        // 停止时钟
  bool single_step_checked = false;       // 时钟单步模式
  bool single_step_item_enabled = false;  // 时钟单步进行
  // 暂停时钟's caption: the pause or continue word, then this tail.
  AnsiString pause_caption_word;
  AnsiString pause_caption_tail;
  bool clock_label_visible = false;  // Label1
  AnsiString clock_label;
  bool clock_timer_enabled = false;   // Timer1 (interval: World::clock_interval)
  bool button_timer_enabled = false;  // Timer2 (interval: World::button_interval)
  bool editor_stop_enabled = false;   // the program editor's 停止 while a failure shows
};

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
  // While a run of records is read: the first object of batch_list with
  // each name, kept by the reader as it appends, so that looking a parent
  // up costs the same on a page of any size. Null otherwise.
  const std::unordered_map<std::string, Base_Transfer*>* batch_names = nullptr;

  int origin_x = 0;  // screen pixels of the world origin
  int origin_y = 0;
  double scale_x = 50;  // pixels per world unit
  double scale_y = 50;

  // 0 while the page is edited, 1 after Run, 2 while the clock runs.
  int run_mode = 0;
  // Whether the canvas's layer of unmoving objects is up to date.
  int static_layer_valid = 0;

  // ---- the page header: view, drawing defaults and default-name counters
  int axes_shown = 0;  // 1: the coordinate axes are drawn
  int coord_kind = 0;  // 0 square, 1 rectangular, 2 polar
  bool grid_shown = false;
  TColor background_colour = TColor(0xFFFFFF);
  TColor axes_colour = TColor(0x000000);
  TColor current_colour = TColor(0x000000);  // colour of new objects
  // Line style of new objects: 0 until first changed (drawn as 1), then 1..7.
  int current_line_style = 0;
  int current_dot_style = 0;  // 0 hollow, 1 solid
  NameCounters name_counters;
  TFont text_font;           // default font of texts
  TFont label_font;          // default font of name labels
  int clock_interval = 20;   // ms
  int button_interval = 20;  // ms
  int clock_single_step = 0;
  // The page's event programs (program 0 the clock program).
  common::allcx cx_tab{101};

  // ---- the document
  PageList page_list;
  bool document_modified = false;
  // 1 while the shown page came from a document of the older header.
  int document_version = 2;

  // Services installed by the program (ports/ports.h).
  Ports ports = default_ports();

  // ---- run mode, clock, animation and the commands on the selection
  TransformMarks transform_marks;
  RunControls run_controls;
  double elapsed_time = 0;  // s, clock time up to the last pause or step
  // The stopwatch: the counter frequency and the reading at its last start.
  double stopwatch_frequency = 1;
  long long stopwatch_start_count = 0;
  // The whole document as it was at Run, restored by Stop; empty otherwise.
  std::unique_ptr<TStringList> run_snapshot;
  // The page whose programs the user edited and confirmed during the run
  // (0: none): Stop keeps them, as it restores everything else.
  int programs_edited_page = 0;
  // The document was saved during the run: the file holds the page as it
  // ran, so the page Stop puts back is not the saved one.
  bool saved_during_run = false;
  // A program asked to stop the run while a dialog was open over the page:
  // the clock's first tick after the dialog has closed stops it.
  bool stop_pending = false;
  // The interpreter's tables for the page's programs.
  common::allbl bl_tab{501};
  common::cx_error_record cx_error;
  common::zx_record zx;
  // Set when a program run could not publish every variable (the table is full).
  bool variable_limit_reported = false;
  // A program's message (an open with no saved document) is said once a run:
  // a clock program says it at every tick, and each box would come again.
  bool program_message_said = false;
  // The event programs being run now (their numbers): a program is not
  // started again inside itself.
  std::set<int> programs_running;
  // The animation of action buttons (Timer2).
  Base_Transfer* active_button = nullptr;
  bool animation_running = false;
  int redraw_request = 0;  // 2: the idle handler repaints over the cached layer
  BASE_Transfer_LIST moving_list;
  // Key and value lines of one property exchange with an object.
  TStringList property_list;
  // Construction copying (iteration, plug-ins and the replay of construction
  // processes); none owns its objects. The start points, the objects built
  // from them alone, the two together (an object's place here is its source
  // position), the images of every mapping and the copies of the last run.
  BASE_Transfer_LIST iteration_starts;
  BASE_Transfer_LIST iteration_extra_parents;
  BASE_Transfer_LIST iteration_sources;
  BASE_Transfer_LIST iteration_images;
  BASE_Transfer_LIST iteration_work_list;
  // 1 while the iteration dialog takes image points picked on the canvas.
  int iteration_pick_mode = 0;
  // The live page's block did not read when it was shown: the page is
  // empty and its block is kept as it was until the page is changed.
  bool page_unreadable = false;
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
// The delete command: marks the given objects, passes the mark on to every
// object that depends on a marked one, wherever it stands, destroys and removes every marked object.
// Returns how many objects were destroyed.
int delete_with_dependants(World& w, const BASE_Transfer_LIST& chosen);

}  // namespace geomsim
