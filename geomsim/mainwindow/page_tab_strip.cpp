// The page tabs: a strip of buttons along the bottom of the canvas, one
// per page captioned with its name, the current page's down. A document of
// one page shows no strip.
#include "geomsim/documents/page_tabs.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/ports/main_window.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

void TForm1::BuildPageTabs() {
  TabControl1 = new TPanel(this);
  TabControl1->Name = "TabControl1";
  TabControl1->Parent = Panel2;
  TabControl1->Align = alBottom;
  TabControl1->Height = 24;
  TabControl1->BevelOuter = bvNone;
  TabControl1->Visible = false;
}

void TForm1::rebuild_page_tabs() {
  if (!TabControl1) return;
  for (TSpeedButton* b : page_tabs) delete b;
  page_tabs.clear();
  const std::vector<AnsiString> captions = page_tab_captions(*world);
  int left = 2;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int page = int(i) + 1;
    auto* b = new TSpeedButton(this);
    b->Name = "PageTab" + IntToStr(page);
    b->Parent = TabControl1;
    b->Caption = captions[i];
    b->GroupIndex = 2;
    b->Flat = false;
    const int width = 16 + 8 * captions[i].Length();
    b->SetBounds(left, 1, width, 22);
    left += width + 2;
    b->OnClick = [this, page](TObject*) { TabControl1Change(page); };
    page_tabs.push_back(b);
  }
  const int current = world->page_list.current_page;
  if (current >= 1 && current <= int(page_tabs.size())) page_tabs[std::size_t(current - 1)]->Down = true;
  TabControl1->Visible = !page_tabs.empty();
}

void TForm1::TabControl1Change(int page) {
  World& w = *world;
  if (w.run_mode == 0) cancel_pending(w, editing);
  if (switch_to_page(w, page)) {
    editing = kept_across_pages(editing);
    press_target = nullptr;
    w.ports.main_window->refresh_selection_manager();
    run_panel->sync();
    sync_view_marks();
    update_caption();
    redraw_all();
  }
  // The tabs follow the page shown (also when the switch was refused).
  const int current = w.page_list.current_page;
  if (current >= 1 && current <= int(page_tabs.size())) page_tabs[std::size_t(current - 1)]->Down = true;
}

}  // namespace geomsim
