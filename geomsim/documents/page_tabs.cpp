#include "geomsim/documents/page_tabs.h"

#include "geomsim/documents/page_format.h"
#include "geomsim/model/line_cursor.h"

namespace geomsim {

std::vector<AnsiString> page_tab_captions(const World& w) {
  std::vector<AnsiString> captions;
  if (w.page_list.count() < 2) return captions;
  for (const auto& block : w.page_list.pages)
    captions.push_back(block && block->Count() > 0 ? block->Strings(0) : AnsiString());
  return captions;
}

void stop_page_animation(World& w) {
  // The button that animates is about to be destroyed with its page.
  w.run_controls.button_timer_enabled = false;
  w.animation_running = false;
  w.active_button = nullptr;
  w.static_layer_valid = 0;
  w.redraw_request = 0;
  w.moving_list.clear();
}

bool switch_to_page(World& w, int page) {
  PageList& pl = w.page_list;
  if (w.run_mode != 0 || page < 1 || page > pl.count() || page == pl.current_page) return false;
  // The page is written with a running button at rest, so it is idle
  // when the page is shown again and in the saved document.
  store_current_page(w);  // an unreadable, unchanged page keeps its block
  w.page_unreadable = false;
  stop_page_animation(w);
  w.selected_list.clear();
  clear_page(w);
  pl.current_page = page;
  const TStringList& block = *pl.pages[std::size_t(page - 1)];
  pl.current_page_name = block.Count() > 0 ? block.Strings(0) : AnsiString();
  LineCursor lines(block);
  if (read_page(w, lines) != ReadFailure::none) {
    clear_page(w);
    w.page_unreadable = true;
  }
  return true;
}

}  // namespace geomsim

namespace geomsim {

void show_current_page(World& w) {
  PageList& pl = w.page_list;
  w.page_unreadable = false;
  stop_page_animation(w);
  w.selected_list.clear();
  clear_page(w);
  if (pl.current_page < 1 || pl.current_page > pl.count()) pl.current_page = 1;
  if (pl.count() < 1) return;
  const TStringList& block = *pl.pages[std::size_t(pl.current_page - 1)];
  pl.current_page_name = block.Count() > 0 ? block.Strings(0) : AnsiString();
  LineCursor lines(block);
  if (read_page(w, lines) != ReadFailure::none) {
    clear_page(w);
    w.page_unreadable = true;
  }
}

}  // namespace geomsim
