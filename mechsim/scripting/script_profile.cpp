/*
 * Holds two constant tables: the statement words and capacities given to the interpreter, and the
 * captions, templates and choices given to the program editor. Each is built on the first call and
 * handed out by reference, so the reference stays valid for later calls and callers share one
 * object.
 */
#include "mechsim/scripting/script_profile.h"

#include "common/interp/statements.h"
#include "mechsim/model/program_tables.h"

namespace mechsim {

const common::ScriptProfile& script_profile() {
  // The designated initialisers have to follow the order in which the struct declares its members,
  // or the code does not compile. Each statement pairs the word written in a program with the
  // action code the interpreter carries out.
  static const common::ScriptProfile p{
      .name = "mechsim",
      .capacity = SCRIPT_CAPACITY,
      .keywords = common::run_control_keywords(),
      .statements = {{"playsnd", common::PLAY_SOUND},
                     {"open", common::OPEN_TARGET},
                     {"闪照", common::FLASH},
                     {"beep", common::BEEP},
                     {"pause", common::PAUSE},
                     {"stop", common::STOP},
                     {"rerun", common::RUN},
                     {"exit", common::EXIT_PROGRAM}},
  };
  return p;
}

const common::GcVariant& editor_variant() {
  // The statement texts here are for the editor only; adding one does not teach the interpreter a
  // new word, which needs an entry in script_profile.
  static const common::GcVariant v{
      .name = "mechsim",
      .design_caption = "程序编辑器",
      .title = {174, "程序编辑器"},
      .clock_event = {175, "-系统时钟事件"},
      .click_event = {176, "-动态标签点击事件"},
      .columns = common::index_name_explain_value(164, 165, 166, 173),
      .grid_insert = common::GcGridInsert::double_click,
      .insert_mode = common::GcInsertMode::clipboard,
      .templates = {common::if_template()},
      .functions = common::table_functions(),
      .statements = {"beep", "playsnd(相对目录下的声音文件名)", "open(网址或相对目录下要打开的文件名)", "rerun",
                     "pause", "stop", "exit"},
      .function_prompt = {0, "Math function"},
      .statement_prompt = {0, "Other function"},
      .variable_editor_button = true,
      .stop_caption = {0, "停止"},
      .stop_button = common::GcStopButton::shown,
      .stop_calls_host = false,
      .clear_stop_on_show = true,
      .ok_caption = "确定",
      .cancel_caption = "取消",
      .caret_label = false,
  };
  return v;
}

}  // namespace mechsim
