/*
 * Supplies two constant descriptions, one of the script language and one of its editor. Each is a
 * function-local static, built on the first call and returned by reference, so callers share one
 * object that they cannot change. The two are linked by their words: statement texts offered by
 * the editor, such as 画点 or 隐藏, use keywords that the language description must know, so a renamed
 * keyword has to change in both.
 */
#include "geomsim/scripting/script_profile.h"

#include "common/interp/statements.h"

namespace geomsim {

// A statement passes through two tables: the keyword list turns 启动时钟 into startclock, and the
// statement list turns startclock into START_CLOCK. The spelling in the middle must be the same in
// both.
const common::ScriptProfile& script_profile() {
  using P = common::KeywordPlace;
  static const common::ScriptProfile p{
      .name = "geomsim",
      .capacity = SCRIPT_CAPACITY,
      .keywords =
          [] {
            // Works on its own copy of the core keywords, so the additions stay in this profile.
            // 暂停时钟 and 停止时钟 stand ahead of 暂停 and 停止, which are their beginnings; a pass replacing
            // words in list order would otherwise turn 暂停时钟 into pause时钟.
            std::vector<common::Keyword> k = common::core_keywords();
            k.insert(k.end(), {{"暂停时钟", "pauseclock", P::statement},
                               {"停止时钟", "stopclock", P::statement},
                               {"暂停", "pause", P::statement},
                               {"停止", "stop", P::statement},
                               {"重新运行", "rerun", P::statement},
                               {"退出", "exit", P::statement},
                               {"启动时钟", "startclock", P::statement},
                               {"开始", "run", P::statement},
                               {"画点", "drawdot", P::statement},
                               {"隐藏", "hide", P::statement},
                               {"显示", "show", P::statement}});
            return k;
          }(),
      .statements = {{"playsnd", common::PLAY_SOUND},
                     {"open", common::OPEN_TARGET},
                     {"beep", common::BEEP},
                     {"pauseclock", common::PAUSE_CLOCK},
                     {"stopclock", common::STOP_CLOCK},
                     {"startclock", common::START_CLOCK},
                     {"run", common::RUN},
                     {"stop", common::STOP},
                     {"drawdot", common::DRAW_DOT},
                     {"hide", common::HIDE},
                     {"show", common::SHOW},
                     {"exit", common::EXIT_PROGRAM}},
      .keyword_pass_before_run = true,
  };
  return p;
}

// Designated initializers must follow the order in which GcVariant declares its members, so a new
// setting goes in at its declared place, not at the end. In the grid just the first column is
// bound to the name field; the other four are marked as host fields. Each template is a title
// followed by the lines of its text, with the blanks inside the strings being part of it.
const common::GcVariant& editor_variant() {
  static const common::GcVariant v{
      .name = "geomsim",
      .design_caption = "事件程序编辑器",
      .title = {},
      .clock_event = {550, "时钟事件"},
      .click_event = {},
      .columns = {{{161, "名称"}, common::GcField::name, 100},
                  {{499, "类型"}, common::GcField::host, 80},
                  {{500, "值或表达式"}, common::GcField::host, 120},
                  {{501, "单位"}, common::GcField::host, 48},
                  {{162, "说明"}, common::GcField::host, 140}},
      .grid_insert = common::GcGridInsert::select_row,
      .insert_mode = common::GcInsertMode::replace_selection,
      .templates = {{"判断", {"判断1:如果(    )则执行", "                      ", "结束判断1"}},
                    {"循环", {"循环1:当(     )成立", "                   ", "结束循环1"}}},
      .functions = {"cos()", "arccos()", "sin()", "arcsin()", "tan()", "arctan()", "exp()", "fabs()", "log()",
                    "log10()", "sqrt()", "pow(,)", "signum()", "random()", "fmod()", "floor()", "sinh()", "cosh()",
                    "tanh()"},
      .statements = {"简单发声", "播放声音(相对目录下的声音文件名)", "打开(网址或相对目录下要打开的文件名)", "停止",
                     "启动时钟", "暂停时钟", "停止时钟", "画点(X位置,Y位置)", "隐藏(器件名称)", "显示(器件名称)"},
      .function_prompt = {566, "数学函数"},
      .statement_prompt = {567, "内部函数"},
      .variable_editor_button = false,
      .stop_caption = {0, "停止"},
      .stop_button = common::GcStopButton::disabled,
      .stop_calls_host = false,
      .clear_stop_on_show = false,
      .ok_caption = "确定(&O)",
      .cancel_caption = "取消(&C)",
      .caret_label = true,
  };
  return v;
}

}  // namespace geomsim
