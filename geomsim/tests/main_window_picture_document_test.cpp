// A picture placed with the 图片 tool travels inside the document: saved
// with 保存, its file removed, the document opened again after 新建 shows
// the same picture where it was; 属性 on it takes its look and a new file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "geomsim/dialogs/settings/picture_dialog.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"

namespace geomsim {
namespace {

TEST_F(MainWindowFixture, APicturePlacedWithTheToolComesBackWithItsDocumentWithoutItsFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_picture_document_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const AnsiString bmp = (dir / "blue.bmp").string(), doc = (dir / "page.jvq").string();
  {
    TBitmap b;
    b.SetSize(30, 20);
    b.Canvas->Brush->Color = clBlue;
    b.Canvas->FillRect(TRect{0, 0, 30, 20});
    b.SaveToFile(bmp);
  }
  choose_tool(kPictureTool);
  {
    seam::DialogResponder files;
    files.FileName(bmp);
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      seam::MouseClick(d.BitBtn3, 5, 5);       // 打开: the file chosen
      seam::MouseClick(d.RadioButton2, 5, 5);  // opaque
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::MouseClick(f->Image1, 200, 150);
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* placed = dynamic_cast<Photograph*>(f->world->object_list.back());
  ASSERT_NE(placed, nullptr);
  const AnsiString name = placed->name;
  choose_tool(TOOL_SELECT);
  {
    seam::DialogResponder files;
    files.FileName(doc);
    open_and_choose(menu_item(f->MainMenu1->Items, "S1"));  // 保存
  }
  ASSERT_TRUE(std::filesystem::exists(doc.str()));
  std::filesystem::remove(bmp.str());
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));  // 新建
  ASSERT_EQ(f->world->object_list.size(), 5u);
  {
    seam::DialogResponder files;
    files.FileName(doc);
    open_and_choose(menu_item(f->MainMenu1->Items, "O1"));  // 打开
  }
  auto* back = dynamic_cast<Photograph*>(f->world->object_list.back());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name, name);
  EXPECT_EQ(back->width, 30);
  EXPECT_EQ(back->height, 20);
  // The canvas shows it blue where it was placed.
  f->redraw_all();
  TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
  EXPECT_EQ(c->Pixels[200 + 15][150 + 10], clBlue);
  std::filesystem::remove_all(dir);
}

// 属性 on a placed picture: 确定 without a new file changes only whether the
// picture is opaque; a new file picked with 打开 (a bitmap whose name ends
// in .BMP, then a JPEG) replaces the picture. Each is one undo step.
TEST_F(MainWindowFixture, APicturesPropertiesTakeItsLookAndANewFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_picture_properties_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto bitmap = [&](const char* name, int w, int h) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas->Brush->Color = clBlue;
    b.Canvas->FillRect(TRect{0, 0, w, h});
    const AnsiString path = (dir / name).string();
    b.SaveToFile(path);
    return path;
  };
  const AnsiString first = bitmap("first.bmp", 30, 20), second = bitmap("SECOND.BMP", 40, 24);
  const AnsiString photo = (dir / "photo.jpg").string();
  {
    TBitmap b;
    b.SetSize(16, 12);
    b.Canvas->Brush->Color = clRed;
    b.Canvas->FillRect(TRect{0, 0, 16, 12});
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(photo);
  }
  choose_tool(kPictureTool);
  {
    seam::DialogResponder files;
    files.FileName(first);
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      seam::MouseClick(d.BitBtn3, 5, 5);
      seam::MouseClick(d.RadioButton2, 5, 5);  // opaque
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::MouseClick(f->Image1, 200, 150);
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* picture = dynamic_cast<Photograph*>(f->world->object_list.back());
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->style, 1);
  choose_tool(TOOL_SELECT);
  auto properties = [&](const AnsiString& file, bool opaque) {
    reopen(picture);
    seam::MouseClick(f->Image1, 5, 5);
    seam::MouseClick(f->Image1, 210, 155);
    ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{picture});
    seam::DialogResponder files;
    if (!file.IsEmpty()) files.FileName(file);
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      if (!file.IsEmpty()) seam::MouseClick(d.BitBtn3, 5, 5);
      seam::MouseClick(opaque ? d.RadioButton2 : d.RadioButton1, 5, 5);
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_TRUE(f->SpeedButton4->Enabled);
  };
  properties("", false);
  EXPECT_EQ(picture->style, 0);
  EXPECT_EQ(picture->connect_file_name, first);
  EXPECT_EQ(picture->width, 30);
  properties(second, true);
  EXPECT_EQ(picture->style, 1);
  EXPECT_EQ(picture->type, 0);
  EXPECT_EQ(picture->connect_file_name, second);
  EXPECT_EQ(picture->width, 40);
  EXPECT_EQ(picture->height, 24);
  properties(photo, true);
  EXPECT_EQ(picture->type, 1) << "a JPEG picture";
  EXPECT_EQ(picture->width, 16);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim
