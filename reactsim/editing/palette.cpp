/*
 * Holds the fixed table of part buttons and computes the extent and place of the popup that offers
 * a part's sizes. A button carries its own type and variant, or has type 0 and a list of choices.
 * The extent follows from that list, while the placing takes the popup's width as an input because
 * it needs it to open leftwards.
 */
#include "reactsim/editing/palette.h"

namespace reactsim {

// The table is built on the first call and the same object is returned afterwards, so references
// into it stay valid. Some choices repeat a type and variant (the tubes list 1001 with 1 twice),
// so only the position in sizes tells such entries apart.
const std::vector<PaletteGroup>& palette_groups() {
  static const std::vector<PaletteGroup> groups = {
      {"反应器件",
       {
           {"烧杯", 0, 0, {{102, 100, "100ml"}, {102, 200, "200ml"}, {102, 500, "500ml"}}},
           {"锥形瓶", 0, 0, {{103, 100, "100ml"}, {103, 250, "250ml"}}},
           {"圆底烧瓶 100ml", 104, 100, {}},
           {"平底烧瓶 100ml", 105, 100, {}},
           {"试管 50ml", 0, 0, {{101, 0, "50ml"}, {101, 45, "50ml"}, {101, 97, "50ml"}}},
           {"集气瓶", 107, 100, {}},
           {"硬质玻璃管", 106, 100, {}},
           {"U型干燥管", 108, 100, {}},
           {"蒸发皿 50ml", 121, 50, {}},
           {"启普发生器", 0, 0, {{287, 200, "主体"}, {288, 150, "漏斗"}, {289, 2, "阀门"}}},
           {"导管",
            0,
            0,
            {{1001, 1, "导管"},
             {1001, 2, "导管"},
             {1001, 1, "导管"},
             {1001, 2, "导管"},
             {1001, 3, "导管"},
             {1001, 4, "导管"},
             {1001, 5, "导管"}}},
           {"细口瓶", 0, 0, {{202, 100, "100ml"}, {202, 1000, "100ml"}}},
           {"广口瓶", 0, 0, {{201, 100, "100ml"}, {201, 1000, "100ml"}}},
           {"长颈漏斗 50ml", 210, 50, {}},
           {"分液漏斗 50ml", 211, 50, {}},
           {"漏斗 50ml", 209, 50, {}},
           {"胶头滴管 2ml", 204, 4, {}},
           {"酸式滴定管 50ml", 207, 50, {}},
           {"碱式滴定管 50ml", 208, 50, {}},
           {"水槽", 212, 1000, {}},
           {"冷凝管", 203, 10, {}},
           {"量筒", 0, 0, {{213, 50, "50ml"}, {213, 100, "100ml"}, {213, 250, "250ml"}}},
           {"容量瓶", 0, 0, {{214, 50, "50ml"}, {214, 100, "100ml"}, {214, 250, "250ml"}}},
       }},
      {"辅助器件",
       {
           {"铁架台", 0, 0, {{301, 0, "铁架台"}, {301, 1, "铁架台"}}},
           {"酒精灯", 302, 0, {}},
           {"酒精喷灯", 315, 0, {}},
           {"温度计", 303, 100, {}},
           {"玻璃棒", 0, 0, {{311, 1, "竖直的玻璃棒"}, {311, 2, "倾斜的玻璃棒"}}},
           {"铂丝", 312, 0, {}},
           {"木块", 316, 1, {}},
           {"燃烧匙", 286, 0, {}},
           {"PH试纸", 0, 0, {{291, 1, "检测卡"}, {291, 2, "比色卡"}}},
           {"玻璃片", 317, 0, {}},
           {"有色布条", 319, 0, {}},
           {"碱金属", 320, 0, {}},
           {"天平", 305, 0, {}},
           {"火柴棒", 314, 0, {}},
           {"滤纸", 290, 0, {}},
           {"注释对象", 1000, 1, {}},
           {"曲线对象", 3000, 1, {}},
           {"图片对象", 318, 0, {}},
           {"按钮对象", 2000, 0, {}},
       }},
  };
  return groups;
}

// One row of 30 px cells: three beaker sizes give 90 by 30, seven tubes 210 by 30. A first choice
// of type 287 gets a double height instead.
void size_palette_extent(const PaletteButton& b, int& width, int& height) {
  height = 30;
  if (!b.sizes.empty() && b.sizes.front().type == 287) {
    width = 90;
    height = 60;
    return;
  }
  width = 30 * static_cast<int>(b.sizes.size());
}

PalettePoint size_palette_position(const SizePalettePlace& p) {
  // The offsets below the button make up for the group headers above it.
  const int down = p.docked ? (p.second_group ? 63 : 42) : (p.second_group ? 46 : 25);
  int left = p.container_left + p.button_left + p.box_left + 40;
  int top = p.container_top + p.button_top + p.box_top + p.bar_top + down;
  if (p.docked) {
    left += p.main_left;
    top += p.main_top;
  }
  // With main_left 100 and main_width 800 the middle is 500; a left of 540 and a palette 90 wide
  // give 540 - 118 = 422.
  if (p.main_left + p.main_width / 2 < left) left -= p.palette_width + 28;
  return {left, top};
}

}  // namespace reactsim
