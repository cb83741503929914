/*
 * Supplies the two fixed descriptions that adapt the shared event-program interpreter and its
 * editor to the circuit laboratory. Each is built once, on the first call, and handed out by const
 * reference, so callers share one object that lives until the program ends.
 */
#include "circsim/scripting/script_profile.h"

#include "circsim/model/interp_tables.h"
#include "common/interp/statements.h"

namespace circsim {

const common::ScriptProfile& script_profile() {
  static const common::ScriptProfile p{
      .name = "circsim",
      .capacity = SCRIPT_CAPACITY,
      .keywords = {},
      .statements = {{"playsnd", common::PLAY_SOUND},
                     {"open", common::OPEN_TARGET},
                     {"beep", common::BEEP},
                     {"exit", common::EXIT_PROGRAM}},
      // Programs live in the program folder, which is never unsaved.
      .unsaved_open_message = false,
  };
  return p;
}

const common::GcVariant& editor_variant() {
  // The statement words offered here repeat the four that script_profile() gives the interpreter,
  // with hints for their arguments, so a change to one list has to be made in the other.
  static const common::GcVariant v{
      .name = "circsim",
      .design_caption = "事件程序编辑器",
      .title = {0, "程序编辑器"},
      .clock_event = {0, "-系统时钟事件"},
      .click_event = {0, "-动态标签点击事件"},
      .columns = common::index_name_explain_value(143, 154, 155, 156),
      .grid_insert = common::GcGridInsert::double_click,
      .insert_mode = common::GcInsertMode::clipboard,
      .templates = {common::if_template()},
      .functions = common::table_functions(),
      .statements = {"beep", "playsnd(filename of wav)", "open(filename)", "exit"},
      .function_prompt = {0, "math function"},
      .statement_prompt = {0, "other function"},
      .variable_editor_button = true,
      .stop_caption = {0, "停止"},
      .stop_button = common::GcStopButton::hidden,
      .stop_calls_host = false,
      .clear_stop_on_show = true,
      .ok_caption = "确定",
      .cancel_caption = "取消",
      .caret_label = false,
  };
  return v;
}

}  // namespace circsim
