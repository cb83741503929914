// An experiment saved by an older version, opened from 文件 → 打开 with the
// real dialogs: its objects are named with their variables, and 另存为
// writes it in the current layout, which opens again the same.
#include <fstream>
#include <string>

#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/documents_old_builders.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

class MainWindowOlderDocuments : public MainWindowTest {
protected:
  MainWindowOlderDocuments() { with_dialogs = true; }
  TempFolder folder;
};

TEST_F(MainWindowOlderDocuments, AnOlderExperimentOpenedFromTheMenuIsNamedAndSavedAnew) {
  const AnsiString old_path = folder.file("旧实验.exp");
  {
    std::ofstream out(NativePath(old_path), std::ios::binary);
    out << doc_25_to_35("tavel.y3.2", DocumentLayout::v320);
  }
  open_document(old_path);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.str();
  EXPECT_EQ(w->s_obj_tab[0].name, "物体A");
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_EQ(w->e_names[1], "点电荷2");
  EXPECT_EQ(w->tb_names[0], "直线轨道1");
  EXPECT_NE(find_bl_index(w->bl_tab, "点电荷1.x"), -1);
  EXPECT_NE(find_bl_index(w->bl_tab, "直线轨道1.enable"), -1);
  const int entries = w->sub_struct_count, vars = w->bl_tab.count;

  const AnsiString new_path = folder.file("新实验.exp");
  save_as(new_path);
  const std::string saved = ReadFileBytes(new_path);
  ASSERT_GT(saved.size(), 10u);
  EXPECT_EQ(saved.substr(7, 3), "5.0");
  open_document(new_path);
  EXPECT_EQ(w->sub_struct_count, entries);
  EXPECT_EQ(w->bl_tab.count, vars);
  EXPECT_EQ(w->e_names[1], "点电荷2");
  EXPECT_EQ(w->s_obj_tab[0].name, "物体A");
}

}  // namespace
}  // namespace mechsim
