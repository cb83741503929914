// Where 保存为图片 offers to put the picture of the experiment.
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

// The picture dialog that opened last, answered with `answer` in the file
// type `file_type`.
seam::DialogRequest picture_dialog(TForm1* f, const AnsiString& answer, int file_type) {
  seam::DialogResponder files;
  files.FileName(answer, file_type);
  seam::ChooseMenuItem(f->N1);
  seam::ChooseMenuItem(f->N86);
  return files.Requests().empty() ? seam::DialogRequest{} : files.Requests().back();
}

// A saved or opened experiment's picture is offered in the experiment's
// folder under its name, the extension left to the chosen file type; an
// experiment without a file offers no name.
TEST_F(MainWindowTest, ThePictureIsOfferedBesideTheExperimentUnderItsName) {
  TempFolder saved_in, opened_from;
  place_ball(300, 200);

  seam::DialogRequest asked = picture_dialog(f, saved_in.file("untitled.bmp"), 1);
  EXPECT_TRUE(asked.file_name.IsEmpty()) << asked.file_name.str();

  save_as(saved_in.file("斜面 实验.exp"));
  asked = picture_dialog(f, saved_in.file("斜面 实验"), 2);
  EXPECT_EQ(MapPath(asked.initial_dir), MapPath(AnsiString(saved_in.path().string())));
  EXPECT_EQ(asked.file_name.str(), "斜面 实验");
  EXPECT_EQ(ReadFileBytes(saved_in.file("斜面 实验.jpg")).substr(0, 2), "\xFF\xD8");

  ASSERT_TRUE(CopyFile(saved_in.file("斜面 实验.exp"), opened_from.file("lesson.EXP"), false));
  open_document(opened_from.file("lesson.EXP"));
  asked = picture_dialog(f, opened_from.file("lesson"), 3);
  EXPECT_EQ(MapPath(asked.initial_dir), MapPath(AnsiString(opened_from.path().string())));
  EXPECT_EQ(asked.file_name.str(), "lesson");
  EXPECT_EQ(ReadFileBytes(opened_from.file("lesson.png")).substr(0, 4), "\x89PNG");
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Last().text.str();
}

}  // namespace
}  // namespace mechsim
