/*
 * Runs event programs through a ProgramHost whose callbacks are fakes, and checks what the host
 * does and in which order. The fakes that stand for visible actions append to one log, so a test
 * loads program lines, starts a run, a frame or a click, and compares the whole log with the
 * wanted sequence. The value of variable a shows how far a program got. The host works on the
 * window's own tables, so a test can replace a program between two runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "common/interp/keywords.h"
#include "mechsim/model/world.h"
#include "mechsim/scripting/program_host.h"
#include "mechsim/scripting/program_keywords.h"

namespace mechsim {

namespace {

// A main window made of fakes that log what the programs make it do.
struct fake_window {
  allbl bl{50};
  allcx cx{8};
  cx_error_record err;
  zx_record zx;
  // Declared after the tables and records it is built from, which must exist first.
  ProgramHost host{bl, cx, err, zx};
  std::vector<std::string> log;
  std::string doc = "/lab/one.exp";
  bool editor_answer = false;

  fake_window() {
    reset_bl_tab(bl);
    reset_cx_tab(cx);
    bl.items[1].name = "a";
    bl.count = 2;
    // Builds a callback that logs one fixed word. It keeps the bare pointer, so the text must
    // outlive the host, as string literals do.
    auto note = [this](const char* what) { return [this, what] { log.push_back(what); }; };
    host.document_path_fn = [this] { return AnsiString(doc); };
    host.message_fn = [this](const AnsiString& t) { log.push_back("message " + t.str()); };
    host.play_sound_fn = [this](const std::string& f) { log.push_back("sound " + f); };
    host.beep_fn = note("beep");
    host.shell_open_fn = [this](const std::string& f) { log.push_back("shell " + f); };
    host.run_fn = note("run");
    host.stop_fn = note("stop");
    host.pause_fn = note("pause");
    host.flash_fn = [this](const AnsiString& n) { log.push_back("flash " + n.str()); };
    host.exit_fn = note("exit");
    host.publish_fn = note("publish");
    host.write_back_fn = note("write back");
    host.prepared_fn = note("prepared");
    host.show_editor_fn = [this](int p, int l, const AnsiString& t) {
      log.push_back("editor " + std::to_string(p) + " " + std::to_string(l) + " " + t.str());
      // This nested frame must do nothing. If it ran, the failing program would ask for the editor
      // again, and the log would show a second publish.
      host.run_frame_program();  // a frame arriving while the editor is shown
      return editor_answer;
    };
  }
  // Replaces the program in slot n. The count of programs grows to include n but does not shrink,
  // and lines left from a longer program stay behind line_count.
  void program(int n, std::vector<std::string> lines) {
    cx_record& r = cx.items[static_cast<std::size_t>(n)];
    r.line_count = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) r.lines[i] = AnsiString(lines[i]);
    if (cx.count <= n) cx.count = n + 1;
  }
};

using log_t = std::vector<std::string>;

TEST(MechsimScripting, StatementSet) {
  fake_window w;
  // pause, stop and rerun call the host and the program goes on; exit ends it, so a stays 2. The
  // sound file is looked up in the folder of the document.
  w.program(0, {"闪照(Ball1)", "pause", "stop", "rerun", "beep", "playsnd(ding.wav)", "a=2", "exit", "a=3"});
  EXPECT_EQ(w.host.run_cx(0), 1);
  EXPECT_EQ(w.log, (log_t{"flash Ball1", "pause", "stop", "run", "beep", "sound /lab/ding.wav", "exit"}));
  EXPECT_EQ(w.bl.items[1].value, "2");
}

// Publish comes before the program and write back after it, even when a line fails; the reaction
// to the failure follows. A sound in an unsaved document brings a message and a stop. A faulty
// line opens the editor with its index counted from 0, and the run stops if the editor answers
// true.
TEST(MechsimScripting, FrameFailureReactions) {
  struct Case {
    std::vector<std::string> prog;
    std::string doc;
    bool answer;
    log_t want;
  };
  const Case cases[] = {
      {{"a=1", "playsnd(ding.wav)"}, "", false, {"publish", "write back", "message 请先保存,当前的实验。", "stop"}},
      {{"a=1", "nosuch=1"}, "/lab/one.exp", false, {"publish", "write back", "editor 0 1 (程序中第2行有误)"}},
      {{"a=1", "if1(a>1", "endif1"},
       "/lab/one.exp",
       true,
       {"publish", "write back", "editor 0 1 (程序中第2行有误)", "stop"}},
      {{"a=1"}, "/lab/one.exp", true, {"publish", "write back"}},
  };
  for (const Case& c : cases) {
    fake_window w;
    w.doc = c.doc;
    w.editor_answer = c.answer;
    w.program(0, c.prog);
    w.host.run_frame_program();
    EXPECT_EQ(w.log, c.want) << c.prog.back();
    EXPECT_EQ(w.bl.items[1].value, "1") << c.prog.back();
    EXPECT_FALSE(w.host.editor_open());
  }
}

TEST(MechsimScripting, ClickPrograms) {
  fake_window w;
  w.program(0, {"a=a+1"});
  // Label n uses slot n + 1. The label's program runs before program 0, so a becomes 10 and then
  // 11; the other order would leave 10.
  w.program(2, {"a=10"});  // label 1
  w.host.run_click_program(1, true);
  EXPECT_EQ(w.log, (log_t{"publish", "write back", "publish", "write back", "prepared"}));
  EXPECT_EQ(w.bl.items[1].value, "11");

  w.log.clear();
  w.host.run_click_program(1, false);  // a double click runs only the label's program
  EXPECT_EQ(w.log, (log_t{"publish", "write back"}));

  w.log.clear();
  w.program(2, {"bad"});
  w.editor_answer = true;
  // A failing label program ends the click: there is no second publish for program 0 and no
  // prepared.
  w.host.run_click_program(1, true);
  EXPECT_EQ(w.log, (log_t{"publish", "write back", "editor 2 0 (程序中第1行有误)", "stop"}));
}

TEST(MechsimScripting, OpeningADocumentEndsTheRun) {
  fake_window w;
  w.host.open_file_by_name_fn = [&w](const std::string& f) {
    w.log.push_back("load " + f);
    // The reader replaces the programs and runs the new program 0, whose
    // opens must not chain into further documents or pages.
    w.host.begin_document_open();
    w.program(0, {"open(first.exp)", "open(http://127.0.0.1/)", "beep", "a=5"});
    translate_program_keywords(w.cx);
    w.host.run_program0_quietly();
    w.host.end_document_open();
  };
  // Once the document is opened the rest of this old program is dropped: a keeps the 5 set by the
  // new program, and no stop is logged.
  w.program(0, {"open(next.exp)", "a=9", "stop"});
  w.host.run_frame_program();
  EXPECT_EQ(w.log, (log_t{"publish", "load /lab/next.exp", "publish", "beep", "write back"}));
  EXPECT_EQ(w.bl.items[1].value, "5");

  // Later runs open again.
  w.log.clear();
  // A page goes to the shell instead of the document reader. That it opens at all shows that
  // end_document_open lifted the ban on opening.
  w.program(0, {"open(notes.htm)"});
  w.host.run_frame_program();
  EXPECT_EQ(w.log, (log_t{"publish", "shell /lab/notes.htm", "write back"}));
}

TEST(MechsimScripting, KeywordPassAfterReading) {
  fake_window w;
  w.program(0, {"判断1:如果(a<1和a>-1)则执行", "闪照(A)", "暂停", "结束判断1"});
  translate_program_keywords(w.cx);
  // The Chinese condition becomes if1 with && between its parts, which the interpreter can then
  // run.
  EXPECT_EQ(w.cx.items[0].lines[0], "if1(a<1&&a>-1)");
  EXPECT_EQ(w.cx.items[0].lines[2], "pause");
  EXPECT_EQ(w.host.run_cx(0), 1);
  EXPECT_EQ(w.log, (log_t{"flash A", "pause"}));
}

TEST(MechsimScripting, LaboratoryTables) {
  const auto world = std::make_unique<World>();
  World& w = *world;
  EXPECT_EQ(w.bl_tab.capacity(), 10001);
  EXPECT_EQ(w.cx_tab.capacity(), 101);
}

}  // namespace

}  // namespace mechsim
