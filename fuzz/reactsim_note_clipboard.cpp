// Fuzz harness of the chemistry bench's annotation clipboard reader: any
// text pasted from another program.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "reactsim/editing/clipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static auto w = std::make_unique<reactsim::World>();
  const std::string text(reinterpret_cast<const char*>(data), size);
  reactsim::ZHU_SHI_S note;
  note.font_name = "unchanged";
  const bool ok = reactsim::parse_note_clipboard(reactsim::split_lines(text), 0, note);
  if (!ok && (note.font_name != "unchanged" || !note.lines.empty())) __builtin_trap();
  if (ok && note.in_use != 1) __builtin_trap();
  // A paste into a bench with every slot but the last used: one slot at most.
  for (int k = 0; k < 99; ++k) w->zhu_shi_s_tab[k].in_use = 1;
  w->zhu_shi_s_tab[99] = reactsim::ZHU_SHI_S{};
  w->clip_type = 1000;
  const auto r = reactsim::paste_clip(*w, 5, 6, text, 0);
  if ((r == reactsim::PasteResult::pasted) != ok) __builtin_trap();
  if (ok && (w->zhu_shi_s_tab[99].x != 5 || w->zhu_shi_s_tab[99].lines != note.lines)) __builtin_trap();
  return 0;
}
