// Opening and saving experiments from the main window's commands, with the
// platform's dialogs and message boxes answered by the test.
#include "mechsim/documents/document_commands.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"

namespace mechsim {
namespace {

// Drives the document commands and checks what each leaves behind: the path held by the world, its
// object table, the window calls recorded and the messages shown. Each test starts with two
// experiments on disk, filled from seeds 1 and 2, and an empty world wired to the recorders.
// Dialog and message box answers are set before the command that uses them, since a command runs
// to its end within the call. Expected contents come from reading the file into a second world,
// which leaves the world under test alone.
class OpeningCommands : public ::testing::Test {
protected:
  void SetUp() override {
    a = dir.file("a.exp");
    b = dir.file("b.exp");
    write_document(a, 1);
    write_document(b, 2);
  }

  // The seed sets the contents, and the tests need slot 0 to get a different name for each seed. A
  // failed ASSERT leaves only this helper, so SetUp would still go on to the next file.
  void write_document(const AnsiString& path, unsigned seed) {
    auto source = new_document_world();
    fill_every_table(*source, TableFill::some, seed);
    ASSERT_TRUE(Save_Write(*source, path));
  }

  // The moving object names tell which document is open.
  std::string first_object() const { return w->s_obj_tab[0].name.str(); }
  // EXPECT is used because the fatal ASSERT forms cannot stand in a function that returns a value.
  std::string object_of(const AnsiString& path) {
    auto probe = new_document_world();
    EXPECT_EQ(read_by_signature(*probe, path).outcome, OpenOutcome::opened);
    return probe->s_obj_tab[0].name.str();
  }

  TempFolder dir;
  AnsiString a, b;
  RecordingPrompts prompts;
  RecordingDocumentWindow window;
  // Declared after the recorders whose addresses it takes and before the commands that refer to
  // it; members are destroyed in reverse, so each outlives its users.
  std::unique_ptr<World> w = new_document_world(&prompts, &window);
  DocumentCommands commands{*w};
  seam::DialogResponder dialogs;
  seam::MessageBoxResponder boxes;
};

TEST_F(OpeningCommands, OpenShowsItsDialogAndBringsTheWindowUpToDate) {
  dialogs.FileName(a);
  commands.N3Click();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].title, "打开实验");
  EXPECT_EQ(dialogs.Requests()[0].filter, "(实验文件 *.exp)|*.exp");
  EXPECT_EQ(dialogs.Requests()[0].initial_dir, commands.examples_folder());
  EXPECT_NE(commands.examples_folder().str().find("主模块例子"), std::string::npos);
  EXPECT_EQ(w->file_name, a);
  EXPECT_EQ(first_object(), object_of(a));
  EXPECT_EQ(w->cur_tool, 0);
  const std::vector<std::string> expected = {"not stretched", "enable",     "show box", "check box",   "no origin drag",
                                             "doc open",      "press tool", "resize",   "board closed"};
  EXPECT_EQ(window.calls, expected);
  EXPECT_FALSE(commands.modified());
}

TEST_F(OpeningCommands, ACancelledOrFailedOpenChangesNothing) {
  dialogs.FileName(a);
  commands.N3Click();
  // The whole document is compared as bytes, so a failed read that changed even part of a table
  // would show.
  const std::string before = document_bytes(*w);
  dialogs.Cancel();
  commands.N3Click();
  dialogs.FileName(dir.file("missing.exp"));
  commands.N3Click();
  WriteFileAtomically(dir.file("broken.exp"), "tavel.y5.0 and then nothing");
  dialogs.FileName(dir.file("broken.exp"));
  commands.N3Click();
  EXPECT_TRUE(document_bytes(*w) == before);
  EXPECT_EQ(w->file_name, a);  // the path stays with the experiment shown
  // Four opens have run by now; two messages in all match the two files that could not be read.
  ASSERT_EQ(prompts.shown.size(), 2u);
}

TEST_F(OpeningCommands, UnsavedChangesAreAskedAboutFirst) {
  dialogs.FileName(a);
  commands.N3Click();
  w->s_obj_tab[0].x0 = 12.5;  // an edit
  ASSERT_TRUE(commands.modified());

  boxes.Answer(IDCANCEL);
  commands.N3Click();
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "当前的实验已经修改,是否保存?");
  EXPECT_EQ(w->file_name, a);
  EXPECT_TRUE(commands.modified());

  boxes.Answer(IDYES);  // saved to a, then b opened
  dialogs.FileName(b);
  // Taken before the command, because opening b replaces the table.
  const double edited = w->s_obj_tab[0].x0;
  commands.N3Click();
  EXPECT_EQ(w->file_name, b);
  auto saved = new_document_world();
  ASSERT_EQ(read_by_signature(*saved, a).outcome, OpenOutcome::opened);
  EXPECT_EQ(saved->s_obj_tab[0].x0, edited);

  // This edit belongs to b, which is open now. File a still holds the 12.5 saved above, so slot 0
  // must read 12.5 after the next open, not 13.5.
  w->s_obj_tab[0].x0 = 13.5;
  boxes.Answer(IDNO);  // the edit dropped
  dialogs.FileName(a);
  commands.N3Click();
  EXPECT_EQ(w->file_name, a);
  EXPECT_EQ(w->s_obj_tab[0].x0, edited);
}

