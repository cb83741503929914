#include "common/editor/gc_variant.h"

#include "platform/lang/translate.h"

AnsiString gc_text::shown() const { return id != 0 ? Translate(id, text) : AnsiString(text); }

namespace {

// The statement templates of the table-based laboratories and of geometry.
const gc_template if_template{"判断", {"if(    )", "                      ", "endif"}};
const gc_template geom_if_template{"判断", {"判断1:如果(    )则执行", "                      ", "结束判断1"}};
const gc_template geom_loop_template{"循环", {"循环1:当(     )成立", "                   ", "结束循环1"}};

const std::vector<const char*> lab_functions{"cos()", "arccos()", "sin()",   "arcsin()", "tan()",
                                             "arctan()", "exp()", "fabs()",  "log()",    "log10()",
                                             "sqrt()", "pow(;)",  "signum()", "random()"};

const std::vector<gc_column> index_name_explain_value(int index, int name, int explain, int value) {
  return {{{index, "编号"}, gc_field::index, 48},
          {{name, "名称"}, gc_field::name, 120},
          {{explain, "说明"}, gc_field::explain, 260},
          {{value, "当前值"}, gc_field::value, 150}};
}

}  // namespace

const gc_variant& mechsim_gc_variant() {
  static const gc_variant v{
      "mechsim",
      "程序编辑器",
      {174, "程序编辑器"},
      {175, "-系统时钟事件"},
      {176, "-动态标签点击事件"},
      index_name_explain_value(164, 165, 166, 173),
      gc_grid_insert::double_click,
      gc_insert_mode::clipboard,
      {if_template},
      lab_functions,
      {"beep", "playsnd(相对目录下的声音文件名)", "open(网址或相对目录下要打开的文件名)", "rerun", "pause", "stop",
       "exit"},
      {0, "Math function"},
      {0, "Other function"},
      true,
      {0, "停止"},
      gc_stop_button::shown,
      false,
      true,
      "确定",
      "取消",
      false,
  };
  return v;
}

const gc_variant& circsim_gc_variant() {
  static const gc_variant v{
      "circsim",
      "事件程序编辑器",
      {0, "程序编辑器"},
      {0, "-系统时钟事件"},
      {0, "-动态标签点击事件"},
      index_name_explain_value(143, 154, 155, 156),
      gc_grid_insert::double_click,
      gc_insert_mode::clipboard,
      {if_template},
      lab_functions,
      {"beep", "playsnd(filename of wav)", "open(filename)", "exit"},
      {0, "math function"},
      {0, "other function"},
      true,
      {0, "停止"},
      gc_stop_button::hidden,
      false,
      true,
      "确定",
      "取消",
      false,
  };
  return v;
}

const gc_variant& reactsim_gc_variant() {
  static const gc_variant v{
      "reactsim",
      "事件程序编辑器",
      {73, "程序编辑器"},
      {71, "-系统时钟事件"},
      {72, "-动态标签点击事件"},
      [] {
        std::vector<gc_column> c = index_name_explain_value(65, 66, 67, 68);
        c.push_back({{69, "类型"}, gc_field::kind, 48});
        c.push_back({{70, "值类型"}, gc_field::value_kind, 56});
        return c;
      }(),
      gc_grid_insert::select_row,
      gc_insert_mode::clipboard,
      {if_template},
      lab_functions,
      {"beep", "rerun", "pause", "stop", "exit"},
      {74, "数学函数"},
      {75, "内部函数"},
      true,
      {0, "停止运行"},
      gc_stop_button::shown,
      true,
      true,
      "确定",
      "取消",
      false,
  };
  return v;
}

const gc_variant& geomsim_gc_variant() {
  static const gc_variant v{
      "geomsim",
      "事件程序编辑器",
      {},
      {550, "时钟事件"},
      {},
      {{{161, "名称"}, gc_field::name, 100},
       {{499, "类型"}, gc_field::host, 80},
       {{500, "值或表达式"}, gc_field::host, 120},
       {{501, "单位"}, gc_field::host, 48},
       {{162, "说明"}, gc_field::host, 140}},
      gc_grid_insert::select_row,
      gc_insert_mode::replace_selection,
      {geom_if_template, geom_loop_template},
      {"cos()", "arccos()", "sin()", "arcsin()", "tan()", "arctan()", "exp()", "fabs()", "log()", "log10()",
       "sqrt()", "pow(,)", "signum()", "random()", "fmod()", "floor()", "sinh()", "cosh()", "tanh()"},
      {"简单发声", "播放声音(相对目录下的声音文件名)", "打开(网址或相对目录下要打开的文件名)", "停止", "启动时钟", "暂停时钟",
       "停止时钟", "画点(X位置,Y位置)", "隐藏(器件名称)", "显示(器件名称)"},
      {566, "数学函数"},
      {567, "内部函数"},
      false,
      {0, "停止"},
      gc_stop_button::disabled,
      false,
      false,
      "确定(&O)",
      "取消(&C)",
      true,
  };
  return v;
}
