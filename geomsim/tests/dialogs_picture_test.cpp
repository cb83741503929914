// The picture dialog: a new picture needs a file that loads; an edit may
// keep its picture and change only the drawing style.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>
#include <fstream>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/settings/picture_dialog.h"
#include "geomsim/model/world.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

struct PictureFiles : ::testing::Test {
  // A folder of this process's own: the tests of this file run side by side.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("geomsim_picture_dialog_test_" + std::to_string(getpid()));
  AnsiString picture, not_picture;
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  PictureFiles() {
    std::filesystem::create_directories(folder);
    picture = AnsiString((folder / "dot.BMP").string().c_str());
    not_picture = AnsiString((folder / "notes.bmp").string().c_str());
    TBitmap b(4, 3);
    b.Canvas->SetPixel(1, 1, clRed);
    b.SaveToFile(picture);
    std::ofstream(not_picture.str()) << "not a picture";
  }
  ~PictureFiles() override { std::filesystem::remove_all(folder); }
};

TEST_F(PictureFiles, ANewPictureNeedsAFileThatLoads) {
  DialogForms forms;
  TForm26& f = forms.picture_dialog();
  PictureRequest q;  // no caption: a new picture
  int step = 0;
  seam::ModalDriver driver([&](TForm&) {
    f.BitBtn1Click(nullptr);  // no file
    EXPECT_EQ(f.ModalResult, mrNone);
    dialogs.FileName(not_picture);
    f.BitBtn3Click(nullptr);
    f.BitBtn1Click(nullptr);  // a file that is no picture
    EXPECT_EQ(f.ModalResult, mrNone);
    dialogs.FileName(picture);
    f.BitBtn3Click(nullptr);
    EXPECT_EQ(f.Image1->Picture->Width(), 4);
    f.RadioButton2->Checked = true;
    f.BitBtn1Click(nullptr);
    ++step;
  });
  forms.picture(q);
  EXPECT_EQ(step, 1);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Shown()[0].text, AnsiString("请选择图片文件"));
  EXPECT_EQ(boxes.Shown()[1].text, AnsiString("此图片打不开"));
  EXPECT_TRUE(q.accepted);
  EXPECT_EQ(q.new_file, picture);
  EXPECT_FALSE(q.transparent);
}

TEST_F(PictureFiles, AnEditKeepsItsPictureWithoutAFile) {
  DialogForms forms;
  TForm26& f = forms.picture_dialog();
  PictureRequest q;
  q.caption = "图片1的属性";
  q.transparent = false;
  seam::ModalDriver driver([&](TForm& form) {
    EXPECT_EQ(form.Caption(), AnsiString("图片1的属性"));
    EXPECT_TRUE(f.RadioButton2->Checked);
    f.RadioButton1->Checked = true;
    f.BitBtn1Click(nullptr);
  });
  forms.picture(q);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(q.accepted);
  EXPECT_TRUE(q.new_file.IsEmpty());
  EXPECT_TRUE(q.transparent);
  EXPECT_EQ(f.Caption(), AnsiString("图片"));  // back for the next new picture
  // Cancelled, the request stays unaccepted; the properties port answers it too.
  World w;
  FormPropertyDialogs port(forms, w);
  seam::ModalDriver cancel([&](TForm&) { f.BitBtn2Click(nullptr); });
  PictureRequest r;
  port.picture(r);
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(cancel.Count(), 1);
}

}  // namespace
}  // namespace geomsim
