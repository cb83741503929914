// Packed programs and network courseware: the sounds the programs play, the
// payload's layout, a packed program opening its experiment, and the
// courseware package with its page.
#include "mechsim/documents/courseware.h"
#include "mechsim/documents/document_commands.h"
#include "mechsim/documents/packing.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/controls_std.h"

namespace mechsim {
namespace {

// Packs a small lesson in a temporary folder and reads the results back, partly byte by byte and
// partly through the payload reader. The fixture lays out a program folder with a stub, and puts
// two sounds beside the lesson's path. Tests write program lines into the world; the packers draw
// the sound names from those lines and look for the files in the lesson's folder. A packed program
// is the stub with its payload behind it, while a courseware package starts directly with the
// document.
class Packing : public ::testing::Test {
protected:
  void SetUp() override {
    // The stub is written into this folder next, so the folder has to exist first.
    ForceDirectories(AnsiString(dir.path().string()) + "/program/res");
    w->exe_dir = AnsiString(dir.path().string()) + "/program";
    WriteFileAtomically(w->exe_dir + "/res/builder.dat", stub);
    // Nothing is written at this path by the fixture; it matters for its folder, where the sounds
    // are looked up.
    w->file_name = dir.file("lesson.exp");
    WriteFileAtomically(dir.file("bell.wav"), "RIFF bell");
    WriteFileAtomically(dir.file("ding.wav"), "RIFF ding");
  }
  // Replaces the counted lines of program j. Text beyond the new line count stays in the record,
  // and the table's count only grows: after program(1, ...), a call for program 0 leaves both
  // programs counted.
  void program(int j, std::vector<std::string> lines) {
    cx_record& c = w->cx_tab.items[std::size_t(j)];
    c.line_count = int(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) c.lines[k] = lines[k];
    if (w->cx_tab.count <= j) w->cx_tab.count = j + 1;
  }

