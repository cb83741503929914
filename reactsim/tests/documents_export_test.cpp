// The export commands (the packed player and network courseware), the
// decimal-separator guard and the path helpers.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dialogs/netbuilder_set.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"
#include "platform/zip/zip_archive.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/documents/courseware.h"
#include "reactsim/documents/decimal_point.h"
#include "reactsim/documents/experiment_text.h"
#include "reactsim/documents/file_paths.h"
#include "reactsim/documents/player_packing.h"
#include "reactsim/documents/player_payload.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return s;
}

// Bytes that differ from position to position, so a shifted copy shows.
std::string pattern(std::size_t n, int seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) & 0xff);
  return s;
}

// Splits CR LF lines; a last line without CR LF is marked.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The main window over a program folder of our own: the player stub of 1000
// bytes and the two resource archives, with one condenser on the bench.
class MainWindowExport : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir = own_temp_path("reactexport_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    write_file(dir / "lab/res/reactplay.tm", stub);
    write_file(dir / "lab/res/res001.obj", shaded);
    write_file(dir / "lab/res/res002.obj", plain);
    w->program_folder = (dir / "lab").string();
    condenser(12.5);
  }
  void TearDown() override {
    fs::remove_all(dir);
    MainWindowTest::TearDown();
  }
  // A condenser chosen in the parts box, set on the bench and given the
  // temperature t through its 设置温度 command.
  void condenser(double t) {
    pick_part(203, 10);
    click(200, 200);
    ASSERT_EQ(w->rq_count, 1);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm13&>(form);
      d.Edit1->Text = FloatToStr(t);
      d.BitBtn1Click(nullptr);
    });
    click(w->rq[0].x, w->rq[0].y, mbRight);
    seam::ChooseMenuItem(f->menu_named("N46"));
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(w->rq[0].temperature, t);
  }
  // 设置底色, its colour dialog answered: white is the bench of the shaded
  // pictures (mode 1), any other colour the plain ones (mode 0). The stand-in
  // program folder holds no pictures, which the program says.
  void bench_colour(int mode) {
    seam::MessageBoxResponder pictures;
    seam::DialogResponder colours;
    colours.Color(static_cast<TColor>(mode == 1 ? 0xffffff : 0x00c0c0));
    seam::ChooseMenuItem(f->menu_named("Menu_set_ground_color"));
    ASSERT_EQ(w->background_mode, mode);
    const std::string missing = AnsiString("缺少器件图片：").str();
    for (const seam::ShownMessage& m : pictures.Shown()) EXPECT_EQ(m.text.str().substr(0, missing.size()), missing);
  }
  AnsiString out(const char* name) const { return (dir / "out" / name).string(); }
  // The experiment read back from text, as the player reads it.
  double temperature_in(const std::string& text) {
    BenchTables t;
    const DocumentRead r = read_experiment(text, *w, 0, t);
    EXPECT_TRUE(r.ok) << r.error.str();
    return r.ok && t.rq.size() == 1 ? t.rq[0].temperature : -1;
  }

  fs::path dir;
  const std::string stub = pattern(1000, 1);
  const std::string shaded = pattern(200, 2);
  const std::string plain = pattern(150, 3);
};