TEST_F(OpeningCommands, AnEmptyExperimentNeedsNoQuestion) {
  EXPECT_FALSE(commands.modified());
  w->s_obj_tab[0].sub_kind = 1;
  EXPECT_TRUE(commands.modified());
  // No file is involved here: the present state simply becomes the one that later changes are
  // measured against.
  commands.mark_saved();
  EXPECT_FALSE(commands.modified());
}

TEST_F(OpeningCommands, BrowsePreviewsDocumentsByTheirExtension) {
  dialogs.FileName(a);
  commands.N3Click();
  ASSERT_TRUE(commands.start_browse());
  WriteFileAtomically(dir.file("C.EXP"), ReadFileBytes(b));
  commands.OpenDialog2SelectionChange(dir.file("C.EXP"));  // capitals: previewed
  EXPECT_EQ(first_object(), object_of(b));
  // A refused selection leaves the last preview standing, so b is still shown afterwards.
  commands.OpenDialog2SelectionChange(dir.file("a.ex"));                 // no such document: nothing
  commands.OpenDialog2SelectionChange(AnsiString(dir.path().string()));  // a folder: nothing
  EXPECT_EQ(first_object(), object_of(b));
  // Cancelling brings back the document that was open.
  commands.finish_browse(false, AnsiString());
  EXPECT_EQ(w->file_name, a);
  EXPECT_EQ(first_object(), object_of(a));
}

TEST_F(OpeningCommands, CancellingABrowseWithoutADocumentLeavesAnEmptyCanvas) {
  ASSERT_TRUE(commands.start_browse());
  commands.OpenDialog2SelectionChange(b);
  // Drops the calls made by the preview, so the list below holds only those of the cancel.
  window.calls.clear();
  window.box_checked = true;
  commands.finish_browse(false, AnsiString());
  EXPECT_TRUE(w->file_name.IsEmpty());
  EXPECT_EQ(w->s_obj_tab[0].sub_kind, 0);
  // The board drawn over the previews is wiped with them.
  const std::vector<std::string> expected = {"board closed",   "stretched", "doc closed",
                                             "no origin drag", "hide box",  "resize"};
  EXPECT_EQ(window.calls, expected);
}

TEST_F(OpeningCommands, TheOpenStatementOpensBesideTheCurrentDocumentAfterStopping) {
  // A bare name is looked up in the folder of the open document. No document has a path yet, so
  // the statement is refused with a message.
  commands.OpenFile_By_Name("b.exp");
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "请先保存当前的实验。");

  dialogs.FileName(a);
  commands.N3Click();
  w->run_state = 1;
  w->snapshot_taken = 1;
  commands.OpenFile_By_Name("b.exp");
  EXPECT_EQ(w->file_name, b);
  EXPECT_EQ(first_object(), object_of(b));
  EXPECT_EQ(w->run_state, 0);
  EXPECT_EQ(w->snapshot_taken, 0);
}

TEST_F(OpeningCommands, SaveAsProposesTheDocumentsFolder) {
  dialogs.FileName(a);
  commands.N3Click();
  w->s_obj_tab[0].x0 = 42;
  dialogs.FileName(dir.file("copy"));  // the default extension is added
  ASSERT_TRUE(commands.save_as());
  // The last request is the save dialog; the one before it came from the open.
  const seam::DialogRequest& r = dialogs.Requests().back();
  EXPECT_EQ(r.title, "保存实验");
  EXPECT_EQ(r.initial_dir, ExtractFileDir(a));
  EXPECT_EQ(w->file_name, dir.file("copy.exp"));
  EXPECT_FALSE(commands.modified());
  auto saved = new_document_world();
  ASSERT_EQ(read_by_signature(*saved, dir.file("copy.exp")).outcome, OpenOutcome::opened);
  EXPECT_EQ(saved->s_obj_tab[0].x0, 42);

  // A save that cannot be written says why and keeps the experiment modified.
  w->file_name = dir.file("no folder/x.exp");
  // Must differ from the 42 just saved, or there would be no unsaved change for the failed save to
  // keep.
  w->s_obj_tab[0].x0 = 43;
  EXPECT_FALSE(commands.save());
  EXPECT_EQ(prompts.shown.back().text, AnsiString("保存失败。文件夹“") + dir.file("no folder") + "”不存在。");
  EXPECT_TRUE(commands.modified());
}

}  // namespace
}  // namespace mechsim
