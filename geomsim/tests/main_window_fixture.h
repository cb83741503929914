#pragma once
// The main window shown for one test and closed after it, and a menu item
// found by its name anywhere under a menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "geomsim/editing/select_tool.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/tests/settings_folder.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"

namespace geomsim {

inline TMenuItem* menu_item(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* it = parent->Items(i);
    if (it->Name == AnsiString(name)) return it;
    if (TMenuItem* deeper = menu_item(it, name)) return deeper;
  }
  return nullptr;
}

// Chooses a menu item as a user does: the menus above it open first, top
// down (their opening handlers set what is enabled), then the item is
// chosen if it is still enabled.
inline void open_and_choose(TMenuItem* item) { seam::ChooseMenuItem(item); }

// Selects the objects as a user does: the select tool, a press on the
// empty canvas, then a press on each one (Shift held after the first), at
// the first canvas pixel where a press takes that object.
inline void select_by_presses(TForm1* f, const BASE_Transfer_LIST& objects) {
  seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
  // The user presses on what the window shows: objects a test placed in
  // the page are painted first.
  f->redraw_all();
  TCanvas* canvas = f->Image1->Picture->Bitmap->Canvas;
  const int width = f->Image1->Width, height = f->Image1->Height;
  auto press_at = [&](Base_Transfer* wanted, TShiftState shift) {
    for (int y = 2; y < height; y += 2)
      for (int x = 2; x < width; x += 2)
        if (hit_object(*f->world, canvas, x, y) == wanted) {
          seam::MouseClick(f->Image1, x, y, mbLeft, shift);
          return true;
        }
    return false;
  };
  ASSERT_TRUE(press_at(nullptr, 0)) << "no empty canvas";
  bool first = true;
  for (Base_Transfer* o : objects) {
    ASSERT_TRUE(press_at(o, first ? TShiftState(0) : TShiftState(ssShift))) << "no press takes " << o->name.str();
    first = false;
  }
  ASSERT_EQ(f->world->selected_list, objects);
}

class MainWindowFixture : public ::testing::Test {
protected:
  void SetUp() override {
    // The recent-document list starts empty.
    std::filesystem::remove_all(test_settings_folder());
    set_command_line("");
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
  }
  void TearDown() override {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
    std::filesystem::remove_all(test_settings_folder());
    std::filesystem::remove_all(saved_folder());
  }
  TForm1* f = nullptr;

  // The canvas's pixel of a world place.
  int px(double x) const { return int(std::lround(f->world->origin_x + x * f->world->scale_x)); }
  int py(double y) const { return int(std::lround(f->world->origin_y - y * f->world->scale_y)); }
  // The tool chosen as a user chooses it: a click on its button.
  void choose_tool(int tool) {
    ASSERT_NE(f->ToolButtons[tool], nullptr);
    seam::MouseClick(f->ToolButtons[tool], 5, 5);
  }
  // A point placed with the point tool at the world place, the select tool
  // chosen again.
  Base_Transfer* place(double x, double y) {
    choose_tool(TOOL_POINT);
    seam::MouseClick(f->Image1, px(x), py(y));
    choose_tool(TOOL_SELECT);
    return f->world->object_list.back();
  }
  // 另存为 and 打开 as a user chooses them, their dialogs answered with the
  // path.
  void save_as(const std::string& path) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path.c_str());
    open_and_choose(menu_item(f->MainMenu1->Items, "A1"));
  }
  void open_file(const std::string& path) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path.c_str());
    open_and_choose(menu_item(f->MainMenu1->Items, "O1"));
  }
  // The page saved as a user saves it: 另存为, the dialog answered with a
  // new name in a folder of the test's own. The page shown is then
  // unchanged; the file's path is returned.
  std::string save_unchanged() {
    std::filesystem::create_directories(saved_folder());
    const std::string path = (saved_folder() / ("saved" + std::to_string(++saves) + ".jvq")).string();
    save_as(path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(f->world->document_modified);
    return path;
  }
  // The page saved, then opened again with 打开 as a user starts afresh on
  // it: unchanged, with no step to undo.
  void save_and_reopen() {
    const std::string path = save_unchanged();
    open_file(path);
    EXPECT_EQ(f->world->page_list.current_file_name, AnsiString(path.c_str()));
    EXPECT_FALSE(f->world->document_modified);
    EXPECT_FALSE(f->SpeedButton4->Enabled);
  }
  // The page saved and opened again (save_and_reopen); the objects the test
  // holds are those of the page read, at the same places in its list.
  template <class... T>
  void reopen(T*&... held) {
    const BASE_Transfer_LIST& before = f->world->object_list;
    const std::vector<std::size_t> at{std::size_t(std::find(before.begin(), before.end(), held) - before.begin())...};
    save_and_reopen();
    std::size_t k = 0;
    auto again = [&]<class U>(U*& h) {
      const std::size_t i = at[k++];
      ASSERT_LT(i, f->world->object_list.size()) << "an object held is not in the page";
      h = dynamic_cast<U*>(f->world->object_list[i]);
      ASSERT_NE(h, nullptr) << "the page read has another kind of object at " << i;
    };
    (again(held), ...);
  }
  // Where the objects stand in the page's list, and the objects of the
  // page shown at those places: a page read again keeps its order.
  std::vector<std::size_t> places_of(const BASE_Transfer_LIST& objects) const {
    const BASE_Transfer_LIST& list = f->world->object_list;
    std::vector<std::size_t> at;
    for (Base_Transfer* o : objects) at.push_back(std::size_t(std::find(list.begin(), list.end(), o) - list.begin()));
    return at;
  }
  BASE_Transfer_LIST at_places(const std::vector<std::size_t>& at) const {
    BASE_Transfer_LIST out;
    for (std::size_t i : at) out.push_back(i < f->world->object_list.size() ? f->world->object_list[i] : nullptr);
    return out;
  }
  int saves = 0;
  static std::filesystem::path saved_folder() {
    return std::filesystem::temp_directory_path() / ("geomsim_saved_" + std::to_string(getpid()));
  }
  // Presses at the world places after a press on the empty canvas, Shift
  // held after the first.
  void pick(std::initializer_list<std::pair<double, double>> places) {
    seam::MouseClick(f->Image1, 5, 5);
    bool first = true;
    for (auto [x, y] : places) {
      seam::MouseClick(f->Image1, px(x), py(y), mbLeft, first ? TShiftState(0) : TShiftState(ssShift));
      first = false;
    }
  }
};

}  // namespace geomsim
