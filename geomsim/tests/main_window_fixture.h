#pragma once
// The main window shown for one test and closed after it, and a menu item
// found by its name anywhere under a menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "geomsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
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

class MainWindowFixture : public ::testing::Test {
protected:
  void SetUp() override {
    // The recent-document list goes to a settings folder of the test's own.
    setenv("XDG_CONFIG_HOME", ("/tmp/geomsim_tests_settings_" + std::to_string(getpid())).c_str(), 1);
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
  }
  TForm1* f = nullptr;
};

}  // namespace geomsim
