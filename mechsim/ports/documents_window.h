#pragma once
// What opening, saving and exporting experiments ask of the main window: its
// menus and tool bar, the component box, the drawing board, the canvas and
// the flags of its editing state. The main window implements this; by
// default nothing is shown and the canvas is empty, so the documents layer
// runs headless in tests.
#include "platform/vcl/ansistring.h"

class TBitmap;
class TFont;

namespace mechsim {

class DocumentWindow {
public:
  virtual ~DocumentWindow() = default;

  // The commands of an open experiment: the menu items "保存", "另存为...",
  // "编辑", "运行", "编译成可执行文件", "生成网络课件", "打印设置", "打印",
  // "保存为图片", "输出动画", "度量", "程序", "视图" and the tool-bar buttons
  // "保存", "设置", "打印", "运行", enabled.
  virtual void enable_document_commands() {}
  // The check mark of the menu item "器件箱".
  virtual void set_component_box_checked(bool /*checked*/) {}
  virtual bool component_box_checked() const { return false; }
  // The component box: shown (the box-shown flag set), closed, hidden.
  virtual void show_component_box() {}
  virtual void close_component_box() {}
  virtual void hide_component_box() {}
  // The component box presses the button of the current tool.
  virtual void press_current_tool_button() {}

  // The pictures of plates, slopes and sliders made again at the opened
  // experiment's scale where they were saved at another (a zoomed view).
  virtual void fit_wood_pictures_to_scale() {}

  // The canvas picture stretched over the canvas (no experiment) or not.
  virtual void set_canvas_stretched(bool /*stretched*/) {}
  // An experiment is open for editing (the canvas flag doc_open).
  virtual void set_document_open(bool /*open*/) {}
  // Leaves the mode in which mouse moves shift the world origin.
  virtual void clear_origin_drag() {}
  // The window's resize handler: the canvas fitted and the scene prepared.
  virtual void form_resize() {}
  // Closes the drawing board and clears its overlay.
  virtual void close_and_clear_drawing_board() {}

  // The font of the label "注释字体", copied into new display entries; null:
  // the platform's default font.
  virtual const TFont* note_font() const { return nullptr; }

  // The canvas: its picture and the size of the control that shows it (the
  // control fills the client area, so the two need not agree). Null or 0
  // without a canvas.
  virtual const TBitmap* canvas_picture() const { return nullptr; }
  virtual int canvas_control_width() const { return 0; }
  virtual int canvas_control_height() const { return 0; }

  // The number on the first line of "set.txt": 1 the 1 ms timer drives the
  // frames (also when there is no set.txt), 0 the idle handler.
  virtual int frame_driver_mode() const { return 0; }
  // The window caption names the open document.
  virtual void show_document_name(const AnsiString& /*path*/) {}
};

}  // namespace mechsim
