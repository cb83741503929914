// The reference lists: the file's entries, the files beside the program, and
// the window that edits them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/dialogs/reference/reference_list.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as they are on disk, which the comparisons below depend on. A file
// that cannot be opened reads as an empty string.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Missing parent folders are made first, and an existing file is replaced. The stream is a
// temporary, so the bytes are written out and the file closed before the function returns.
void write_bytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST(ReferenceListTest, EntriesOfTheText) {
  struct Case {
    const char* bytes;
    std::vector<std::pair<std::string, std::string>> entries;
    // True when the number of lines is odd, so that the last name has no value line.
    bool unpaired;
  };
  // The third text mixes LF, CR and CR LF, and each ends a line. Its lines are a, 1, b and an
  // empty one, so b is paired with an empty value and nothing is left over.
  const Case cases[] = {
      {"", {}, false},
      {"a\r\n1\r\nb\r\n2\r\n", {{"a", "1"}, {"b", "2"}}, false},
      {"a\n1\rb\r\n\r\n", {{"a", "1"}, {"b", ""}}, false},
      {"a\r\n1\r\nlast", {{"a", "1"}, {"last", ""}}, true},  // kept as a name
      {"a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nseventh\r\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"seventh", ""}}, true},
  };
  for (const Case& c : cases) {
    const ReferenceList list = parse_reference_list(c.bytes);
    std::vector<std::pair<std::string, std::string>> got;
    for (const ReferenceEntry& e : list.entries) got.emplace_back(e.name.str(), e.value.str());
    EXPECT_EQ(got, c.entries) << c.bytes;
    EXPECT_EQ(list.unpaired_last, c.unpaired) << c.bytes;
    // Written back, the text reads as the same entries, each one paired.
    const ReferenceList again = parse_reference_list(reference_list_text(list.entries));
    // Writing gives the leftover name an empty value line, so the entries stay equal while the
    // unpaired mark disappears.
    EXPECT_EQ(again.entries, list.entries);
    EXPECT_FALSE(again.unpaired_last);
  }
  EXPECT_EQ(reference_list_text({{"a", ""}, {"b", "2"}}).str(), "a\r\n\r\nb\r\n2\r\n");
}

TEST(ReferenceListTest, ShippedListsAndSeedsRead) {
  const fs::path dir = fs::path(LAB_FUZZ_CORPUS) / "geomsim_reference_list";
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string bytes = read_bytes(entry.path());
    // The length is passed so that a zero byte inside a seed does not cut the text short.
    const ReferenceList list = parse_reference_list(AnsiString(bytes.data(), bytes.size()));
    // Seeds may have odd line ends or an unpaired name, so the entries are compared and not the
    // bytes.
    EXPECT_EQ(parse_reference_list(reference_list_text(list.entries)).entries, list.entries) << entry.path();
    ++seeds;
  }
  // Without this the loop would also pass on an empty folder.
  EXPECT_GE(seeds, 5);
  for (const char* name : {"qvrconstant.ocx", "qvrtheorem.ocx"}) {
    const std::string bytes =
        read_bytes(fs::path(LAB_FUZZ_CORPUS).parent_path().parent_path() / "geomsim/res/help" / name);
    const ReferenceList list = parse_reference_list(AnsiString(bytes.data(), bytes.size()));
    EXPECT_GE(list.entries.size(), 10u) << name;
    EXPECT_FALSE(list.unpaired_last) << name;
    // The lists in the help folder must come back byte for byte, which also requires a line end
    // after the last value.
    EXPECT_EQ(reference_list_text(list.entries).str(), bytes) << name;  // CR LF throughout
  }
}

