/*
 * Holds the fixed settings that make the shared interpreter, program editor and expression
 * routines behave as the chemistry bench and player need, and applies the keyword pass with them.
 * Each settings table is a function-local static, built on the first call and handed out by const
 * reference, so callers share one instance.
 */
#include "reactsim/scripting/script_profile.h"

#include "common/interp/keywords.h"
#include "common/interp/statements.h"
#include "reactsim/model/script_tables.h"

namespace reactsim {

const common::ScriptProfile& script_profile() {
  static const common::ScriptProfile p{
      .name = "reactsim",
      .capacity = SCRIPT_CAPACITY,
      .keywords = common::run_control_keywords(),
      .statements = {{"playsnd", common::PLAY_SOUND},
                     {"open", common::IGNORE_OPEN},
                     {"beep", common::BEEP},
                     {"pause", common::PAUSE},
                     {"stop", common::STOP},
                     {"rerun", common::RUN},
                     {"exit", common::EXIT_PROGRAM}},
  };
  return p;
}

void translate_program_keywords(common::allcx& programs) {
  common::translate_cx_keywords(programs, script_profile(), 1);
}

// The index is checked against the capacity, not the count of programs in use, so a new button's
// program past the count is still converted. An index outside the table is ignored.
void translate_program_keywords(common::allcx& programs, int program) {
  if (program < 0 || program >= programs.capacity()) return;
  common::translate_cx_record(programs.items[static_cast<std::size_t>(program)], script_profile(), 1);
}

// The statement list offered here is shorter than the interpreter's: playsnd and open are
// understood in a program but not listed.
const common::GcVariant& editor_variant() {
  static const common::GcVariant v{
      .name = "reactsim",
      .design_caption = "事件程序编辑器",
      .title = {73, "程序编辑器"},
      .clock_event = {71, "-系统时钟事件"},
      .click_event = {72, "-动态标签点击事件"},
      .columns =
          [] {
            // Built by a lambda called in place, because the shared columns come from a function
            // and the two kind columns must follow them.
            std::vector<common::GcColumn> c = common::index_name_explain_value(65, 66, 67, 68);
            c.push_back({{69, "类型"}, common::GcField::kind, 48});
            c.push_back({{70, "值类型"}, common::GcField::value_kind, 56});
            return c;
          }(),
      .grid_insert = common::GcGridInsert::select_row,
      .insert_mode = common::GcInsertMode::clipboard,
      .templates = {common::if_template()},
      .functions = common::table_functions(),
      .statements = {"beep", "rerun", "pause", "stop", "exit"},
      .function_prompt = {74, "数学函数"},
      .statement_prompt = {75, "内部函数"},
      .variable_editor_button = true,
      .stop_caption = {0, "停止运行"},
      .stop_button = common::GcStopButton::shown,
      .stop_calls_host = true,
      .clear_stop_on_show = true,
      .ok_caption = "确定",
      .cancel_caption = "取消",
      .caret_label = false,
  };
  return v;
}

const common::Dialect& player_dialect() {
  static const common::Dialect d{
      .keep_commas = true,
      .pow_separator = ',',
      .clock_random_geta = false,
      .tiny_value = "0.0",
      .quoted_first_is_zero = false,
      .and_word = "和",
      .or_word = "或",
  };
  return d;
}

}  // namespace reactsim