TEST_F(MainWindowExport, PackingAppendsTheArchiveOfTheModeAndTheExperimentAndReadsBack) {
  struct Case {
    int mode;
    const std::string* archive;
  };
  for (const Case c : {Case{1, &shaded}, Case{0, &plain}}) {
    SCOPED_TRACE(c.mode);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    bench_colour(c.mode);
    const AnsiString name_before = w->file_name;
    const std::string text_before = f->doc_list.doc_list;
    const int undo_before = f->undo_list.count();
    const std::string experiment = write_experiment(*w);
    fs::remove(dir / "out/lesson.exe");
    // Twice onto the same target: the second asks, then replaces the first.
    for (int round = 0; round < 2; ++round) {
      if (round == 1) boxes.Answer(IDYES);
      dialogs.FileName(out("lesson.exe"));
      f->menu_named("N27")->Click();
      ASSERT_EQ(boxes.Count(), 2 * round + 1);
      EXPECT_EQ(boxes.Last().text, AnsiString("编译成功"));
    }
    EXPECT_NE(boxes.Shown()[1].text.Pos("已存在"), 0);
    const std::string packed = read_file(dir / "out/lesson.exe");
    const std::size_t e = experiment.size();
    ASSERT_EQ(packed.size(), 1000 + 12 + c.archive->size() + e) << "one payload";
    EXPECT_EQ(packed.substr(0, 1000), stub);
    EXPECT_EQ(packed.substr(1000, 4), le32(static_cast<std::uint32_t>(c.archive->size())));
    EXPECT_EQ(packed.substr(1004, c.archive->size()), *c.archive);
    const std::size_t at_e = 1004 + c.archive->size();
    EXPECT_EQ(packed.substr(at_e, 4), le32(static_cast<std::uint32_t>(e)));
    EXPECT_EQ(packed.substr(at_e + 4, e), experiment);
    EXPECT_EQ(packed.substr(packed.size() - 4), std::string("\xe8\x03\x00\x00", 4));
    PlayerPayload p;
    ASSERT_TRUE(read_player_payload(packed, p));
    EXPECT_EQ(p.stub_size, 1000);
    EXPECT_EQ(temperature_in(std::string(p.experiment)), 12.5);
    EXPECT_NE(fs::status(dir / "out/lesson.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
    // The document's path, the text in memory and the undo history stay.
    EXPECT_EQ(w->file_name, name_before);
    EXPECT_EQ(f->doc_list.doc_list, text_before);
    EXPECT_EQ(f->undo_list.count(), undo_before);
    ASSERT_FALSE(dialogs.Requests().empty());
    EXPECT_EQ(dialogs.Requests().back().title, AnsiString("编译成可执行的文件"));
    EXPECT_EQ(dialogs.Requests().back().filter, AnsiString("(可执行程序 *.exe)|*.exe"));
  }
}

// The reagent database edited since the archive was made (the editor saves it
// beside the program): the packed player carries it as it is now, with the
// rest of the archive, and the archive file itself stays as it shipped.
TEST_F(MainWindowExport, PackingCarriesTheDatabasesAsEditedBesideTheProgram) {
  const std::string shipped_yp = "Na(固体)\r\n";
  const std::string edited_yp = "Na(固体)\r\n教师的药品(固体)\r\n";
  const std::string fcs = "2Na+Cl2=2NaCl\r\n";
  ASSERT_TRUE(zip::write_archive((dir / "lab/res/res001.obj").string(),
                                 {{"res/allyp.txt", shipped_yp}, {"res/allfcs.txt", fcs}, {"res/a.bmp", "BM12"}}));
  const std::string archive = read_file(dir / "lab/res/res001.obj");
  write_file(dir / "lab/res/allyp.txt", edited_yp);
  write_file(dir / "lab/res/allfcs.txt", fcs);
  ASSERT_EQ(w->background_mode, 1) << "the white bench the program starts with";
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(out("lesson.exe"));
  f->menu_named("N27")->Click();
  ASSERT_EQ(boxes.Last().text, AnsiString("编译成功"));
  PlayerPayload p;
  const std::string packed = read_file(dir / "out/lesson.exe");
  ASSERT_TRUE(read_player_payload(packed, p));
  ASSERT_TRUE(zip::unpack_bytes(p.archive, (dir / "player").string()).ok);
  EXPECT_EQ(read_file(dir / "player/res/allyp.txt"), edited_yp);
  EXPECT_EQ(read_file(dir / "player/res/allfcs.txt"), fcs);
  EXPECT_EQ(read_file(dir / "player/res/a.bmp"), "BM12");
  EXPECT_EQ(temperature_in(std::string(p.experiment)), 12.5);
  EXPECT_EQ(read_file(dir / "lab/res/res001.obj"), archive);
}

// TMPDIR set for one scope, as the room's account has it.
class TempDirAs {
public:
  explicit TempDirAs(const fs::path& p) {
    if (const char* t = std::getenv("TMPDIR")) kept_ = t;
    ::setenv("TMPDIR", p.c_str(), 1);
  }
  ~TempDirAs() {
    if (kept_) ::setenv("TMPDIR", kept_->c_str(), 1);
    else ::unsetenv("TMPDIR");
  }

private:
  std::optional<std::string> kept_;
};

// A computer room where the temporary folder cannot be made or is no
// folder: the lesson is still packed, with the databases as edited, and
// nothing of the work is left beside it.
TEST_F(MainWindowExport, PackingNeedsNoTemporaryFolder) {
  ASSERT_TRUE(zip::write_archive((dir / "lab/res/res001.obj").string(),
                                 {{"res/allyp.txt", "Na(固体)\r\n"}, {"res/a.bmp", "BM12"}}));
  const std::string edited_yp = "Na(固体)\r\n教师的药品(固体)\r\n";
  write_file(dir / "lab/res/allyp.txt", edited_yp);
  write_file(dir / "a file", "not a folder");
  ASSERT_EQ(w->background_mode, 1) << "the white bench the program starts with";
  for (const fs::path tmp : {dir / "a file" / "tmp", dir / "a file"}) {
    SCOPED_TRACE(tmp.string());
    const TempDirAs room(tmp);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(out("lesson.exe"));
    seam::ChooseMenuItem(f->menu_named("N27"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, AnsiString("编译成功"));
    const std::string packed = read_file(dir / "out/lesson.exe");  // the payload's views point into it
    PlayerPayload p;
    ASSERT_TRUE(read_player_payload(packed, p));
    fs::remove_all(dir / "player");
    ASSERT_TRUE(zip::unpack_bytes(p.archive, (dir / "player").string()).ok);
    EXPECT_EQ(read_file(dir / "player/res/allyp.txt"), edited_yp);
    EXPECT_EQ(read_file(dir / "player/res/a.bmp"), "BM12");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 1);
    fs::remove(dir / "out/lesson.exe");
  }
}

TEST_F(MainWindowExport, AFailedPackingNamesTheFileAndLeavesNoTarget) {
  struct Case {
    const char* removed;  // under the program folder
    const char* named;
  } cases[] = {{"res/reactplay.tm", "reactplay.tm"}, {"res/res001.obj", "res001.obj"}};
  ASSERT_EQ(w->background_mode, 1) << "the white bench the program starts with";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    const std::string kept = read_file(dir / "lab" / c.removed);
    fs::remove(dir / "lab" / c.removed);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    // A new target is not made; an old one stays whole.
    write_file(dir / "out/old.exe", "an older player");
    boxes.Answer(IDOK).Answer(IDYES);  // the first failure, then the replacement question
    for (const char* target : {"new.exe", "old.exe"}) {
      dialogs.FileName(out(target));
      f->N27Click(nullptr);
    }
    // The old target's replacement was asked for and agreed to.
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_NE(boxes.Shown()[1].text.Pos("已存在"), 0);
    for (const seam::ShownMessage& m : {boxes.Shown()[0], boxes.Shown()[2]}) {
      EXPECT_EQ(m.text.str().rfind(f->tr(57, "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。").str(), 0), 0u);
      EXPECT_NE(m.text.str().find(c.named), std::string::npos) << m.text.str();
    }
    EXPECT_FALSE(fs::exists(dir / "out/new.exe"));
    EXPECT_EQ(read_file(dir / "out/old.exe"), "an older player");
    write_file(dir / "lab" / c.removed, kept);
  }
  // A target folder that is not there.
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(out("gone/lesson.exe"));
  f->N27Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("lesson.exe"), std::string::npos);
  // The laboratory's own stub or archive as the target: refused, both kept.
  boxes.Answer(IDYES).Answer(IDOK).Answer(IDYES).Answer(IDOK);
  for (const char* own : {"lab/res/reactplay.tm", "lab/res/res001.obj"}) {
    dialogs.FileName((dir / own).string());
    f->N27Click(nullptr);
    EXPECT_NE(boxes.Last().text.str().find(fs::path(own).filename().string()), std::string::npos);
  }
  // Each asked first whether to replace it (Yes), then was refused.
  EXPECT_EQ(boxes.Count(), 5);
  EXPECT_EQ(read_file(dir / "lab/res/reactplay.tm"), stub);
  EXPECT_EQ(read_file(dir / "lab/res/res001.obj"), shaded);
  // Cancelled: nothing is written, nothing said.
  dialogs.Cancel();
  f->N27Click(nullptr);
  EXPECT_EQ(boxes.Count(), 5);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 1);  // old.exe
}