  TempFolder dir;
  // 4 letters and 100 filler bytes make 104, the offset at which the payload must begin.
  const std::string stub = std::string("STUB") + std::string(100, '\x90');
  RecordingPrompts prompts;
  std::unique_ptr<World> w = new_document_world(&prompts);
  seam::DialogResponder dialogs;
};

TEST_F(Packing, SoundNamesAreFoundInBothForms) {
  struct Case {
    const char* line;
    const char* sound;
  };
  // Blanks after the bracket are skipped and the name ends at the next blank, so "a b.wav" gives
  // just "a". The call may also follow a condition on the same line, and without brackets there is
  // no name.
  const Case cases[] = {{"播放声音(bell.wav)", "bell.wav"},
                        {"播放声音( bell.wav )", "bell.wav"},
                        {"播放声音", ""},
                        {"playsnd(ding.wav)", "ding.wav"},
                        {"x=1", ""},
                        {"如果(x>1)播放声音(a b.wav)", "a"}};
  for (const Case& c : cases) {
    program(0, {c.line});
    EXPECT_EQ(find_wav_file(*w, 0, 0), c.sound) << c.line;
  }
  program(0, {"playsnd(ding.wav)", "播放声音(bell.wav)"});
  program(1, {"playsnd(bell.wav)", "x=1"});
  // Program 1 counts two lines, so index 5 is leftover text and must not be collected. The
  // repeated bell.wav is listed once, and names keep the order in which they first appear.
  w->cx_tab.items[1].lines[5] = "playsnd(past the end.wav)";
  EXPECT_EQ(collect_sound_names(*w), (std::vector<AnsiString>{"ding.wav", "bell.wav"}));
}

TEST_F(Packing, ThePayloadFollowsTheStubAsLaidOut) {
  program(0, {"playsnd(bell.wav)"});
  const AnsiString target = dir.file("lesson.exe");
  std::vector<AnsiString> missing;
  AnsiString error;
  ASSERT_TRUE(pack_experiment(*w, CompileSettings{1, 0, 0, 0, 0, 0, 0, 0}, 1, w->exe_dir + "/res/builder.dat", target,
                              &missing, &error))
      << error.str();
  EXPECT_TRUE(missing.empty());
  const std::string program_bytes = ReadFileBytes(target);
  EXPECT_EQ(program_bytes.substr(0, stub.size()), stub);
  // The last four bytes hold the payload's start, here 104, which lets a reader find it without
  // knowing the stub's length.
  EXPECT_EQ(get_u32(program_bytes, program_bytes.size() - 4), stub.size());
  const std::string doc = document_bytes(*w);
  // The document's length stands at offset 104 and the document itself begins at 108.
  EXPECT_EQ(get_u32(program_bytes, stub.size()), doc.size());
  EXPECT_TRUE(program_bytes.substr(stub.size() + 4, doc.size()) == doc);
  PackedExperiment p;
  ASSERT_TRUE(read_packed_payload(program_bytes, p));
  ASSERT_EQ(p.sounds.size(), 1u);
  EXPECT_EQ(p.sounds[0].first, "bell.wav");
  EXPECT_EQ(p.sounds[0].second, "RIFF bell");
  const std::array<std::int32_t, 8> full = {1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(p.settings.values(), full);
  EXPECT_EQ(p.frame_driver_mode, 1);

  // Without sounds the block is a single 0.
  program(0, {"x=1"});
  // The four zero bytes are the sound count; a caller that does not want the missing names passes
  // null.
  EXPECT_EQ(sound_block(*w, nullptr), std::string(4, '\0'));
}

TEST_F(Packing, OnlyAWholeResultIsReportedAsCompiled) {
  program(0, {"playsnd(bell.wav)"});
  dialogs.FileName(dir.file("whole.exe"));
  Save_bianyi(*w, CompileSettings());
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "编译完成！");
  EXPECT_EQ(dialogs.Requests().back().title, "编译程序保存");

  // A sound outside the document's folder, or missing, is not packed.
  program(0, {"playsnd(..\\secret.wav)", "playsnd(gone.wav)"});
  dialogs.FileName(dir.file("partial.exe"));
  Save_bianyi(*w, CompileSettings());
  ASSERT_EQ(prompts.shown.size(), 2u);
  // The message joins the names left out with commas, in program order.
  EXPECT_NE(prompts.shown[1].text.find("..\\secret.wav, gone.wav"), std::string::npos);
  PackedExperiment p;
  ASSERT_TRUE(read_packed_payload(ReadFileBytes(dir.file("partial.exe")), p));
  // A sound that was left out keeps its entry with no bytes, so the payload can still be read.
  EXPECT_TRUE(p.sounds[0].second.empty());

  // No stub: nothing is written.
  DeleteFile(w->exe_dir + "/res/builder.dat");
  dialogs.FileName(dir.file("nostub.exe"));
  Save_bianyi(*w, CompileSettings());
  EXPECT_EQ(prompts.shown.back().text, "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。");
  EXPECT_FALSE(FileExists(dir.file("nostub.exe")));
}

TEST_F(Packing, APackedProgramOpensItsExperiment) {
  fill_every_table(*w, TableFill::some, 5);
  // Path and program are set after the fill, so they replace whatever the seed put there.
  w->file_name = dir.file("lesson.exp");
  program(0, {"playsnd(bell.wav)"});
  const AnsiString target = dir.file("lesson.exe");
  ASSERT_TRUE(pack_experiment(*w, CompileSettings(), 0, w->exe_dir + "/res/builder.dat", target, nullptr, nullptr));

  AnsiString document;
  PackedExperiment p;
  ASSERT_TRUE(unpack_payload(target, document, &p));
  // The program line names the sound without a folder, so the file has to lie where the document
  // does.
  EXPECT_EQ(ReadFileBytes(ExtractFilePath(document) + "bell.wav"), "RIFF bell");  // beside the document
  RecordingPrompts quiet;
  RecordingDocumentWindow window;
  // A fresh world stands for the player starting up, so what it holds can only have come from the
  // unpacked document.
  auto started = new_document_world(&quiet, &window);
  DocumentCommands commands(*started);
  ASSERT_TRUE(commands.open_at_start(document));
  EXPECT_EQ(started->s_obj_tab[2].name, w->s_obj_tab[2].name);
  EXPECT_EQ(started->cx_tab.items[0].lines[0], "playsnd(bell.wav)");
  EXPECT_TRUE(quiet.shown.empty());

  // When the player ends, its folder goes with the document and the sound;
  // a document anywhere else is not the player's to remove.
  const AnsiString unpacked = ExtractFileDir(document);
  // This path lies in the test's own folder, not in one made by unpacking. Without that
  // distinction, ending the player could delete a user's folder.
  EXPECT_FALSE(remove_unpacked_folder(dir.file("bell.wav")));
  EXPECT_TRUE(FileExists(dir.file("bell.wav")));
  EXPECT_TRUE(remove_unpacked_folder(document));
  EXPECT_FALSE(DirectoryExists(unpacked));

  // The laboratory itself carries no payload; a cut program none either.
  EXPECT_FALSE(unpack_own_payload(document));
  const std::string bytes = ReadFileBytes(target);
  // Losing one byte shifts the closing four, so they no longer give 104 and the payload is
  // refused.
  EXPECT_FALSE(read_packed_payload(bytes.substr(0, bytes.size() - 1), p));
}

TEST_F(Packing, CoursewareWritesThePackageAndItsPage) {
  program(0, {"playsnd(bell.wav)"});
  common::Tnetbuilder_set dialog(nullptr, courseware_dialog_options());
  CoursewareExport host(*w);
  dialogs.FileName(dir.file("lesson.nxp"));
  // The driver acts while the dialog is open inside N28Click, so it has to exist before that call.
  seam::ModalDriver driver([](TForm& f) {
    auto& d = dynamic_cast<common::Tnetbuilder_set&>(f);
    d.Edit1->Text = "单摆";
    d.BitBtn1->Click();
  });
  N28Click(*w, dialog, host);
  ASSERT_TRUE(FileExists(dir.file("lesson.nxp")));
  const std::string package = ReadFileBytes(dir.file("lesson.nxp"));
  const std::string doc = document_bytes(*w);
  // Unlike the packed program, the package puts no length before the document; the sound count
  // follows right after it.
  EXPECT_TRUE(package.substr(0, doc.size()) == doc);
  EXPECT_EQ(package.substr(doc.size(), 4), std::string("\x01\0\0\0", 4));  // one sound
  EXPECT_EQ(package.substr(package.size() - 4), std::string(4, '\0'));     // with the tool bar
  const std::string page = ReadFileBytes(dir.file("lesson.htm"));
  EXPECT_NE(page.find("<title>单摆</title>\r\n"), std::string::npos);
  // The page names the package without a folder, so the two can be moved together.
  EXPECT_NE(page.find("    vorp1.filename=\"lesson.nxp\"\r\n"), std::string::npos);
  EXPECT_TRUE(prompts.shown.empty());

  // Full screen ends the package in 1.
  seam::ModalDriver full([](TForm& f) {
    auto& d = dynamic_cast<common::Tnetbuilder_set&>(f);
    d.RadioButton1->Checked = true;
    d.BitBtn1->Click();
  });
  dialogs.FileName(dir.file("full.nxp"));
  // The same dialog object serves again; no title is entered this time, as only the closing four
  // bytes are compared.
  N28Click(*w, dialog, host);
  const std::string full_package = ReadFileBytes(dir.file("full.nxp"));
  EXPECT_EQ(full_package.substr(full_package.size() - 4), std::string("\x01\0\0\0", 4));
}

}  // namespace
}  // namespace mechsim
