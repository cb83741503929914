// The event-program editor's "变量编辑器" button opens the shared variable
// editor over the same table, and the editor's grid lists the result.
#include <gtest/gtest.h>

#include "common/dialogs/bl_form.h"
#include "common/editor/gc_form.h"
#include "common/tests/sample_variants.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

using namespace common;

TEST(GcFormVariableEditor, ButtonOpensTheVariableEditorThenListsItsVariables) {
  allcx programs(101);
  allbl variables(301);
  reset_cx_tab(programs);
  reset_bl_tab(variables);
  TGcForm editor(nullptr, sample::stop_shown_variant(), programs, variables);
  common::TBlForm bl_form(nullptr, variables);
  editor.variable_editor = &bl_form;

  int bl_shows = 0;
  AnsiString listed;
  seam::ModalDriver driver([&](TForm& f) {
    if (auto* bl = dynamic_cast<common::TBlForm*>(&f)) {
      ++bl_shows;
      bl->Edit1->Text = "k";
      bl->Edit2->Text = "20";
      bl->SpeedButton1->Click();
      bl->SpeedButton3->Click();
      return;
    }
    auto& gc = dynamic_cast<TGcForm&>(f);
    ASSERT_NE(gc.VariableButton, nullptr);
    gc.VariableButton->Click();
    listed = gc.StringGrid1->GetCell(1, 2);
    gc.CancelButton->Click();
  });
  editor.ShowModal();
  EXPECT_EQ(bl_shows, 1);
  EXPECT_EQ(variables.count, 2);
  EXPECT_EQ(listed, "k");

  // A host's own editor takes precedence over the shared one.
  int own = 0;
  editor.variable_editor_fn = [&] { ++own; };
  editor.ShowModal();
  EXPECT_EQ(own, 1);
  EXPECT_EQ(bl_shows, 1);
}
