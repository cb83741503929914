// The main window's file commands: Save, Save As, Open, browse-open and the
// bench saved as a picture.
#include <cstring>
#include <filesystem>
#include <tuple>

#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

// Drives the main window's file commands through scripted dialogs and message boxes, then checks
// the bench, the document name, the modified flag, the undo list and the bytes on disk. Each test
// writes in a folder that carries its own name. condenser() makes an edit that is not yet saved,
// and document() builds on it to leave a saved file whose temperature tells it from the others.
// Answers and file names are queued before the command that asks for them, because the dialog
// opens and closes inside that call.
class MainWindowDocuments : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir = own_temp_path("reactdoc_window_" +
                        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by an interrupted run would let the FileExists checks pass without a save.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowTest::TearDown();
  }
  AnsiString path(const char* name) const { return (dir / name).string(); }
  // A condenser chosen in the parts box, set on the bench and given the
  // temperature t through its 设置温度 command.
  void condenser(int t) {
    // The count before placing is also the new object's index, and it spaces the clicks: the first
    // lands at x = 200, the second at 350, clear of the first.
    const int n = w->rq_count;
    pick_part(203, 10);
    click(200 + 150 * n, 200);
    ASSERT_EQ(w->rq_count, n + 1);
    // Set up before the menu command, since the modal form runs inside it. The cast is to a
    // reference, so a form of another type throws instead of being filled in.
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm13&>(form);
      d.Edit1->Text = AnsiString(t);
      d.BitBtn1Click(nullptr);
    });
    // Uses the position the bench recorded, not the one clicked, so the right click finds the
    // object wherever it was put.
    click(w->rq[n].x, w->rq[n].y, mbRight);
    seam::ChooseMenuItem(f->menu_named("N46"));
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(w->rq[n].temperature, t);
    // Tests rely on this flag as the unsaved change that New, Open and closing ask about. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(w->document_modified, 1);
  }
  // A document holding one condenser at temperature t.
  AnsiString document(const char* name, int t) {
    // Starts from an empty bench, so the file holds one object and condenser() places it at index
    // 0.
    f->SpeedButton_newClick(nullptr);
    condenser(t);
    const AnsiString p = path(name);
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(f->save_experiment_as(p));
    return p;
  }
  std::filesystem::path dir;
};

TEST_F(MainWindowDocuments, SaveAsThenOpenGivesTheExperimentBack) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  condenser(12);
  dialogs.FileName(path("one.cem"));
  f->Menu_save_asClick(nullptr);
  EXPECT_EQ(w->file_name, path("one.cem"));
  EXPECT_EQ(w->document_modified, 0);
  ASSERT_TRUE(FileExists(path("one.cem")));
  boxes.Answer(IDNO);
  f->SpeedButton_newClick(nullptr);
  // With the bench empty here, the condenser found after Open can only come from the file.
  EXPECT_EQ(w->rq_count, 0);
  dialogs.FileName(path("one.cem"));
  f->SpeedButton_openClick(nullptr);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].temperature, 12);
  EXPECT_EQ(w->file_name, path("one.cem"));
  EXPECT_FALSE(f->undo_list.can_undo());
  // The one entry left is the opened state itself, so Undo cannot lead back into the experiment
  // before it.
  EXPECT_EQ(f->undo_list.count(), 1);
}

TEST_F(MainWindowDocuments, ARefusedOpenKeepsBenchNameAndUndo) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  const AnsiString good = document("good.cem", 3);
  // A second condenser, not saved: the bench now differs from good.cem, and a lost edit would show
  // as a count of 1 instead of 2.
  condenser(5);
  const int undo = f->undo_list.count();
  WriteFileAtomically(path("bad.cem"), "Melkaron Dorlek V2.0\r\n0\r\n");
  dialogs.FileName(path("bad.cem"));
  // No to saving lets Open go on to the file, where the refusal under test happens.
  boxes.Answer(IDNO);
  f->SpeedButton_openClick(nullptr);
  EXPECT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->file_name, good);
  EXPECT_EQ(f->undo_list.count(), undo);
  EXPECT_EQ(boxes.Last().text, AnsiString("不能打开这个版本的文件。"));
  // Save still writes the present bench to the present document.
  f->SpeedButton_saveClick(nullptr);
  std::string saved = ReadFileBytes(good);
  // Both condensers are in the file, so the name kept after the refusal still belongs to the bench
  // kept with it.
  EXPECT_EQ(saved, write_experiment(*w));
}