TEST_F(MainWindowExport, RunTurnsTheExportCommandsOffAndStopOn) {
  ASSERT_TRUE(f->menu_named("N27")->Enabled);
  f->SpeedButton19Click(nullptr);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_FALSE(f->menu_named("N27")->Enabled);
  EXPECT_FALSE(f->menu_named("N29")->Enabled);
  f->SpeedButton20Click(nullptr);
  EXPECT_TRUE(f->menu_named("N27")->Enabled);
  EXPECT_TRUE(f->menu_named("N29")->Enabled);
}

// Fills the settings dialog as a teacher would and confirms it.
seam::ModalDriver::Hook fill_settings(bool confirm) {
  return [confirm](TForm& form) {
    auto& d = dynamic_cast<common::Tnetbuilder_set&>(form);
    d.Edit1->Text = "酸碱中和";
    d.Memo1->Lines->Clear();
    d.Memo1->Lines->Add("第一行");
    d.Memo1->Lines->Add("第二行");
    d.Edit2->Text = "制作:李老师";
    d.Edit3->Text = "640";
    d.Edit4->Text = "480";
    if (confirm) d.BitBtn1Click(nullptr);
    else d.BitBtn2Click(nullptr);
  };
}

TEST_F(MainWindowExport, CoursewareWritesTheDocumentWithTheModeAndItsPage) {
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    seam::ModalDriver user(fill_settings(true));
    bench_colour(mode);
    const std::string experiment = write_experiment(*w);
    dialogs.FileName(out("a.nem"));
    f->menu_named("N29")->Click();
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, f->tr(61, "生成网络课件已完成。"));
    const std::string nem = read_file(dir / "out/a.nem");
    ASSERT_EQ(nem.size(), experiment.size() + 8);
    EXPECT_EQ(nem.substr(0, 4), le32(static_cast<std::uint32_t>(experiment.size())));
    EXPECT_EQ(temperature_in(nem.substr(4, experiment.size())), 12.5);
    EXPECT_EQ(nem.substr(nem.size() - 4), le32(static_cast<std::uint32_t>(mode)));
    const std::vector<std::string> page = crlf_lines(read_file(dir / "out/a.htm"));
    ASSERT_EQ(page.size(), 22u);
    EXPECT_EQ(page[1], "<title>酸碱中和</title>");
    EXPECT_EQ(page[3], "<p>第一行第二行");
    EXPECT_EQ(page[5], "<p>制作:李老师");
    EXPECT_EQ(page[8], "  id=\"kobr1\"");
    EXPECT_EQ(page[10], "    width=640");
    EXPECT_EQ(page[11], "    height=480");
    EXPECT_EQ(page[18], "    kobr1.filename=\"a.nem\"");
    const std::string site = common::default_courseware_viewer().site.str();
    EXPECT_EQ(page[20], "<p align=\"center\"><a href=\"" + site + "\">" + f->tr(60, "访问").str() + ":" +
                            common::courseware_site_host(site).str() + "</a>");
    EXPECT_EQ(dialogs.Requests().back().title, AnsiString("保存网络课件"));
  }
}

