#pragma once
// Action buttons made from the selection (show/hide, move, animation,
// group, simultaneous, link), the rules that offer them, and the tick of
// the action-button timer that steps the running button.
#include "geomsim/model/world.h"

namespace geomsim {

struct ButtonRequest;

// The 自动按钮 menu's items: enabled in the main menu, shown in the popup
// (whose 移动 also wants every moving point free).
struct ButtonMenu {
  bool show_hide = false, move = false, free_move = false, animation = false;
  bool group = false, simultaneous = false;
  bool link = true;
};
ButtonMenu action_button_menu(const World& w, bool popup);

// The proposed captions: "移动: A->B", "移动: (A,C)->(B,D)", "动画:A 沿着 c".
AnsiString move_caption(const World& w);
AnsiString animation_caption(const World& w);

// Each adds one button below the page's last text or button, named by the
// button counter (skipping names in use), selects it alone, repaints and
// takes one undo snapshot. Null when the selection does not fit.
Base_Transfer* make_show_hide_button(World& w, int canvas_height);
Base_Transfer* make_move_button(World& w, const AnsiString& caption, int speed, int canvas_height);
// mode 0 once, 1 one way, 2 to and fro; reversed runs the path backwards.
Base_Transfer* make_animation_button(World& w, const AnsiString& caption, int speed, int mode, bool reversed,
                                     int canvas_height);
// A free move of the first selected object, a point: speed per tick,
// acceleration and the direction in radians.
Base_Transfer* make_free_move_button(World& w, const AnsiString& caption, int speed, double acc, double angle,
                                     int canvas_height);
Base_Transfer* make_group_button(World& w, int canvas_height);
Base_Transfer* make_simultaneous_button(World& w, int canvas_height);
// style 1 a page of this document, 2 a hyperlink, 3 a document file.
Base_Transfer* make_link_button(World& w, int style, const AnsiString& target, const AnsiString& caption,
                                int canvas_height);
// The tool box's 按钮: a plain button at the canvas place (x, y) with the
// caption and font the custom button dialog gave back.
Base_Transfer* make_custom_button(World& w, const ButtonRequest& q, int x, int y);

// The plain buttons a group (every occurrence) or a simultaneous button
// (each once) runs, gathered into parent_list.
void add_group_members(World& w, Base_Transfer* o);
void add_simultaneous_members(World& w, Base_Transfer* o);

// One tick of Timer2: the active button steps once and a repaint over the
// cached layer is requested; when its action is over (or the button is no
// longer on the page) the timer stops, the page is recomputed, repainted
// and, while editing, one undo snapshot is taken. True while it runs on.
bool button_timer_tick(World& w, int canvas_width, int canvas_height);

}  // namespace geomsim
