#pragma once
// What differs between the laboratories' event-program editors. One editor
// class (TGcForm) is built from one of these descriptions; what a host does
// beyond plain data (a grid of its own objects, a caption built from the
// program's object, its own Stop) are hooks on the form. Each laboratory keeps
// its description in its own folder.
#include <vector>

#include "platform/vcl/ansistring.h"

namespace common {

// A text shown through Translate(id, text); id 0 shows the text as it is.
struct GcText {
  int id = 0;
  const char* text = "";
  AnsiString shown() const;
};

// The record field a grid column shows.
enum class GcField { index, name, explain, value, kind, value_kind, host };

struct GcColumn {
  GcText caption;
  GcField field;
  int width;
};

// When a grid row inserts its variable's name.
enum class GcGridInsert { double_click, select_row };

// How templates and list items reach the memo: through the clipboard at the
// caret, or by replacing the memo's selection.
enum class GcInsertMode { clipboard, replace_selection };

// The stop button as designed: shown and usable, usable only once the host
// enables it (for a failed clock tick), or not shown at all.
enum class GcStopButton { shown, disabled, hidden };

struct GcTemplate {
  const char* caption;             // the button's text
  std::vector<const char*> lines;  // inserted as whole lines
};

// One laboratory's editor, written by the laboratory with designated
// initialisers; what is left out takes the value below.
struct GcVariant {
  const char* name = "";

  const char* design_caption = "";  // the caption before the first show
  // Caption shown: title, then the clock or click part, then the message.
  // A laboratory may build its caption itself (a hook on the form).
  GcText title{};
  GcText clock_event{};
  GcText click_event{};

  std::vector<GcColumn> columns{};
  GcGridInsert grid_insert = GcGridInsert::double_click;
  GcInsertMode insert_mode = GcInsertMode::clipboard;

  std::vector<GcTemplate> templates{};
  std::vector<const char*> functions{};   // first list
  std::vector<const char*> statements{};  // second list
  GcText function_prompt{};
  GcText statement_prompt{};

  bool variable_editor_button = true;  // "变量编辑器"
  GcText stop_caption{};
  GcStopButton stop_button = GcStopButton::shown;
  bool stop_calls_host = false;  // the stop button runs the host's Stop itself
  bool clear_stop_on_show = true;
  const char* ok_caption = "确定";
  const char* cancel_caption = "取消";
  bool caret_label = false;  // line and line-count label under the memo
};

// The pieces several laboratories' editors share.
// The if-block template of the English keywords.
const GcTemplate& if_template();
// The function list of the table-based laboratories, in their order.
const std::vector<const char*>& table_functions();
// The grid columns number, name, explanation and value, with the text ids
// of their captions.
std::vector<GcColumn> index_name_explain_value(int index_id, int name_id, int explain_id, int value_id);

}  // namespace common