TEST_F(MainWindowExport, CoursewareCancelledOrUnwritableWritesNothing) {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  {
    // The settings dialog cancelled: no save dialog either.
    seam::ModalDriver user(fill_settings(false));
    f->N29Click(nullptr);
    EXPECT_EQ(user.Count(), 1);
    EXPECT_TRUE(dialogs.Requests().empty());
  }
  seam::ModalDriver user(fill_settings(true));
  dialogs.Cancel();
  f->N29Click(nullptr);
  EXPECT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(fs::is_empty(dir / "out"));
  dialogs.FileName(out("gone/a.nem"));
  f->N29Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("a.nem"), std::string::npos) << boxes.Last().text.str();
  EXPECT_TRUE(fs::is_empty(dir / "out"));
}

TEST_F(MainWindowExport, CoursewareWhosePageCannotBeWrittenLeavesTheDocumentAsItWas) {
  // A folder holds the page's name, so the page cannot be written; the
  // document beside it stays as it was before the export, or absent.
  fs::create_directories(dir / "out/a.htm");
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier);
    if (earlier) write_file(dir / "out/a.nem", "earlier");
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    seam::ModalDriver user(fill_settings(true));
    dialogs.FileName(out("a.nem"));
    f->menu_named("N29")->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.str().find("a.htm"), std::string::npos) << boxes.Last().text.str();
    if (earlier) EXPECT_EQ(read_file(dir / "out/a.nem"), "earlier");
    else EXPECT_FALSE(fs::exists(dir / "out/a.nem"));
    EXPECT_TRUE(fs::is_empty(dir / "out/a.htm"));
  }
}

TEST(CoursewareDocument, LengthExperimentAndMode) {
  EXPECT_EQ(courseware_document_bytes("", 0), std::string(8, '\0'));
  EXPECT_EQ(courseware_document_bytes("xyz", 1), le32(3) + "xyz" + le32(1));
}