TEST_F(MainWindowDocuments, YesWhoseSaveIsCancelledStopsNewOpenAndBrowseOpen) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  const AnsiString other = document("other.cem", -7);
  f->SpeedButton_newClick(nullptr);
  condenser(10);
  ASSERT_TRUE(w->file_name.IsEmpty()) << "New leaves the experiment without a name";
  // Without a name, Yes has to go through the save dialog, and cancelling that is what stops the
  // command.
  boxes.Answer(IDYES);
  dialogs.Cancel();
  f->SpeedButton_newClick(nullptr);
  EXPECT_EQ(w->rq_count, 1);  // New stopped
  // Open and browse-open stop too: the unsaved experiment stays, no open
  // dialog comes.
  for (const char* item : {"Menu_open", "N33"}) {
    seam::DialogResponder user;
    boxes.Answer(IDYES);
    // Cancel is meant for the save dialog; the name waits for an open dialog that must not come.
    // Were it to come, other.cem would put -7 on the bench in place of 10.
    user.Cancel().FileName(other);
    seam::ChooseMenuItem(f->menu_named(item));
    ASSERT_EQ(user.Requests().size(), 1u) << item << ": the save dialog only";
    EXPECT_EQ(user.Requests()[0].kind, TDialogKind::Save) << item;
    ASSERT_EQ(w->rq_count, 1) << item;
    EXPECT_EQ(w->rq[0].temperature, 10) << item;
    EXPECT_EQ(w->document_modified, 1) << item;
  }
}

// Closed while a run is paused, Yes saves the experiment as it was at Run:
// not the gas the run let in nor the clock it reached.
TEST_F(MainWindowDocuments, YesOnClosingAPausedRunSavesTheExperimentAsAtRun) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  place_flask(300, 300);
  // Once the document has a name, Yes at closing can save without a dialog.
  dialogs.FileName(path("paused.cem"));
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  ASSERT_TRUE(FileExists(path("paused.cem")));
  drag(300, 300, 400, 300);
  ASSERT_EQ(w->document_modified, 1);
  // The experiment as Stop gives it back, which Save would then write.
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  // Taken after a Run and a Stop, not straight after the drag, so whatever that round trip itself
  // changes is already in the expected text.
  const std::string edited = write_experiment(*w);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  seam::MouseClick(f->SpeedButton21, 5, 5);  // 暂停
  ASSERT_EQ(w->run_state, RUN_PAUSED);
  // If the run had changed nothing, the last comparison could not tell the state at Run from the
  // paused one.
  ASSERT_NE(write_experiment(*w), edited) << "the run changed the bench";
  boxes.Answer(IDYES);
  seam::ChooseMenuItem(f->menu_named("Menu_quit"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(ReadFileBytes(path("paused.cem")), edited);
}

TEST_F(MainWindowDocuments, AfterNewSaveAsOffersNoName) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  condenser(20);
  dialogs.FileName(path("named.cem"));
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  ASSERT_EQ(w->file_name, path("named.cem"));
  // Shows that the dialog did hold a name, so finding it empty after New means something.
  EXPECT_FALSE(f->SaveDialog1->FileName.IsEmpty());
  seam::ChooseMenuItem(f->menu_named("Menu_new"));
  EXPECT_TRUE(f->SaveDialog1->FileName.IsEmpty());
}

