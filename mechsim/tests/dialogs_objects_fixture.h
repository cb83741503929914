#pragma once
// A clean world for the property dialog tests, set up the way the editor
// sets a slot up before it opens a dialog, with the message boxes and the
// colour dialog answered by the platform's test responders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/forms.h"

namespace mechsim {

class ObjectDialogTest : public ::testing::Test {
protected:
  const std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  seam::MessageBoxResponder boxes;
  seam::DialogResponder common_dialogs;

  void SetUp() override { clear_all_obj(w); }

  // Appends the display-list entry of a new object, as placing does.
  SUB_STRUCT& add_entry(int kind, const char* name) {
    SUB_STRUCT e;
    e.kind = kind;
    e.enable = 1;
    e.visible = 1;
    e.style1 = 1;
    e.style2 = 1;
    e.style3 = 1;
    e.size = 10;
    e.colour1 = 0x00A0A0FA;
    e.colour2 = 0x00B4B4FA;
    e.colour3 = 0x0078FA78;
    e.name = name;
    const int i = append_sub_struct(w, e);
    return *w.sub_struct_list[i];
  }

  // Texts of the boxes shown so far, as UTF-8-free GBK strings.
  std::vector<std::string> shown_texts() const {
    std::vector<std::string> out;
    for (const auto& m : boxes.Shown()) out.push_back(m.text.str());
    return out;
  }
  std::string last_text() const { return boxes.Count() ? boxes.Last().text.str() : std::string(); }

  // Runs the dialog shown; `user` acts on the window as the user would.
  int run_shown(ObjectDialog& d, const std::function<void(TForm&)>& user) {
    seam::ModalDriver driver([&](TForm& f) { user(f); });
    return d.show_modal();
  }
};

// Sets an edit's text and presses a button as the user does.
inline void type(TEdit* e, const char* text) { e->Text = text; }

}  // namespace mechsim
