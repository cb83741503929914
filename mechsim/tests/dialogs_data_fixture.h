#pragma once
// A clean world for the data, measurement and settings dialogs, with their
// message boxes and common dialogs answered by recorders and the main window
// standing in as a recorder too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechsim/editing/editing_state.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "platform/testing/responders.h"

namespace mechsim {

struct DialogsUi : MainWindowView {
  std::vector<std::pair<int, std::string>> status;  // (id, text) of panel 1
  int properties_opened = 0;
  int properties_sel_kind = -1, properties_cur_index = -1;
  World* w = nullptr;
  std::vector<int> program_editor;
  std::vector<CompileSettings> packed;
  std::vector<bool> box_checked;
  std::vector<bool> run_buttons;
  void set_status_text(int id, const AnsiString& text) override { status.emplace_back(id, text.str()); }
  void open_properties() override {
    ++properties_opened;
    if (w) {
      properties_sel_kind = w->sel_kind;
      properties_cur_index = w->cur_index;
    }
  }
  void show_program_editor(int program) override { program_editor.push_back(program); }
  void save_bianyi(const CompileSettings& s) override { packed.push_back(s); }
  void set_component_box_checked(bool c) override { box_checked.push_back(c); }
  void set_run_buttons_enabled(bool e) override { run_buttons.push_back(e); }
};

class DialogsTest : public ::testing::Test {
protected:
  const std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  EditingState ed;
  DialogsUi ui;
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;

  void SetUp() override {
    clear_all_obj(w);
    ui.w = &w;
    w.ports.main_window = &ui;
  }

  // Texts of the boxes shown so far, in order.
  std::vector<std::string> box_texts() const {
    std::vector<std::string> out;
    for (const seam::ShownMessage& m : boxes.Shown()) out.push_back(m.text.str());
    return out;
  }
  std::string last_box() const { return boxes.Count() ? boxes.Last().text.str() : std::string(); }

  // A moving object in slot i with a name, a rest mass and a colour.
  S_OBJ& add_body(int i, const char* name, double x = 0, double y = 0) {
    S_OBJ& o = w.s_obj_tab[i];
    o.sub_kind = SK_BODY;
    o.name = name;
    o.m0 = o.m = 1;
    o.r = 0.5;
    o.x = o.x0 = x;
    o.y = o.y0 = y;
    o.red = 200;
    o.green = 100;
    o.blue = 50;
    return o;
  }
  // An auxiliary point in slot i.
  GU_DING_DIAN& add_point(int i, const char* name, double x = 0, double y = 0) {
    GU_DING_DIAN& g = w.gu_ding_dian_tab[i];
    g.in_use = 1;
    g.name = name;
    g.x = x;
    g.y = y;
    return g;
  }
  // Appends a variable.
  void add_var(const char* name, const char* value = "0") {
    bl_record& r = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
    r.name = name;
    r.value = value;
    r.init_value = value;
  }
  std::vector<std::string> var_names() const {
    std::vector<std::string> out;
    for (int i = 0; i < w.bl_tab.count; ++i) out.push_back(w.bl_tab.items[static_cast<std::size_t>(i)].name.str());
    return out;
  }
};

}  // namespace mechsim
