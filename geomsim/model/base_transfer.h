#pragma once
// Base_Transfer: what every object of a page shares (name, parents, flags,
// colour, text, label data, font), the fourteen operations every class may
// override in this order, and the common record (record.cpp).
#include <initializer_list>
#include <memory>
#include "geomsim/model/line_cursor.h"
#include "geomsim/model/line_sink.h"
#include "geomsim/model/world.h"
#include "geomsim/numeric/vec.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/types.h"

namespace geomsim {

// Type codes, the first line of every record.
enum TypeCode : int {
  TYPE_DOT = 1,
  TYPE_SEGMENT = 2,
  TYPE_LINE = 3,
  TYPE_RAY = 4,
  TYPE_CIRCLE = 5,
  TYPE_ARC = 6,
  TYPE_VAR = 7,
  TYPE_LABELS = 8,
  TYPE_FILL_AREA = 9,
  TYPE_STANDARD_CURVE = 10,
  TYPE_OTHER_CURVE = 11,
  TYPE_ACTIVE_BUTTON = 12,
  TYPE_PHOTOGRAPH = 13,
  TYPE_PROCESS_OBJ = 100,
};

// Lines of the common record, before the class's own lines.
inline constexpr int COMMON_RECORD_LINES = 37;

class Base_Transfer {
public:
  explicit Base_Transfer(World& w);
  virtual ~Base_Transfer();
  Base_Transfer(const Base_Transfer&) = delete;
  Base_Transfer& operator=(const Base_Transfer&) = delete;

  World& world() const { return *world_; }

  AnsiString name;
  AnsiString pending_parents;  // parent names not found while reading, each followed by ";"
  int pending_parent_count = 0;
  Values values;
  int type_code = 0;
  int mark = 0;
  AnsiString bound_to;
  bool defined = true;
  bool visible = true;
  bool deleted = false;
  bool draggable = true;
  bool moved = false;
  bool selected = false;
  bool moving = false;
  BASE_Transfer_LIST parents;
  BASE_Transfer_LIST template_inputs;
  BASE_Transfer_LIST template_objects;
  BASE_Transfer_LIST owned_objects;
  TColor color = clBlack;
  AnsiString text;
  AnsiString spare_text;
  Values label_top_left;
  Values label_bottom_right;
  std::unique_ptr<TFont> font;
  bool label_visible = false;
  double label_pos = 0;
  double label_dist = 0;

  // ---- the slots, in this order
  virtual int reserved();
  virtual int hit_label(TCanvas* canvas, Values point);
  virtual int hit_test(TCanvas* canvas, Values point);
  virtual bool select_in_region(TCanvas* canvas, TRect band);
  virtual int drag_by(Values offset, bool flag);
  virtual int move_label_by(Values offset);
  virtual void run_step(int canvas_width, int canvas_height);
  virtual void draw(TCanvas* canvas);
  virtual void save_own(LineSink& list);
  virtual bool load_own(LineCursor& list);
  virtual void recompute();
  virtual void mark_needed(int mark);
  virtual TStringList* get_properties(TStringList* keys);
  virtual void set_properties(TStringList* pairs);

  // ---- shared operations
  void take_parents();
  // Takes the deletion mark from a marked parent or bound-to object; true
  // when it newly took it.
  bool inherit_deletion();
  void write_record(TStringList* list);
  void write_record(LineSink& lines);
  // Never throws; false for a damaged record. The cursor ends past the
  // lines read, including those of a damaged record.
  bool read_record(LineCursor& lines, bool keep_links);
  // The same off the front of a list (consumed lines are gone).
  bool read_record(TStringList* list, bool keep_links);

  // One property of another object through get_properties ("" if unknown).
  AnsiString property_text(const char* key);
  double property_real(const char* key);

protected:
  // Steps 1 and 2 of every recompute: false when nothing this object
  // depends on changed in the pass; otherwise the object is now moving.
  bool begin_recompute();
  bool any_parent_undefined() const;
  // Whether a parent is moving in this pass or stands after this object in
  // the page (so its value is newer than this object's).
  bool parent_moved_or_later() const;
  // values[0..1] on the screen moved by offset in world units; during a run
  // a position that changes marks the object moved.
  Values screen_moved_by(const Values& offset);
  // The shared tail of the copying constructors.
  void copy_base_from(const Base_Transfer& src, bool with_text);
  // mark, draggable, colour, visibility and definedness of src.
  void copy_flags_from(const Base_Transfer& src);
  // The properties of src under these keys, through its get_properties and
  // this object's set_properties.
  void copy_properties_from(const Base_Transfer& src, std::initializer_list<const char*> keys);
  // Label box hit shared by points, lines and circles.
  int label_box_hit(const Values& point) const;
  // parents then bound-to, as points, lines and circles mark.
  void mark_parents_and_bound(int m, bool with_bound);

private:
  World* world_;
};

// Mean of the two scales as the classes use it for pixel tolerances.
double mean_scale_norm(const World& w);  // sqrt(scale_x² + scale_y²)

}  // namespace geomsim
