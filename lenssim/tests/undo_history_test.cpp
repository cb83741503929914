// The undo history as the user walks it: what takes a step, and what keeps
// the steps that Redo can still bring back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

// With a step to redo, the property form of an object is shown and left as
// the row says. Only a form that changed the object drops the redo step, and
// then Undo brings back the object as it was before the form.
TEST_F(LensWindowTest, ThePropertyFormTakesAStepOnlyWhenItChangesTheObject) {
  struct Case {
    const char* name;
    const char* part;  // the tool that places the object
    std::function<void(TValueListEditor*)> edit;
    bool ok;
    bool changes;
    int click_x = 150;  // where the placed object is clicked to select it
  };
  const auto none = [](TValueListEditor*) {};
  const std::vector<Case> cases = {
      {"取消 after typing", "平面镜", [](TValueListEditor* g) { g->TypeValue(g->FindRow("X2"), "500"); }, false, false},
      {"确定 on rows as shown", "平面镜", none, true, false},
      // The caption's font row shows the font in words, not as it was filled.
      {"确定 on a caption's rows as shown", "注释", none, true, false},
      {"确定 on a new end", "平面镜", [](TValueListEditor* g) { g->TypeValue(g->FindRow("X2"), "500"); }, true, true},
      {"确定 on a caption's frame", "注释", [](TValueListEditor* g) { g->TypeValue(g->FindRow("是否有边框"), "否"); },
       true, true},
      // The frame switch lives outside the record: an OK that turns it off
      // is a change all the same.
      {"确定 on the frame switch", "成像系统",
       [](TValueListEditor* g) { g->TypeValue(g->FindRow("是否显示边框"), "否"); }, true, true},
      // Rows typed but taken back to what the object had: an emptied name is
      // the point source's "S" again, an emptied text the caption's prompt,
      // and the irregular object's vertex count is only shown.
      {"确定 on a point source's name emptied", "点光源",
       [](TValueListEditor* g) { g->TypeValue(g->FindRow("物体名称"), ""); }, true, false, 230},
      {"确定 on a caption's text emptied", "注释",
       [](TValueListEditor* g) { g->TypeValue(g->FindRow("编辑字符串"), ""); }, true, false},
      {"确定 on an irregular object's vertex count", "不规则物体",
       [](TValueListEditor* g) { g->TypeValue(g->FindRow("顶点数"), "7"); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool imaging_system = std::string(c.part) == "成像系统";
    new_page();
    tool(c.part)->Click();
    if (!imaging_system) drag(100, 100, 200, 120);
    place_mirror(600, 600, 700, 650);
    f->UndoBtn->Click();
    ASSERT_TRUE(f->RedoBtn->Enabled);
    // The frame's top side, looked at with nothing selected.
    auto frame_shown = [&] {
      seam::MouseClick(image(), 1000, 700);
      return f->SceneCanvas()->Pixel(400, 20) != f->SceneCanvas()->Pixel(400, 600);
    };
    const bool frame_before = frame_shown();
    seam::MouseClick(image(), c.click_x, imaging_system ? 220 : c.click_x == 150 ? 110 : 120);
    ASSERT_EQ(f->editor->selection.size(), 1u);
    const std::string before = DocumentContent(*f->world);
    const int entries = f->editor->UndoCount();
    {
      seam::ModalDriver driver([&](TForm&) {
        c.edit(f->properties().Grid());
        (c.ok ? f->properties().OkButton() : f->properties().CancelButton())->Click();
      });
      seam::ChooseMenuItem(f->EditProperties);
    }
    EXPECT_EQ(f->RedoBtn->Enabled, !c.changes);
    EXPECT_EQ(f->EditRedo->Enabled, !c.changes);
    if (!c.changes) {
      EXPECT_EQ(f->editor->UndoCount(), entries);
      EXPECT_EQ(DocumentContent(*f->world), before);
      f->RedoBtn->Click();  // the mirror placed last comes back
      EXPECT_EQ(scene_count(), 3);
      continue;
    }
    EXPECT_EQ(f->editor->UndoCount(), entries);  // the redo step gave way to this one
    f->UndoBtn->Click();
    EXPECT_EQ(DocumentContent(*f->world), before);
    EXPECT_EQ(frame_shown(), frame_before);
    EXPECT_TRUE(f->RedoBtn->Enabled);
  }
}

// Ctrl+Z typed while an object is being dragged steps back as always; the
// release that follows moves nothing and records nothing, so Redo still
// brings back every step.
TEST_F(LensWindowTest, UndoTypedDuringADragEndsThatDrag) {
  place_mirror(100, 100, 200, 120);
  place_mirror(300, 300, 400, 320);
  const std::string last = DocumentContent(*f->world);
  f->UndoBtn->Click();
  seam::MousePress(image(), 150, 110);
  seam::MouseMove(image(), 170, 140, ssLeft);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(scene_count(), 1);  // back to the bare page
  EXPECT_TRUE(f->editor->selection.empty());
  seam::MouseMove(image(), 190, 160, ssLeft);
  seam::MouseRelease(image(), 190, 160);
  EXPECT_EQ(scene_count(), 1);
  EXPECT_FALSE(f->UndoBtn->Enabled);
  ASSERT_TRUE(f->RedoBtn->Enabled);
  f->RedoBtn->Click();
  f->RedoBtn->Click();
  EXPECT_EQ(DocumentContent(*f->world), last);
  EXPECT_FALSE(f->RedoBtn->Enabled);
}

// Undo of an object whose drawing sets the canvas's font (the picture's
// caption, the protractor's degrees) shows the imaging system's labels as
// before it came, not in that object's font.
TEST_F(LensWindowTest, UndoShowsTheWindowAsItWasBeforeTheEdit) {
  tool("成像系统")->Click();
  for (const char* hint : {"插入图片", "量角器"}) {
    SCOPED_TRACE(hint);
    seam::MouseClick(image(), 1000, 900);  // nothing selected: no handles
    const std::vector<std::uint8_t> before = image()->Picture->Bitmap->SaveToBytes();
    tool(hint)->Click();
    if (std::string(hint) == "插入图片") drag(800, 500, 1000, 650);
    f->UndoBtn->Click();
    EXPECT_TRUE(image()->Picture->Bitmap->SaveToBytes() == before);
  }
}

// A press on each part of the imaging system that moves nothing is no edit:
// closing asks nothing, and Undo still steps back over the last edit.
TEST_F(LensWindowTest, PressingAPartOfTheImagingSystemChangesNothing) {
  place_mirror(100, 600, 300, 620);
  tool("成像系统")->Click();
  const AnsiString path = TempFolder() + "lenssim_pressed_parts.exo";
  DeleteFile(path);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  ASSERT_FALSE(f->Unsaved());
  // The page and the records as the file holds them, between the header and
  // the trailer.
  const std::string file = ReadFileBytes(path);
  ASSERT_GT(file.size(), std::size_t(EMPTY_DOCUMENT_SIZE));
  const std::string saved = file.substr(120, file.size() - 120 - TRAILER_SIZE);
  ASSERT_EQ(DocumentContent(*f->world), saved);
  // The lens, the screen, the object, the object panel, the frame.
  for (const TPoint at : {TPoint{400, 220}, TPoint{600, 100}, TPoint{150, 220}, TPoint{40, 250}, TPoint{650, 300}}) {
    SCOPED_TRACE(at.x);
    seam::MousePress(image(), at.x, at.y);
    seam::MouseRelease(image(), at.x, at.y);
    EXPECT_EQ(f->editor->selection.size(), 1u);
    EXPECT_FALSE(f->Unsaved());
  }
  bool can_close = true;
  f->FormCloseQuery(nullptr, can_close);
  EXPECT_TRUE(can_close);
  EXPECT_EQ(questions(), 0);
  EXPECT_EQ(DocumentContent(*f->world), saved);
  // The step before the imaging system is the mirror alone; Redo brings back
  // the scene as saved.
  f->UndoBtn->Click();
  EXPECT_EQ(scene_count(), 2);
  EXPECT_TRUE(f->Unsaved());
  f->RedoBtn->Click();
  EXPECT_EQ(DocumentContent(*f->world), saved);
  EXPECT_FALSE(f->Unsaved());
}

}  // namespace
}  // namespace lenssim
