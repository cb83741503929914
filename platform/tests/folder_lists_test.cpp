// The drive, folder and file lists and the input box: the places from a
// mounts table, the folder chain and sub-folders, the mask, folder entries,
// the links between the three lists, and the input box's two answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/modal.h"
#include "platform/tests/text_tempdir.h"
#include "platform/vcl/directory_list.h"
#include "platform/vcl/drive_combo.h"
#include "platform/vcl/file_list.h"
#include "platform/vcl/input_box.h"

namespace {

// Tests the drive box, the folder list and the file list first through static helpers on plain
// text (a mounts table, paths, masks), then linked on a form over a real temporary folder, and
// last the input box. In the linked test a folder set on the folder list reaches the file list
// through FileList, and a choice in the drive box reaches the folder list through DirList. Its
// steps build on each other, each starting from the folder the one before left. The input box is
// modal, so the driver that answers it must exist before the call.
void touch(const std::string& path) { std::ofstream(path) << "x"; }

std::vector<std::string> items(const TStrings* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->Count(); ++i) out.push_back(list->Strings(i).str());
  return out;
}

TEST(FolderLists, PlacesAreRootHomeAndRealMounts) {
  const std::string mounts =
      "overlay / overlay rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /dev tmpfs rw 0 0\n"
      "sysfs /sys sysfs ro 0 0\n"
      "cgroup /sys/fs/cgroup cgroup2 ro 0 0\n"
      "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n"
      "/dev/sdc1 /data xfs rw 0 0\n"
      "garbage\n";
  // The \040 in the table is an octal blank and comes out decoded. The root appears once though it
  // is also mounted, the system's own mounts are left out, and the line without fields is passed
  // over.
  EXPECT_EQ(TDriveComboBox::Places("/home/ann", mounts),
            (std::vector<std::string>{"/", "/home/ann", "/media/usb stick", "/home", "/data"}));
  EXPECT_EQ(TDriveComboBox::Places("", ""), (std::vector<std::string>{"/"}));
  const std::vector<std::string> places{"/", "/home/ann", "/home", "/data"};
  const struct {
    const char* folder;
    int place;
  } cases[] = {{"/home/ann/plug-ins", 1}, {"/home/bob", 2}, {"/homework", 0}, {"/data", 3}, {"/", 0}, {"x", -1}};
  // The deepest place holding the folder wins, so /home/ann/plug-ins gives 1 and not 2. Whole path
  // parts count: /homework is not under /home and falls to the root. A path without a leading
  // slash has no place, -1.
  for (const auto& c : cases) EXPECT_EQ(TDriveComboBox::PlaceOf(places, c.folder), c.place) << c.folder;
}

