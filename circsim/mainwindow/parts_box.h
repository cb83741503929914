#pragma once
// The parts box "器件箱": the release-all button above the part buttons,
// grouped as the laboratory's cupboard is ("电源", "电阻", "仪表", "开关",
// "输出", "电磁感应", "其他"). At most one button is down: the active part
// tool. Closing the box only hides it.
#include <functional>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace circsim {

struct PartButton {
  const char* group;
  const char* hint;
  int tool;
};
// Every part button of the box, top to bottom.
const std::vector<PartButton>& parts_box_buttons();

class TForm8 : public TForm {
public:
  explicit TForm8(TComponent* owner);

  TSpeedButton* all_up_key;
  std::vector<TSpeedButton*> part_buttons;  // in the order of parts_box_buttons()

  // The chosen tool (0 after the release-all button).
  std::function<void(int tool)> on_tool;
  // The box shown or hidden (the main window's View item follows).
  std::function<void(bool shown)> on_shown;

  void PartButtonClick(int index);
  void all_up_keyClick(TObject* sender);
  void all_up();
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
};

}  // namespace circsim