// Each test works in a temporary folder that plays the program's folder, with the program's lists
// under help and the user's own copies under user. SetUp makes neither subfolder, so a save has to
// create user itself.
class ReferenceDialogTest : public ::testing::Test {
protected:
  fs::path folder;
  seam::MessageBoxResponder boxes;
  void SetUp() override {
    // The test's name is part of the folder name, so tests running at the same time do not share
    // files. Leftovers of an earlier run are removed before the folder is made.
    folder = fs::temp_directory_path() /
             ("geomsim_reference_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  AnsiString program_folder() const { return AnsiString((folder.string() + "/").c_str()); }
  AnsiString user_folder() const { return AnsiString((folder.string() + "/user/").c_str()); }
  fs::path constants() const { return folder / "help" / "qvrconstant.ocx"; }
  fs::path own(const char* list) const { return folder / "user" / list; }
  // Gives an empty text when no message was shown, so Last is not asked for a box that does not
  // exist.
  std::string last_box() const { return boxes.Count() ? boxes.Last().text.str() : std::string(); }
};

TEST_F(ReferenceDialogTest, MissingListIsMadeEmptyAndSaid) {
  TForm30 f(nullptr);
  f.program_folder = program_folder();
  f.user_folder = user_folder();
  // False opens the constants list, true the theorems.
  f.prepare_open(false);
  f.FormShow(nullptr);
  // The new empty list goes to the user's folder; the program's help folder is left as it was.
  EXPECT_FALSE(fs::exists(constants()));
  EXPECT_EQ(read_bytes(own("qvrconstant.ocx")), "");
  EXPECT_NE(last_box().find("空的列表文件"), std::string::npos);
  EXPECT_EQ(f.StringGrid1->Cells(0, 0).get().str(), "常数名称");
  EXPECT_TRUE(f.entries().empty());
  // An entry added to the empty list is the only one saved.
  f.Edit1->Text = "圆周率π";
  f.Edit2->Text = "3.14159265358979";
  f.BitBtn2Click(nullptr);
  // Row 0 holds the column titles, so row 1 is the entry just added. It is deleted and added again
  // from the edits, which still hold its text, and the saved file must contain it once.
  f.StringGrid1->Row = 1;
  f.BitBtn4Click(nullptr);
  f.BitBtn2Click(nullptr);
  EXPECT_TRUE(f.BitBtn5->Enabled);
  f.BitBtn5Click(nullptr);
  EXPECT_FALSE(f.BitBtn5->Enabled);
  EXPECT_EQ(read_bytes(own("qvrconstant.ocx")), "圆周率π\r\n3.14159265358979\r\n");
}

TEST_F(ReferenceDialogTest, EditSaveAndCloseQuestion) {
  // Seven lines, so the last one is a name without a value; the message on opening names it.
  write_bytes(folder / "help" / "qvrtheorem.ocx", "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nodd\r\n");
  TForm30 f(nullptr);
  f.program_folder = program_folder();
  f.user_folder = user_folder();
  f.prepare_open(true);
  EXPECT_EQ(f.Caption().str(), "中学定理定律");
  f.FormShow(nullptr);
  EXPECT_NE(last_box().find("odd"), std::string::npos);
  // One title row and four entries, the unpaired name included.
  EXPECT_EQ(f.StringGrid1->RowCount, 5);
  EXPECT_EQ(f.StringGrid1->Cells(1, 0).get().str(), "内容");
  // Click copies the row; delete the first; modify; move the last up.
  f.StringGrid1->Row = 2;
  f.StringGrid1Click(nullptr);
  EXPECT_EQ(f.Edit1->Text().str(), "b");
  EXPECT_EQ(f.StringGrid1->Hint().str(), "2");
  f.StringGrid1->Row = 1;
  f.BitBtn4Click(nullptr);
  EXPECT_EQ(f.StringGrid1->RowCount, 4);
  EXPECT_EQ(f.Edit1->Text().str(), "a");  // the edits keep the deleted entry
  // With a gone the rows are b, c and odd, so row 2 is c. BitBtn3 writes both edits over that row.
  f.StringGrid1->Row = 2;
  f.Edit2->Text = "three";
  f.Edit1->Text = "c";
  f.BitBtn3Click(nullptr);
  // The handler gets the old and the new row: the entry of row 3 goes to row 1 and the others move
  // down, giving odd, b, c.
  f.StringGrid1RowMoved(nullptr, 3, 1);
  const std::vector<ReferenceEntry> want{{"odd", ""}, {"b", "2"}, {"c", "three"}};
  EXPECT_EQ(f.entries(), want);
  EXPECT_TRUE(f.list_modified);
  // Close: the question, answered No, keeps the file.
  boxes.Clear();
  boxes.Answer(IDNO);
  bool first = false;
  f.FormCloseQuery(nullptr, first);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text.str(), "退出前是否要保存当前对常用定理定律的修改？");
  EXPECT_EQ(read_bytes(folder / "help" / "qvrtheorem.ocx"), "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nodd\r\n");
  // Save, then the close still asks; Yes writes the same text again.
  f.BitBtn5Click(nullptr);
  // The name that had no value is saved with an empty line after it, so the file is paired from
  // now on.
  const std::string saved = "odd\r\n\r\nb\r\n2\r\nc\r\nthree\r\n";
  EXPECT_EQ(read_bytes(own("qvrtheorem.ocx")), saved);
  boxes.Answer(IDYES);
  bool can_close = false;
  f.FormCloseQuery(nullptr, can_close);
  EXPECT_TRUE(can_close);
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(read_bytes(own("qvrtheorem.ocx")), saved);
  EXPECT_EQ(read_bytes(folder / "help" / "qvrtheorem.ocx"), "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nodd\r\n")
      << "the program's list stays as installed";
  // Shown again, the list is the one saved.
  f.FormShow(nullptr);
  // The user's copy is read in preference to the program's list, which still holds the old
  // entries.
  EXPECT_EQ(f.entries(), want);
  // The constants list is another file.
  f.prepare_open(false);
  EXPECT_FALSE(f.list_modified);
  EXPECT_EQ(f.list_path().str(), own("qvrconstant.ocx").string());
}

TEST_F(ReferenceDialogTest, AnUnreadableListIsSaidAndNeverWrittenOver) {
  fs::create_directories(constants().parent_path());
  write_bytes(constants(), "a\r\n1\r\n");
  const fs::path theorem_list = folder / "help" / "qvrtheorem.ocx";
  // A folder under the list's name exists but cannot be read as a file. That differs from a
  // missing list, which would be replaced by an empty one.
  fs::create_directories(theorem_list);  // a folder where the list should be
  TForm30 f(nullptr);
  f.program_folder = program_folder();
  f.user_folder = user_folder();
  f.prepare_open(false);
  f.FormShow(nullptr);
  // A row has to be loaded here, or the empty list after the switch to the theorems would prove
  // nothing.
  ASSERT_EQ(f.entries().size(), 1u);
  // The same window on the theorems: the constants' rows do not stay.
  boxes.Clear();
  f.prepare_open(true);
  f.FormShow(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(last_box().find("qvrtheorem.ocx"), std::string::npos);
  EXPECT_TRUE(f.entries().empty());
  for (TButton* b : {f.BitBtn2, f.BitBtn3, f.BitBtn4, f.BitBtn5}) EXPECT_FALSE(b->Enabled) << b->Caption().str();
  // Nothing typed reaches the grid or the disk, not even on closing.
  f.Edit1->Text = "勾股定理";
  f.Edit2->Text = "a^2+b^2=c^2";
  // The handlers are called directly, past the disabled buttons, so they have to refuse by
  // themselves.
  f.BitBtn2Click(nullptr);
  f.StringGrid1->Row = 1;
  f.BitBtn3Click(nullptr);
  EXPECT_TRUE(f.entries().empty());
  EXPECT_FALSE(f.list_modified);
  bool can_close = false;
  f.FormCloseQuery(nullptr, can_close);
  // Nothing was modified, so closing is allowed and there is nothing to save.
  EXPECT_TRUE(can_close);
  EXPECT_TRUE(fs::is_directory(theorem_list));
  EXPECT_EQ(read_bytes(constants()), "a\r\n1\r\n");
  // Back on a readable list, editing works again.
  f.prepare_open(false);
  f.FormShow(nullptr);
  EXPECT_TRUE(f.BitBtn2->Enabled);
  f.BitBtn2Click(nullptr);
  // The one entry read from the constants file plus the one just added.
  EXPECT_EQ(f.entries().size(), 2u);
}

}  // namespace
}  // namespace geomsim
