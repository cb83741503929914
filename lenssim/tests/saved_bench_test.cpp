// A whole bench saved from the main window and opened again: one object of
// every tool of the parts box and the page's settings chosen in its property
// form come back as they were, and the file carries its size and its end
// mark; an inserted picture travels inside the document, and one of an
// earlier version saved again becomes the current version.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/mainwindow/tool_rows.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/lang/translate.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {
namespace {

using SavedBench = LensWindowTest;

std::vector<AnsiString> type_names(World& w) {
  std::vector<AnsiString> names;
  for (TLinkObjectUnit* n = w.SceneList.Head(); n; n = n->Next) names.push_back(n->Object->TypeName);
  return names;
}

std::int32_t int_at(const std::string& bytes, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

TEST_F(SavedBench, EveryToolsObjectAndThePagesSettingsComeBackFromTheFile) {
  const AnsiString dir = TempFolder() + "lenssim_saved_bench\\";
  ForceDirectories(dir);
  const AnsiString path = dir + "整个光具座.exo";
  DeleteFile(path);

  int i = 0;
  for (const ToolRow& row : TOOL_ROWS) {
    SCOPED_TRACE(row.hint);
    const int before = scene_count();
    tool(row.hint)->Click();
    if (!row.immediate) {
      const int x = 100 + (i % 5) * 130, y = 60 + (i / 5) * 110;
      drag(x, y, x + 100, y + 60);
    }
    EXPECT_EQ(scene_count(), before + 1);
    ++i;
  }
  seam::MouseClick(image(), 760, 760);  // nothing selected: the page's properties

  const TColor surroundings = RGB(0, 0, 96), normals = RGB(0, 200, 0);
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    seam::DialogResponder dialogs;
    dialogs.Color(surroundings).Color(normals);
    EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(Translate(108, "周围环境颜色"))));
    EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(Translate(110, "法线的颜色"))));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(104, "发出光线的宽度")), "3"));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(106, "是否画反向延长线")), Translate(56, "否")));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(102, "是否显示坐标轴")), Translate(55, "是")));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  ASSERT_EQ(f->world->Page.RayWidth, 3);
  ASSERT_EQ(image()->Picture->Bitmap->Canvas->Pixels[760][760], surroundings);
  const std::vector<AnsiString> placed = type_names(*f->world);
  const std::string content = DocumentContent(*f->world);

  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  ASSERT_TRUE(messages().empty()) << messages()[0].c_str();
  const std::string bytes = ReadFileBytes(path);
  ASSERT_GT(bytes.size(), 242u);
  EXPECT_EQ(int_at(bytes, 4), std::int32_t(bytes.size()));  // the header's total size
  EXPECT_EQ(int_at(bytes, bytes.size() - 14), 0);           // where the document starts
  EXPECT_EQ(bytes.substr(bytes.size() - 10), std::string("VQMEXE\0\0\0\0", 10));

  new_page();
  ASSERT_EQ(scene_count(), 1);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(type_names(*f->world), placed);
  EXPECT_EQ(DocumentContent(*f->world), content);
  EXPECT_EQ(image()->Picture->Bitmap->Canvas->Pixels[760][760], surroundings);

  // The page's form shows again what was chosen.
  AnsiString width, reverse, axes, colour;
  seam::ModalDriver reopen([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    width = g->Values(Translate(104, "发出光线的宽度"));
    reverse = g->Values(Translate(106, "是否画反向延长线"));
    axes = g->Values(Translate(102, "是否显示坐标轴"));
    colour = g->Values(Translate(110, "法线的颜色"));
    f->properties().CancelButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(width, AnsiString("3"));
  EXPECT_EQ(reverse, Translate(56, "否"));
  EXPECT_EQ(axes, Translate(55, "是"));
  EXPECT_EQ(colour, IntToStr(normals));
  DeleteFile(path);
}

// A document of an earlier version of this program, opened and saved with
// 保存, is written over as the current version, with the date of this save
// and its new size.
TEST_F(SavedBench, AnEarlierVersionSavedAgainBecomesTheCurrentOne) {
  const AnsiString dir = TempFolder() + "lenssim_saved_bench\\";
  ForceDirectories(dir);
  const AnsiString path = dir + "早期版本.exo";
  place_mirror(100, 100, 300, 140);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  std::string older = ReadFileBytes(path);
  const float five = 5.0f;
  std::memcpy(older.data(), &five, 4);
  std::memcpy(older.data() + 28, "2001-1-1 8:00:00", 17);
  WriteFileAtomically(path, older);

  new_page();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  }
  ASSERT_TRUE(messages().empty()) << messages()[0].c_str();
  place_mirror(100, 300, 300, 340);
  boxes.Clear();
  seam::ChooseMenuItem(f->FileSave);
  EXPECT_EQ(boxes.Count(), 0);
  const std::string bytes = ReadFileBytes(path);
  float version = 0;
  std::memcpy(&version, bytes.data(), 4);
  EXPECT_EQ(version, 6.0f);
  EXPECT_EQ(int_at(bytes, 4), std::int32_t(bytes.size()));
  EXPECT_GT(bytes.size(), older.size());
  EXPECT_EQ(bytes.find("2001-1-1"), std::string::npos);
  EXPECT_EQ(bytes.substr(58, 13), std::string("\xCE\xEF\xC0\xED\xB9\xE2\xD1\xA7\xC8\xED\xBC\xFE\0", 13));
  DeleteFile(path);
}

// A picture inserted from a file travels inside the document: with the file
// gone, the document opened again shows the same picture.
TEST_F(SavedBench, AnInsertedPictureIsKeptInTheDocument) {
  const AnsiString dir = TempFolder() + "lenssim_saved_bench\\";
  ForceDirectories(dir);
  const AnsiString picture = dir + "半红.bmp", path = dir + "带图片.exo";
  {
    TBitmap b(20, 20);
    b.Canvas->Brush->Color = clWhite;
    b.Canvas->FillRect(Rect(0, 0, 20, 20));
    b.Canvas->Brush->Color = clRed;
    b.Canvas->FillRect(Rect(10, 0, 20, 20));  // the right half red
    b.SaveToFile(picture);
  }
  tool("插入图片")->Click();
  drag(100, 100, 300, 300);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(picture);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(Translate(163, "图片路径"))));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  seam::MouseClick(image(), 700, 700);  // the handles away
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  ASSERT_EQ(c->Pixels[150][200], clWhite);
  ASSERT_EQ(c->Pixels[250][200], clRed);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  DeleteFile(picture);
  new_page();
  EXPECT_NE(c->Pixels[250][200], clRed);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(c->Pixels[150][200], clWhite);
  EXPECT_EQ(c->Pixels[250][200], clRed);
  DeleteFile(path);
}

}  // namespace
}  // namespace lenssim
