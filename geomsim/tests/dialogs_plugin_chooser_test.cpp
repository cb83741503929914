// The drawing plug-in chooser: it opens in the plug-in folder, shows the
// chosen file's description with "<HC>" as line breaks, hands the last
// chosen file's lines over, needs a choice for 确定, and deletes a file only
// when the user agrees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/plugins/plugin_chooser.h"
#include "geomsim/model/world.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {
namespace {

struct PluginFolder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_plugin_chooser_" + std::to_string(getpid()));
  PluginFolder() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    write("a.slg", "三角形<HC>内心");
    write("b.slg", "第二个");
    write("short.slg", "");
    TStringList two;
    two.Add("Tovalin绘图插件");
    two.Add("3.0");
    two.SaveToFile((dir / "short.slg").string().c_str());
  }
  ~PluginFolder() { std::filesystem::remove_all(dir); }
  void write(const char* name, const char* description) {
    TStringList l;
    l.Add("Tovalin绘图插件");
    l.Add("3.0");
    l.Add(description);
    l.Add("0");
    l.Add("0");
    l.SaveToFile((dir / name).string().c_str());
  }
  AnsiString folder() const { return AnsiString(dir.string()); }
};

// Chooses the entry of the file list with this text, as a click does.
void choose(TZtcjForm& f, const char* text) {
  const int i = f.FileListBox1->Items->IndexOf(text);
  ASSERT_GE(i, 0) << text;
  f.FileListBox1->ItemIndex = i;
  f.FileListBox1Click(nullptr);
}

TEST(PluginChooser, ShowsTheDescriptionAndHandsOverTheLastChoice) {
  PluginFolder p;
  DialogForms forms;
  World w;
  TZtcjForm& f = forms.plugins();
  EXPECT_EQ(f.ClientWidth, 451);
  EXPECT_EQ(f.ClientHeight, 366);
  EXPECT_FALSE(f.BitBtn3->Enabled);
  PluginChooserRequest q;
  q.folder = p.folder();
  seam::ModalDriver driver([&](TForm& form) {
    auto& c = dynamic_cast<TZtcjForm&>(form);
    EXPECT_EQ(c.DirectoryListBox1->GetDirectory(), p.folder());
    EXPECT_EQ(c.FileListBox1->Items->IndexOf("[sub]") >= 0, true);
    EXPECT_LT(c.FileListBox1->Items->IndexOf("a.slg"), c.FileListBox1->Items->IndexOf("b.slg"));
    choose(c, "a.slg");
    EXPECT_EQ(c.Memo1->Lines->Count(), 2);
    EXPECT_EQ(c.Memo1->Lines->Strings(0), AnsiString("三角形"));
    EXPECT_EQ(c.Memo1->Lines->Strings(1), AnsiString("内心"));
    EXPECT_TRUE(c.BitBtn3->Enabled);
    choose(c, "b.slg");
    c.BitBtn1Click(nullptr);
  });
  forms.plugin_chooser(w, q);
  EXPECT_TRUE(q.accepted);
  ASSERT_EQ(w.property_list.Count(), 5);
  EXPECT_EQ(w.property_list.Strings(2), AnsiString("第二个"));
}

TEST(PluginChooser, OkNeedsAChoiceAndCancelAppliesNothing) {
  PluginFolder p;
  DialogForms forms;
  World w;
  seam::MessageBoxResponder boxes;
  PluginChooserRequest q;
  q.folder = p.folder();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& c = dynamic_cast<TZtcjForm&>(form);
      c.BitBtn1Click(nullptr);
      EXPECT_EQ(c.ModalResult, mrNone);  // the dialog stays open
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString("请选择插件"));
      choose(c, "a.slg");
      c.BitBtn2Click(nullptr);
    });
    forms.plugin_chooser(w, q);
  }
  EXPECT_FALSE(q.accepted);
  EXPECT_EQ(w.property_list.Strings(2), AnsiString("三角形<HC>内心"));  // until the next command empties it

  // A folder entry or a file without a description line is said; nothing
  // is left to apply and the description stays.
  boxes.Clear();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& c = dynamic_cast<TZtcjForm&>(form);
      EXPECT_FALSE(c.accepted);
      choose(c, "a.slg");
      for (const char* bad : {"[sub]", "short.slg"}) {
        choose(c, bad);
        EXPECT_EQ(w.property_list.Count(), 0) << bad;
        EXPECT_EQ(c.Memo1->Lines->Strings(0), AnsiString("三角形")) << bad;
      }
      EXPECT_EQ(boxes.Count(), 2);
      c.BitBtn2Click(nullptr);
    });
    forms.plugin_chooser(w, q);
  }
}

TEST(PluginChooser, DeletesOnlyWhenTheUserAgrees) {
  PluginFolder p;
  DialogForms forms;
  World w;
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO).Answer(IDYES);
  PluginChooserRequest q;
  q.folder = p.folder();
  seam::ModalDriver driver([&](TForm& form) {
    auto& c = dynamic_cast<TZtcjForm&>(form);
    choose(c, "a.slg");
    c.BitBtn3Click(nullptr);
    EXPECT_TRUE(std::filesystem::exists(p.dir / "a.slg"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, AnsiString("是否要删除选中的课件？"));
    EXPECT_EQ(boxes.Last().caption, AnsiString("警告"));
    EXPECT_EQ(boxes.Last().flags, MB_YESNO | MB_ICONWARNING);
    c.BitBtn3Click(nullptr);
    EXPECT_FALSE(std::filesystem::exists(p.dir / "a.slg"));
    EXPECT_LT(c.FileListBox1->Items->IndexOf("a.slg"), 0);
    EXPECT_EQ(c.FileListBox1->GetFileName(), AnsiString());
    EXPECT_TRUE(c.BitBtn3->Enabled);  // stays enabled once a file was chosen
    c.BitBtn2Click(nullptr);
  });
  forms.plugin_chooser(w, q);
  EXPECT_FALSE(q.accepted);
}

}  // namespace
}  // namespace geomsim