TEST(FolderLists, MaskMatchesIgnoringCase) {
  const struct {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {{"a.slg", "*.slg", true}, {"A.SLG", "*.slg", true},        {"a.slgx", "*.slg", false},
               {"slg", "*.slg", false},  {"b.txt", "*.slg; *.txt", true}, {"noext", "*.*", true},
               {"ab.c", "a?.c", true},   {"abc.c", "a?.c", false},        {"x", "", false}};
  // One name may match any of several masks split by semicolons. "*.*" also takes a name without a
  // dot, "?" stands for exactly one character, and an empty mask matches nothing.
  for (const auto& c : cases) EXPECT_EQ(TFileListBox::MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(FolderLists, ListsFollowEachOther) {
  TempDir dir;
  const std::string root = dir.folder() + "plug";
  std::filesystem::create_directories(root + "/Beta");
  std::filesystem::create_directories(root + "/alpha");
  std::filesystem::create_directories(root + "/.hidden");
  touch(root + "/two.SLG");
  touch(root + "/One.slg");
  touch(root + "/notes.txt");
  touch(root + "/Beta/inner.slg");

  TForm form(nullptr);
  auto* drives = new TDriveComboBox(&form);
  auto* folders = new TDirectoryListBox(&form);
  auto* files = new TFileListBox(&form);
  drives->Parent = folders->Parent = files->Parent = &form;
  files->Mask = "*.slg";
  files->ShowFolders = true;
  // The links and the handler are set before Directory is, so that the first assignment already
  // reaches the file list and is counted.
  drives->DirList = folders;
  folders->FileList = files;
  int changes = 0;
  folders->OnChange = [&](TObject*) { ++changes; };

  folders->Directory = AnsiString(root + "/");
  // The closing slash given above is dropped, so paths built from the folder do not double it.
  EXPECT_EQ(folders->GetDirectory().str(), root);
  EXPECT_EQ(changes, 1);
  // The chain from the root down, then the sub-folders one step in, by name.
  const std::vector<std::string> f = items(folders->Items);
  ASSERT_GE(f.size(), 3u);
  EXPECT_EQ(f.front(), "/");
  EXPECT_EQ(folders->ItemPath(folders->ItemIndex).str(), root);
  EXPECT_EQ(folders->ItemPath(int(f.size()) - 2).str(), root + "/alpha");
  EXPECT_EQ(folders->ItemPath(int(f.size()) - 1).str(), root + "/Beta");
  // Depth is shown by leading blanks. With alpha and Beta last, the third entry from the end is
  // the opened folder, and its sub-folders stand two blanks further in.
  EXPECT_EQ(f.back().find_first_not_of(' '), f[f.size() - 3].find_first_not_of(' ') + 2);

  EXPECT_EQ(files->GetDirectory().str(), root);
  // Folders come first, in brackets and untouched by the mask, which drops notes.txt. Both groups
  // sort without regard to case: alpha before Beta, One before two.
  EXPECT_EQ(items(files->Items), (std::vector<std::string>{"[..]", "[alpha]", "[Beta]", "One.slg", "two.SLG"}));
  EXPECT_EQ(files->GetFileName(), AnsiString());
  files->ItemIndex = 3;
  EXPECT_EQ(files->GetFileName().str(), root + "/One.slg");
  files->ItemIndex = 2;
  // A folder entry gives its plain path, without the brackets it is listed with.
  EXPECT_EQ(files->GetFileName().str(), root + "/Beta");

  // A double click on a folder opens it; the file list follows.
  folders->OpenItem(int(f.size()) - 1);
  EXPECT_EQ(folders->GetDirectory().str(), root + "/Beta");
  EXPECT_EQ(items(files->Items), (std::vector<std::string>{"[..]", "inner.slg"}));
  EXPECT_EQ(changes, 2);
  folders->OpenItem(99);  // outside the list: nothing
  EXPECT_EQ(changes, 2);

  // A file that appears is listed after Update; a missing folder lists nothing.
  touch(root + "/Beta/later.slg");
  // The list was read before the file was made, so the new name shows only once the folder is read
  // again.
  files->Update();
  EXPECT_EQ(items(files->Items), (std::vector<std::string>{"[..]", "inner.slg", "later.slg"}));
  files->Directory = AnsiString(root + "/none");
  EXPECT_EQ(files->Items->Count(), 1);  // only the way up

  // The places: choosing the first (the root) takes the folder list there.
  ASSERT_GE(drives->Items->Count(), 1);
  EXPECT_EQ(drives->Items->Strings(0), AnsiString("/"));
  drives->Choose(0);
  EXPECT_EQ(folders->GetDirectory(), AnsiString("/"));
  drives->Drive = AnsiString(root);
  // Which place holds the temporary folder depends on the machine's mounts, so the test asks only
  // that the chosen one contains it: as the sole place in the list it must be number 0.
  EXPECT_EQ(TDriveComboBox::PlaceOf({drives->GetDrive().str()}, root), 0);
}

TEST(FolderLists, InputBoxGivesTheTextOrTheDefault) {
  {
    seam::ModalDriver driver([](TForm& form) {
      // The cast to a reference throws if some other form is shown, so a wrong dialog cannot pass
      // unnoticed.
      auto& box = dynamic_cast<TInputBoxForm&>(form);
      EXPECT_EQ(AnsiString(box.Caption), AnsiString("插件说明"));
      EXPECT_EQ(AnsiString(box.Prompt->Caption), AnsiString("请输入插件说明"));
      box.Edit1->Text = "三角形<HC>内心";
      box.OKButton->Click();
    });
    EXPECT_EQ(InputBox("插件说明", "请输入插件说明", ""), AnsiString("三角形<HC>内心"));
  }
  {
    // Each box shows its default; Cancel gives it back, whatever was typed.
    std::vector<AnsiString> shown;
    // One driver answers both boxes below, so `shown` collects their defaults in the order of the
    // calls.
    seam::ModalDriver driver([&](TForm& form) {
      auto& box = dynamic_cast<TInputBoxForm&>(form);
      shown.push_back(box.Edit1->Text);
      box.Edit1->Text = "typed";
      box.CancelButton->Click();
    });
    EXPECT_EQ(InputBox("c", "p", "默认"), AnsiString("默认"));
    AnsiString kept = "kept";
    // `kept` is both the default going in and the result coming out; after Cancel it must still
    // hold its old text, not "typed".
    EXPECT_FALSE(InputQuery("c", "p", kept));
    EXPECT_EQ(kept, AnsiString("kept"));
    EXPECT_EQ(shown, (std::vector<AnsiString>{"默认", "kept"}));
  }
}

}  // namespace