TEST_F(MainWindowDocuments, BrowsePreviewsThenGivesTheBenchBackWithItsUndo) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  const AnsiString a = document("a.cem", 1), b = document("b.cem", 2), c = document("c.cem", 3);
  boxes.Answer(IDNO);
  f->SpeedButton_newClick(nullptr);
  condenser(-5);
  condenser(-6);
  const std::string before = write_experiment(*w);
  const int undo = f->undo_list.count();
  // Three files highlighted while the dialog is open, then Cancel.
  std::vector<double> shown;
  // Stands in for the user moving through the list: each name is set on the dialog and previewed
  // by the window's own handler. A preview that does not leave exactly one object records -1, as
  // the two condensers of the unsaved bench would.
  f->OpenDialog2->OnSelectionChange = [&](TObject*) {
    const AnsiString chosen = f->OpenDialog2->FileName;
    for (const AnsiString& p : {a, b, c}) {
      f->OpenDialog2->FileName = p;
      f->OpenDialog2SelectionChange(nullptr);
      shown.push_back(w->rq_count == 1 ? w->rq[0].temperature : -1);
    }
    // Puts back the dialog's own choice, so the command still ends with picked.txt and not with
    // c.cem.
    f->OpenDialog2->FileName = chosen;
  };
  boxes.Answer(IDNO);
  dialogs.FileName(path("picked.txt"));  // highlights, then picks a file that is no document
  f->N33Click(nullptr);
  EXPECT_EQ(shown, (std::vector<double>{1, 2, 3}));
  // The whole experiment is compared as text, so a trace of any preview would show, not just a
  // wrong count.
  EXPECT_EQ(write_experiment(*w), before);
  EXPECT_EQ(f->undo_list.count(), undo);
  EXPECT_TRUE(w->file_name.IsEmpty());
  // A plain Cancel as well.
  boxes.Answer(IDNO);
  dialogs.Cancel();
  f->N33Click(nullptr);
  EXPECT_EQ(write_experiment(*w), before);
  EXPECT_EQ(f->undo_list.count(), undo);
}

TEST_F(MainWindowDocuments, OpenByNameIsTakenBesideTheCurrentDocument) {
  seam::MessageBoxResponder boxes;
  const AnsiString two = document("two.cem", -12);
  // Saved last, so one.cem is the current document and its folder is where the bare name is looked
  // for.
  document("one.cem", 11);
  f->OpenFile_By_Name("two.cem");
  EXPECT_EQ(w->file_name, two);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].temperature, -12);
  boxes.Answer(IDNO);
  f->SpeedButton_newClick(nullptr);
  // After New there is no current document to look beside, so the same bare name brings a message
  // instead.
  f->OpenFile_By_Name("two.cem");
  EXPECT_EQ(boxes.Last().text, f->tr(1, "请先保存当前的实验。"));
}

TEST_F(MainWindowDocuments, TheBenchIsSavedAsAPictureByItsExtension) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  const std::pair<const char*, const char*> cases[] = {
      {"p.bmp", "BM"}, {"p.jpeg", "\xFF\xD8"}, {"p.jpg", "\xFF\xD8"}, {"p.png", "\x89PNG"}};
  for (const auto& [name, magic] : cases) {
    dialogs.FileName(path(name));
    f->Menu_save_to_pictureClick(nullptr);
    ASSERT_TRUE(FileExists(path(name))) << name;
    // Compares the leading bytes, two for BMP and JPEG and four for PNG, so a picture written in
    // the wrong format under the right name fails.
    EXPECT_EQ(ReadFileBytes(path(name)).substr(0, std::strlen(magic)), magic) << name;
  }
  // Drops the boxes seen so far, so the count below is for the .gif alone.
  boxes.Clear();
  dialogs.FileName(path("p.gif"));
  f->Menu_save_to_pictureClick(nullptr);
  EXPECT_FALSE(FileExists(path("p.gif")));
  EXPECT_EQ(boxes.Count(), 1);
}

// A name typed without an extension takes the chosen filter's: 图片文件 (*.bmp)
// or 图片文件(*.jpg).
TEST_F(MainWindowDocuments, APictureNamedWithoutExtensionTakesTheChosenFilters) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  const std::tuple<int, const char*, const char*> cases[] = {{1, "p.bmp", "BM"}, {2, "p.jpg", "\xFF\xD8"}};
  for (const auto& [filter, name, magic] : cases) {
    // The same bare name p both times; only the filter index differs, 1 giving p.bmp and 2 giving
    // p.jpg.
    dialogs.FileName(path("p"), filter);
    seam::ChooseMenuItem(f->menu_named("Menu_save_to_picture"));
    ASSERT_TRUE(FileExists(path(name))) << name;
    EXPECT_EQ(ReadFileBytes(path(name)).substr(0, std::strlen(magic)), magic) << name;
  }
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace reactsim::test