TEST(CoursewareDialog, TheLaboratorysDefaultsAndSizeChecks) {
  const common::NetbuilderOptions o = courseware_dialog_options();
  EXPECT_STREQ(o.title_default, "Melkaron 网络课件");
  EXPECT_EQ(o.width_message.id, 140);
  EXPECT_EQ(o.integer_message.id, 141);
  EXPECT_EQ(o.height_message.id, 142);
  EXPECT_EQ(o.mode_choice, common::ModeChoice::none);
  EXPECT_EQ(o.max_width, 1024);
  EXPECT_EQ(o.max_height, 768);
}

// ---- decimal separator --------------------------------------------------------

// Puts the locale's separator for one test and the previous one back after.
class DecimalSeparatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, saved, sizeof saved);
    listener = AddSettingsListener([this] { ++broadcasts; });
  }
  void TearDown() override {
    RemoveSettingsListener(listener);
    SetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, saved);
    BroadcastSettingsChange();
  }
  void set_separator(const char* s) {
    ASSERT_TRUE(SetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, s));
    BroadcastSettingsChange();
    broadcasts = 0;
  }
  std::string separator() {
    char buf[21] = {};
    GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_SDECIMAL, buf, sizeof buf);
    return buf;
  }
  char saved[21] = {};
  int listener = 0;
  int broadcasts = 0;
};

TEST_F(DecimalSeparatorTest, TheGuardReadsTheKindAndChangesNoSetting) {
  struct Case {
    const char* separator;
    int kind;
    int forced;
  } cases[] = {{".", 1, 0}, {",", 2, 1}, {";", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separator);
    set_separator(c.separator);
    DecimalPoint d;
    EXPECT_EQ(decimal_point_kind(d.locale_id), c.kind);
    {
      const DecimalPointGuard guard(d);
      EXPECT_EQ(d.decimal_point_forced, c.forced);
      EXPECT_EQ(separator(), c.separator);
    }
    EXPECT_EQ(d.decimal_point_forced, 0);
    EXPECT_EQ(separator(), c.separator) << "the user's setting is never changed";
    EXPECT_EQ(broadcasts, 0) << "and no settings message is sent";
  }
}

TEST_F(DecimalSeparatorTest, DocumentsHoldAPointUnderACommaLocaleAndReadBack) {
  set_separator(",");
  ASSERT_EQ(DecimalSeparator(), ',');
  auto w = std::make_unique<World>();
  const int n = w->rq_count++;
  init_rq(*w, n);
  w->rq[n].in_use = 1;
  w->rq[n].type = 102;
  w->rq[n].variant = 100;
  w->rq[n].temperature = 42.5;
  const fs::path file = own_temp_path("reactdoc_comma_locale", ".cem");
  TextDocument doc;
  ClearingBench bench;
  w->ports.bench = &bench;
  ASSERT_TRUE(doc.save_file(*w, file.string(), 1));
  const std::string text = read_file(file);
  EXPECT_NE(text.find("\r\n42.5\r\n"), std::string::npos);
  EXPECT_EQ(text.find("42,5"), std::string::npos);
  w->rq[n].temperature = 0;
  ASSERT_TRUE(doc.open_file(*w, file.string(), 1));
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].temperature, 42.5);
  EXPECT_EQ(separator(), ",");
  EXPECT_EQ(doc.decimal_point.decimal_point_forced, 0);
  fs::remove(file);
}

// ---- path helpers -----------------------------------------------------------

TEST(FilePaths, FolderAndNameOfAPath) {
  struct Case {
    std::string path, folder, name;
  } cases[] = {
      {"D:\\lab\\one.cem", "D:\\lab", "one.cem"},
      {"/home/t/one.cem", "/home/t", "one.cem"},
      {"D:\\lab/sub\\two.cem", "D:\\lab/sub", "two.cem"},
      {"one.cem", "", "one.cem"},
      {"D:\\lab\\", "D:\\lab", ""},
      // The second byte of a GBK character is no separator.
      {"D:\\\x81\x5c\\\x81\x5c.cem", "D:\\\x81\x5c", "\x81\x5c.cem"},
      {"/t/" + std::string(300, 'a'), "/t", std::string(255, 'a')},
      // 128 two-byte characters: the 128th would pass 255 bytes.
      {"/t/" +
           [] {
             std::string s;
             for (int i = 0; i < 128; ++i) s += "\xbb\xaf";
             return s;
           }(),
       "/t",
       [] {
         std::string s;
         for (int i = 0; i < 127; ++i) s += "\xbb\xaf";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFilePath(c.path).str(), c.folder) << c.path;
    EXPECT_EQ(GetFileSinglename(c.path).str(), c.name) << c.path;
  }
}

}  // namespace
}  // namespace reactsim::test
