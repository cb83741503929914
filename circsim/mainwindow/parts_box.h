#pragma once
// The parts box "器件箱": the release-all button above an outlook bar of the
// part buttons, grouped as the laboratory's cupboard is ("电源", "电阻",
// "仪表", "开关", "输出", "电磁感应", "其他"): a click on a group's header
// opens that group and closes the one open before. Each part button shows
// its part's picture with its name as hint (the apparatus and the lead
// their names). At most one button is down: the active part tool. Closing
// the box only hides it.
#include <functional>
#include <vector>

#include "circsim/model/world.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace circsim {

struct PartButton {
  const char* group;
  const char* hint;
  int tool;
  int picture;  // its picture: an obj_bmp slot, -1 the lit bulb, 0 its name
};
// Every part button of the box, top to bottom.
const std::vector<PartButton>& parts_box_buttons();

class TForm8 : public TForm {
public:
  explicit TForm8(TComponent* owner);

  TSpeedButton* all_up_key;
  std::vector<TSpeedButton*> part_buttons;   // in the order of parts_box_buttons()
  std::vector<TSpeedButton*> group_buttons;  // the outlook bar's headers, top to bottom
  int open_group = 0;

  // Opens group k of the bar (its buttons shown below its header).
  void open(int k);
  // The buttons' pictures from the part pictures the main window loaded.
  void take_pictures(const World& w);

  // The chosen tool (0 after the release-all button).
  std::function<void(int tool)> on_tool;
  // The box shown or hidden (the main window's View item follows).
  std::function<void(bool shown)> on_shown;
  // Esc in the box; true when it gave something up.
  std::function<bool()> on_escape;

  void PartButtonClick(int index);
  void all_up_keyClick(TObject* sender);
  void all_up();
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
};

}  // namespace circsim
