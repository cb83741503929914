// What keeps a teacher's work when something goes wrong on the way: a
// library file that cannot be shown leaves the document on show as it was,
// under its own name.
#include "molecule/dialogs/library_form.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/modal.h"

namespace molecule::test {
namespace {

std::string document_of(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

// A library file refused (by the dialog, which stays open until 取消, or
// when it is read) shows nothing of it: the molecule on show keeps its
// name in the title, and 保存 writes it there without asking for a name.
TEST(MainWindowWorkKept, ALibraryFileRefusedKeepsTheDocumentAndItsName) {
  struct Case {
    const char* what;
    const char* file;
  };
  const Case cases[] = {
      {"no library file", "这不是结构文件\n"},
      {"cut after its first lines", "2107\ndiamond\n8\n4\n0.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramCopy folder("library-refused");
    put(folder.on_disk("res/3d model/坏的.txt"), c.file);
    auto w = main_window();
    build_ethane(*w);
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at("乙烷.mzd"));
      seam::ChooseMenuItem(menu(*w, "N5"));  // 另存为
    }
    const std::string saved = bytes_of(folder.on_disk("乙烷.mzd"));
    const std::string caption = AnsiString(w->Caption).c_str();
    ASSERT_NE(caption.find("乙烷.mzd"), std::string::npos);

    seam::MessageBoxResponder boxes;
    seam::ModalDriver driver([](TForm& form) {
      if (auto* d = dynamic_cast<TForm8*>(&form)) {
        d->FileListBox1->SetSelected(0, true);
        seam::MouseClick(d->Button1, 5, 5);  // 确定
        if (!d->Confirmed) seam::MouseClick(d->Button2, 5, 5);  // 取消, once the file is refused
      }
    });
    seam::ChooseMenuItem(menu(*w, "N20"));  // 显示已有结构
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.Last().text.c_str(), "文件的格式不正确，无法打开");
    EXPECT_TRUE(document_of(*w) == saved);
    EXPECT_EQ(w->DocumentPath.str(), folder.at("乙烷.mzd").str());
    EXPECT_STREQ(AnsiString(w->Caption).c_str(), caption.c_str());

    // The next edit is saved over the document's own file.
    ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
    seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3: propane
    ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
    seam::DialogResponder dialogs;
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存
    EXPECT_EQ(dialogs.Requests().size(), 0u);
    EXPECT_TRUE(bytes_of(folder.on_disk("乙烷.mzd")) == document_of(*w));
    EXPECT_EQ(w->ChangeCount, 0);
  }
}

}  // namespace
}  // namespace molecule::test
