// A failed frame program opens the program editor at the failure; the user
// mends the program and goes on, or stops the experiment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/editor/gc_form.h"
#include "mechsim/scripting/program_host.h"
#include "mechsim/scripting/script_profile.h"
#include "platform/testing/modal.h"

namespace mechsim {

namespace {

class ProgramEditorOnFailure : public ::testing::Test {
protected:
  ProgramEditorOnFailure() {
    reset_bl_tab(bl);
    reset_cx_tab(cx);
    bl.items[1].name = "a";
    bl.count = 2;
    cx.items[0].line_count = 2;
    cx.items[0].lines[0] = "a=1";
    cx.items[0].lines[1] = "zz=1";  // no such variable
    host.stop_fn = [this] { ++stops; };
    host.show_editor_fn = [this](int program, int line, const AnsiString& message) {
      return editor.show_failure(program, line, message);
    };
  }

  // One frame whose failure the user answers: the memo gets `typed`, then
  // OK or Stop is pressed.
  void failing_frame(const char* typed, bool choose_stop) {
    seam::ModalDriver user([&](TForm& f) {
      auto& e = dynamic_cast<common::TGcForm&>(f);
      caption = e.Caption;
      frames_held = host.editor_open();
      e.Memo1->Lines->SetText(typed);
      (choose_stop ? e.StopButton : e.OkButton)->Click();
    });
    host.run_frame_program();
    EXPECT_EQ(user.Count(), 1);
    EXPECT_EQ(caption.str(), "程序编辑器-系统时钟事件(程序中第2行有误)");
    EXPECT_TRUE(frames_held) << "no frame program runs while the editor is shown";
  }

  allbl bl{20};
  allcx cx{8};
  cx_error_record err;
  zx_record zx;
  ProgramHost host{bl, cx, err, zx};
  common::TGcForm editor{nullptr, editor_variant(), cx, bl};
  int stops = 0;
  AnsiString caption;
  bool frames_held = false;
};

TEST_F(ProgramEditorOnFailure, MendedProgramRunsOnTheNextFrame) {
  failing_frame("a=1\r\na=a+1\r\n", false);
  EXPECT_EQ(stops, 0);
  seam::ModalDriver no_editor([](TForm&) { ADD_FAILURE() << "the mended program failed"; });
  host.run_frame_program();
  EXPECT_EQ(bl.items[1].value.str(), "2");
}

TEST_F(ProgramEditorOnFailure, StopChoiceStopsTheRunAndKeepsTheProgram) {
  failing_frame("a=5\r\n", true);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(cx.items[0].line_count, 2);
  EXPECT_EQ(cx.items[0].lines[1].str(), "zz=1");
}

}  // namespace

}  // namespace mechsim
