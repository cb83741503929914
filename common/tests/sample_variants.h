#pragma once
// Editor descriptions as laboratories write them, for the editor's tests:
// one per way the stop button and the grid behave.
#include "common/editor/gc_variant.h"

namespace sample {

using namespace common;

// Stop shown, the grid inserts on double click, language ids 164..176.
inline const GcVariant& stop_shown_variant() {
  static const GcVariant v{
      .name = "stop_shown",
      .design_caption = "程序编辑器",
      .title = {174, "程序编辑器"},
      .clock_event = {175, "-系统时钟事件"},
      .click_event = {176, "-动态标签点击事件"},
      .columns = index_name_explain_value(164, 165, 166, 173),
      .templates = {if_template()},
      .functions = table_functions(),
      .statements = {"beep", "playsnd(相对目录下的声音文件名)", "open(网址或相对目录下要打开的文件名)", "rerun",
                     "pause", "stop", "exit"},
      .function_prompt = {0, "Math function"},
      .statement_prompt = {0, "Other function"},
      .stop_caption = {0, "停止"},
  };
  return v;
}

// No stop button, captions without language ids.
inline const GcVariant& stop_hidden_variant() {
  static const GcVariant v{
      .name = "stop_hidden",
      .design_caption = "事件程序编辑器",
      .title = {0, "程序编辑器"},
      .clock_event = {0, "-系统时钟事件"},
      .click_event = {0, "-动态标签点击事件"},
      .columns = index_name_explain_value(143, 154, 155, 156),
      .templates = {if_template()},
      .functions = table_functions(),
      .statements = {"beep", "playsnd(filename of wav)", "open(filename)", "exit"},
      .function_prompt = {0, "math function"},
      .statement_prompt = {0, "other function"},
      .stop_caption = {0, "停止"},
      .stop_button = GcStopButton::hidden,
  };
  return v;
}

// The stop button stops the run itself; selecting a grid row inserts; two
// more columns; language ids 65..75.
inline const GcVariant& stop_calls_host_variant() {
  static const GcVariant v{
      .name = "stop_calls_host",
      .design_caption = "事件程序编辑器",
      .title = {73, "程序编辑器"},
      .clock_event = {71, "-系统时钟事件"},
      .click_event = {72, "-动态标签点击事件"},
      .columns =
          [] {
            std::vector<GcColumn> c = index_name_explain_value(65, 66, 67, 68);
            c.push_back({{69, "类型"}, GcField::kind, 48});
            c.push_back({{70, "值类型"}, GcField::value_kind, 56});
            return c;
          }(),
      .grid_insert = GcGridInsert::select_row,
      .templates = {if_template()},
      .functions = table_functions(),
      .statements = {"beep", "rerun", "pause", "stop", "exit"},
      .function_prompt = {74, "数学函数"},
      .statement_prompt = {75, "内部函数"},
      .stop_caption = {0, "停止运行"},
      .stop_calls_host = true,
  };
  return v;
}

// Lists and templates replace the memo's selection; the grid's columns come
// from the host; no title, a caret label and accelerated button captions.
inline const GcVariant& replace_selection_variant() {
  static const GcVariant v{
      .name = "replace_selection",
      .design_caption = "事件程序编辑器",
      .clock_event = {550, "时钟事件"},
      .columns = {{{161, "名称"}, GcField::name, 100},
                  {{499, "类型"}, GcField::host, 80},
                  {{500, "值或表达式"}, GcField::host, 120},
                  {{501, "单位"}, GcField::host, 48},
                  {{162, "说明"}, GcField::host, 140}},
      .grid_insert = GcGridInsert::select_row,
      .insert_mode = GcInsertMode::replace_selection,
      .templates = {{"判断", {"判断1:如果(    )则执行", "                      ", "结束判断1"}},
                    {"循环", {"循环1:当(     )成立", "                   ", "结束循环1"}}},
      .functions = {"cos()", "arccos()", "sin()", "arcsin()", "tan()", "arctan()", "exp()", "fabs()", "log()",
                    "log10()", "sqrt()", "pow(,)", "signum()", "random()", "fmod()", "floor()", "sinh()", "cosh()",
                    "tanh()"},
      .statements = {"简单发声", "停止", "启动时钟", "画点(X位置,Y位置)", "隐藏(器件名称)", "显示(器件名称)"},
      .function_prompt = {566, "数学函数"},
      .statement_prompt = {567, "内部函数"},
      .variable_editor_button = false,
      .stop_caption = {0, "停止"},
      .stop_button = GcStopButton::disabled,
      .clear_stop_on_show = false,
      .ok_caption = "确定(&O)",
      .cancel_caption = "取消(&C)",
      .caret_label = true,
  };
  return v;
}

}  // namespace sample
