#pragma once
// What differs between the laboratories' event-program editors. One editor
// class (TGcForm) is built from one of these descriptions; what a host does
// beyond plain data (the geometry laboratory's grid of variable
// objects and caption, the chemistry laboratory's Stop) are hooks on the form.
#include <vector>

#include "platform/vcl/ansistring.h"

// A text shown through Translate(id, text); id 0 shows the text as it is.
struct gc_text {
  int id = 0;
  const char* text = "";
  AnsiString shown() const;
};

// The record field a grid column shows.
enum class gc_field { index, name, explain, value, kind, value_kind, host };

struct gc_column {
  gc_text caption;
  gc_field field;
  int width;
};

// When a grid row inserts its variable's name.
enum class gc_grid_insert { double_click, select_row };

// How templates and list items reach the memo: through the clipboard at the
// caret, or by replacing the memo's selection.
enum class gc_insert_mode { clipboard, replace_selection };

// The stop button as designed: shown and usable, usable only once the host
// enables it (for a failed clock tick), or not shown at all.
enum class gc_stop_button { shown, disabled, hidden };

struct gc_template {
  const char* caption;              // the button's text
  std::vector<const char*> lines;   // inserted as whole lines
};

struct gc_variant {
  const char* name;

  const char* design_caption;       // the caption before the first show
  // Caption shown: title, then the clock or click part, then the message.
  // The geometry laboratory builds its caption itself (a hook on the form).
  gc_text title;
  gc_text clock_event;
  gc_text click_event;

  std::vector<gc_column> columns;
  gc_grid_insert grid_insert;
  gc_insert_mode insert_mode;

  std::vector<gc_template> templates;
  std::vector<const char*> functions;    // first list
  std::vector<const char*> statements;   // second list
  gc_text function_prompt;
  gc_text statement_prompt;

  bool variable_editor_button;      // "变量编辑器"
  gc_text stop_caption;
  gc_stop_button stop_button;
  bool stop_calls_host;             // the stop button runs the host's Stop itself
  bool clear_stop_on_show;
  const char* ok_caption;
  const char* cancel_caption;
  bool caret_label;                 // line and line-count label under the memo
};

const gc_variant& mechsim_gc_variant();
const gc_variant& circsim_gc_variant();
const gc_variant& reactsim_gc_variant();
const gc_variant& geomsim_gc_variant();
