// Saving and opening documents as the user does, from the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include "circsim/tests/session_fixture.h"

#include "platform/vcl/command_line.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"

namespace circsim::testing {
namespace {

// Every save dialog asks before it replaces a file; 否 leaves that file and
// the open experiment as they were, 是 writes.
TEST_F(Session, SavingOverAnExistingFileAsksFirst) {
  place("电源", "1.5 V 干电池", 300, 200);
  ASSERT_EQ(two_obj_count(w()), 1);
  const struct {
    const char* item;
    const char* file;
  } commands[] = {{"另存为 ...(&A)", "旧实验.ele"}, {"保存为图片", "旧图片.bmp"}};
  for (const auto& c : commands) {
    for (const int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(c.item) + (answer == IDYES ? " 是" : " 否"));
      const AnsiString path = dir + c.file;
      const std::string original = "原来的内容\r\n";
      WriteFileAtomically(path, original);
      const AnsiString caption = f->Caption, document = w().ele_file_name;
      const int shown = boxes.Count();
      dialogs.FileName(path);
      boxes.Answer(answer);
      choose({"文件(&F)", c.item});
      ASSERT_EQ(boxes.Count(), shown + 1);
      EXPECT_EQ(boxes.Last().text.str(), std::string(c.file) + " 已存在。\n要替换它吗？");
      EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNO);
      if (answer == IDNO) {
        EXPECT_EQ(ReadFileBytes(path), original);
        EXPECT_EQ(w().ele_file_name, document);
        EXPECT_EQ(AnsiString(f->Caption), caption);
      } else {
        EXPECT_NE(ReadFileBytes(path), original);
      }
      EXPECT_EQ(two_obj_count(w()), 1);
    }
  }
  EXPECT_EQ(w().ele_file_name, dir + "旧实验.ele");
  // A name that is free is written without a question.
  const int shown = boxes.Count();
  dialogs.FileName(dir + "新实验.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  EXPECT_EQ(boxes.Count(), shown);
  EXPECT_TRUE(FileExists(dir + "新实验.ele"));
}

// A picture's name typed without an extension takes the chosen type's
// before the question: a file of that name and type is not replaced
// unasked.
TEST_F(Session, APictureNameWithoutItsExtensionAsksBeforeReplacingThatFile) {
  place("电源", "1.5 V 干电池", 300, 200);
  const std::string original = "原来的图片\r\n";
  const char* const ext[] = {".bmp", ".jpg", ".png"};
  for (int filter = 1; filter <= 3; ++filter) {
    SCOPED_TRACE(ext[filter - 1]);
    const AnsiString path = dir + "电路图" + ext[filter - 1];
    WriteFileAtomically(path, original);
    const int shown = boxes.Count();
    dialogs.FileName(dir + "电路图", filter);
    boxes.Answer(IDNO);
    choose({"文件(&F)", "保存为图片"});
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_EQ(boxes.Last().text.str(), std::string("电路图") + ext[filter - 1] + " 已存在。\n要替换它吗？");
    EXPECT_EQ(ReadFileBytes(path), original);
  }
  // 是 writes the picture of the chosen type.
  dialogs.FileName(dir + "电路图", 3);
  boxes.Answer(IDYES);
  choose({"文件(&F)", "保存为图片"});
  EXPECT_EQ(ReadFileBytes(dir + "电路图.png").rfind("\x89PNG", 0), 0u);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A document under a Chinese name, in a folder with a Chinese name and a
// blank, opens again from the menu and from the command line.
TEST_F(Session, ChineseNamesOpenFromTheMenuAndFromTheCommandLine) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 450, 200);
  const AnsiString path = dir + "欧姆 定律.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(path));
  choose({"文件(&F)", "新建 (&N)"});
  ASSERT_EQ(two_obj_count(w()), 0);

  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(AnsiString(f->Caption).str(), "Kestavon 电学   欧姆 定律.ele");

  // The shell hands the program the name in UTF-8, as main() takes it.
  ASSERT_TRUE(set_command_line(CommandLinePath(GbkToUtf8(path)).c_str()));
  restart();
  EXPECT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(w().ele_file_name, path);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();

  // Save As offers the document's own folder and name; after New none.
  dialogs.Cancel();
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_FALSE(dialogs.Requests().empty());
  EXPECT_EQ(NativePath(dialogs.Requests().back().initial_dir), NativePath(ExtractFileDir(path)));
  EXPECT_EQ(dialogs.Requests().back().file_name, AnsiString("欧姆 定律.ele"));
  choose({"文件(&F)", "新建 (&N)"});
  dialogs.Cancel();
  choose({"文件(&F)", "另存为 ...(&A)"});
  EXPECT_TRUE(dialogs.Requests().back().file_name.IsEmpty());
}

// The program copied into such a folder finds its pictures, glyphs,
// examples and help beside it.
TEST_F(Session, TheProgramCopiedIntoAChineseFolderFindsEverythingBesideIt) {
  namespace fs = std::filesystem;
  const AnsiString copy = dir + "电学 程序\\";
  const fs::path from = NativePath(ProgramFolder()), to = NativePath(copy);
  fs::create_directories(to);
  for (const char* entry :
       {"obj", "glyphs", "Electricity example", "电学例子", "Electrical Help", "warning.bmp", "about.bmp"})
    fs::copy(from / GbkToUtf8(entry), to / GbkToUtf8(entry), fs::copy_options::recursive);
  SetProgramFolder(copy);
  restart();
  EXPECT_EQ(NativePath(w().editor.exe_dir + "\\"), NativePath(copy));
  EXPECT_EQ(f->SpeedButton8->Glyph->Width(), 20);
  EXPECT_EQ(splash.picture_width, 480);
  EXPECT_GT(w().obj_bmp[7]->Width(), 0);
  place("电源", "1.5 V 干电池", 300, 200);
  EXPECT_GT(w().two_obj_bmp[0]->Width(), 0);

  dialogs.FileName(copy + "Electricity example\\Ohm's law.ele");
  boxes.Answer(IDNO);  // the placed cell may go
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_FALSE(dialogs.Requests().empty());
  EXPECT_EQ(NativePath(dialogs.Requests().back().initial_dir).rfind(NativePath(copy), 0), 0u);
  // Open starts among the examples.
  EXPECT_TRUE(FileExists(dialogs.Requests().back().initial_dir + "\\Ohm's law.ele"));
  EXPECT_GT(two_obj_count(w()), 0);
  EXPECT_EQ(boxes.Count(), 1) << shown_texts();
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A save that cannot be written says so in Chinese, without the system's
// English error text, and the document keeps its name.
TEST_F(Session, ASaveThatCannotBeWrittenSaysSoInChinese) {
  place("电源", "1.5 V 干电池", 300, 200);
  WriteFileAtomically(dir + "不是文件夹", "x");
  dialogs.FileName(dir + "不是文件夹\\电路.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_EQ(boxes.Count(), 1);
  const std::string text = boxes.Last().text.str();
  EXPECT_EQ(text.rfind("实验没有保存", 0), 0u) << text;
  for (const char* english : {"Cannot", "create", "file", "Operation", "permitted", "directory"})
    EXPECT_EQ(text.find(english), std::string::npos) << text;
  EXPECT_TRUE(w().ele_file_name.IsEmpty());
  EXPECT_EQ(AnsiString(f->Caption).str(), "Kestavon 电学   ");
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// New, Open and 退出 ask before a changed experiment goes: 取消 keeps it,
// 否 lets it go, 是 saves it first. Time passing changes nothing.
TEST_F(Session, AChangedCircuitIsNeverDroppedWithoutAQuestion) {
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 0);

  place("电源", "1.5 V 干电池", 300, 200);
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "新建 (&N)"});
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text.str(), "当前的实验已经修改,是否保存?");
  EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNOCANCEL);
  EXPECT_EQ(two_obj_count(w()), 1);
  boxes.Answer(IDNO);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(two_obj_count(w()), 0);

  // 是 on Open: the unnamed experiment is saved under the name asked for,
  // then the other document opens.
  place("电阻", "普通电阻", 300, 200);
  const AnsiString saved = dir + "先保存.ele";
  boxes.Answer(IDYES);
  dialogs.FileName(saved).FileName(ProgramFolder() + "Electricity example\\Ohm's law.ele");
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_TRUE(FileExists(saved));
  EXPECT_GT(two_obj_count(w()), 1);
  EXPECT_EQ(boxes.Count(), 3);

  // The opened document runs for a while: nothing to ask.
  for (int k = 0; k < 5; ++k) f->Timer1->OnTimer(f->Timer1);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 3);

  // 退出 with a change: 取消 keeps the window, 否 closes it.
  place("电源", "1.5 V 干电池", 300, 200);
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "退出 (&Q)"});
  EXPECT_EQ(boxes.Count(), 4);
  EXPECT_TRUE(f->Visible);
  boxes.Answer(IDNO);
  choose({"文件(&F)", "退出 (&Q)"});
  EXPECT_EQ(boxes.Count(), 5);
  EXPECT_FALSE(f->Visible);
}

// 保存 leaves the experiment as saved: the run changing its variables'
// values after it asks nothing, an edit after it asks again.
TEST_F(Session, AfterSaveOnlyAnEditAsksTheQuestion) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 500, 200);
  ASSERT_GT(w().bl_tab.count, 1);
  dialogs.FileName(dir + "保存后.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(dir + "保存后.ele"));
  const AnsiString before = w().bl_tab.items[0].value;
  for (int k = 0; k < 5; ++k) f->Timer1->OnTimer(f->Timer1);
  EXPECT_NE(w().bl_tab.items[0].value, before);
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(two_obj_count(w()), 0);

  // Open, edit, 保存: the saved state is again the one written.
  dialogs.FileName(dir + "保存后.ele");
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(two_obj_count(w()), 2);
  place("电源", "1.5 V 干电池", 300, 400);
  choose({"文件(&F)", "保存 (&S)"});
  EXPECT_EQ(boxes.Count(), 0);
  for (int k = 0; k < 3; ++k) f->Timer1->OnTimer(f->Timer1);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(two_obj_count(w()), 0);

  dialogs.FileName(dir + "保存后.ele");
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(two_obj_count(w()), 3);
  place("电阻", "普通电阻", 500, 400);
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "新建 (&N)"});
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text.str(), "当前的实验已经修改,是否保存?");
  EXPECT_EQ(two_obj_count(w()), 4);
}

}  // namespace
}  // namespace circsim::testing

#include <algorithm>
#include <cctype>

#include "platform/vcl/stringlist.h"

namespace circsim::testing {
namespace {

bool hex_data_line(const std::string& s) {
  return s.size() >= 16 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Pictures placed with the picture tool, of any size, are saved inside the
// document and come back pixel for pixel where they stood, drawn there.
TEST_F(Session, PicturesComeBackFromTheDocumentPixelForPixel) {
  const struct { int width, height, x, y; } pictures[] = {{37, 23, 300, 300}, {1, 1, 500, 200}, {130, 90, 700, 500}};
  const auto colour = [](int i, int j) {
    return static_cast<TColor>((i * 37 + j * 11) % 256 | ((i * j) % 256) << 8 | (j * 5 % 256) << 16);
  };
  for (const auto& p : pictures) {
    TBitmap b(p.width, p.height);
    for (int i = 0; i < p.width; ++i)
      for (int j = 0; j < p.height; ++j) b.Canvas->SetPixel(i, j, colour(i, j));
    const AnsiString file = dir + "图" + AnsiString(p.width) + ".bmp";
    b.SaveToFile(file);
    dialogs.FileName(file);
    f->SpeedButton_picture->Click();
    click(p.x, p.y);
  }
  ASSERT_EQ(w().pic_tab[2].in_use, 1);
  const AnsiString path = dir + "图片实验.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  choose({"文件(&F)", "新建 (&N)"});
  ASSERT_EQ(w().pic_tab[0].in_use, 0);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  for (int k = 0; k < 3; ++k) {
    const auto& p = pictures[k];
    SCOPED_TRACE(p.width);
    const PIC_OBJ& o = w().pic_tab[k];
    ASSERT_EQ(o.in_use, 1);
    EXPECT_EQ(o.x, p.x);
    EXPECT_EQ(o.y, p.y);
    ASSERT_TRUE(o.bmp);
    ASSERT_EQ(o.bmp->Width(), p.width);
    ASSERT_EQ(o.bmp->Height(), p.height);
    int wrong = 0, wrong_on_canvas = 0;
    for (int i = 0; i < p.width; ++i)
      for (int j = 0; j < p.height; ++j) {
        const TColor want = colour(i, j);
        if (o.bmp->Canvas->Pixel(i, j) != want) ++wrong;
        if (pixel(p.x - p.width / 2 + i, p.y - p.height / 2 + j) != want) ++wrong_on_canvas;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(wrong_on_canvas, 0);
  }
  EXPECT_EQ(w().pic_tab[3].in_use, 0);
  // Named on the command line, the document brings its pictures as well.
  ASSERT_TRUE(set_command_line(CommandLinePath(GbkToUtf8(path)).c_str()));
  restart();
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  for (int k = 0; k < 3; ++k) {
    const PIC_OBJ& o = w().pic_tab[k];
    ASSERT_EQ(o.in_use, 1) << k;
    ASSERT_TRUE(o.bmp);
    EXPECT_EQ(o.bmp->Width(), pictures[k].width);
    EXPECT_EQ(o.bmp->Canvas->Pixel(0, pictures[k].height - 1), colour(0, pictures[k].height - 1));
  }
  EXPECT_EQ(w().pic_tab[3].in_use, 0);
  // The clipboard carries a picture the same way.
  click(300, 300);
  choose({"编辑(&E)", "复制"});
  seam::MouseMove(f->Image1, 900, 200);
  choose({"编辑(&E)", "粘贴"});
  const PIC_OBJ& pasted = w().pic_tab[3];
  ASSERT_EQ(pasted.in_use, 1);
  ASSERT_TRUE(pasted.bmp);
  ASSERT_EQ(pasted.bmp->Width(), 37);
  ASSERT_EQ(pasted.bmp->Height(), 23);
  int wrong = 0;
  for (int i = 0; i < 37; ++i)
    for (int j = 0; j < 23; ++j)
      if (pasted.bmp->Canvas->Pixel(i, j) != w().pic_tab[0].bmp->Canvas->Pixel(i, j)) ++wrong;
  EXPECT_EQ(wrong, 0);
}

// A picture block with lower-case digits (or a data line longer than its
// count) is met with message 83 once; that picture is left out, the rest of
// the document opens.
TEST_F(Session, APictureBlockWithLowerCaseDigitsIsLeftOutWithOneMessage) {
  place("电源", "1.5 V 干电池", 300, 200);
  f->SpeedButton_picture->Click();
  dialogs.FileName(ProgramFolder() + "warning.bmp");
  click(500, 300);
  ASSERT_EQ(w().pic_tab[0].in_use, 1);
  const AnsiString path = dir + "图片.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  TStringList lines;
  lines.LoadFromFile(path);
  int data_lines = 0;
  for (int k = 0; k < lines.Count(); ++k) {
    std::string s = lines.Strings(k).str();
    if (!hex_data_line(s)) continue;
    ++data_lines;
    // Every data line one character longer; the first in lower case.
    if (data_lines == 1) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return std::tolower(c); });
    lines.SetStrings(k, AnsiString(s + "0"));
  }
  ASSERT_GT(data_lines, 0);
  lines.SaveToFile(path);

  choose({"文件(&F)", "新建 (&N)"});
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(boxes.Count(), 1) << shown_texts();
  EXPECT_EQ(boxes.Last().text.str(), "释放文件时数据错误.");
  EXPECT_EQ(w().ele_file_name, path);
  EXPECT_EQ(two_obj_count(w()), 1);
  EXPECT_EQ(w().pic_tab[0].in_use, 0);

  // The same block in upper case, its lines still longer than their count, opens whole.
  for (int k = 0; k < lines.Count(); ++k) {
    std::string s = lines.Strings(k).str();
    if (!hex_data_line(s)) continue;
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return std::toupper(c); });
    lines.SetStrings(k, AnsiString(s));
  }
  lines.SaveToFile(path);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(boxes.Count(), 1) << shown_texts();
  EXPECT_EQ(w().pic_tab[0].in_use, 1);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/documents/ele_document.h"
#include "circsim/tests/document_samples.h"

namespace circsim::testing {
namespace {

// A part placed after New starts without labels, whatever the document
// before it showed.
TEST_F(Session, APartPlacedAfterNewHasNoLabels) {
  auto doc = std::make_unique<World>();
  fill_every_kind(*doc);
  for (FACT_TWO_OBJ& p : doc->fact_two_obj_tab) p.show_label = 3;
  for (FACT_HDBZQ& h : doc->hdbzq_tab) h.show_label = 3;
  TStringList lines;
  write_ele(*doc, lines);
  const AnsiString path = dir + "标签.ele";
  lines.SaveToFile(path);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(w().fact_two_obj_tab[0].show_label, 3);
  choose({"文件(&F)", "新建 (&N)"});
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "滑动变阻器", 500, 200);
  EXPECT_EQ(w().fact_two_obj_tab[0].show_label, 0);
  EXPECT_EQ(w().hdbzq_tab[0].show_label, 0);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/editing/wire_tool.h"
#include "circsim/render/renderer.h"

namespace circsim::testing {
namespace {

// The examples as a teacher opens them: meters read with the sign their
// wiring gives, lamps are lit, every note shows values, not names, and no
// two straight wires cross.
TEST_F(Session, TheExamplesOpenWithLitLampsSignedReadingsAndLiveNotes) {
  struct Reading {
    int type;
    double value;  // a voltmeter's vb - va, an ammeter's -i
  };
  const struct {
    const char* file;
    std::vector<Reading> readings;
    int lit_lamps;
  } examples[] = {
      {"Ohm's law.ele", {{T_VOLTMETER, 6}, {T_AMMETER, 0.6}}, 0},
      {"cell switch and lamp.ele", {}, 1},
      {"分压电路.ele", {{T_VOLTMETER, 4}}, 0},
      {"电磁继电器.ele", {}, 1},
      {"黑盒子.ele", {{T_VOLTMETER, 6}, {T_AMMETER, 0.4}}, 0},
      {"All parts.ele", {{T_VOLTMETER, 6}, {T_AMMETER, 0.5}}, 1},
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(e.file);
    boxes.Answer(IDNO);  // whatever the last example became may go
    dialogs.FileName(ProgramFolder() + "Electricity example\\" + e.file);
    choose({"文件(&F)", "打开 (&O)"});
    ASSERT_GT(two_obj_count(w()), 0);
    for (int k = 0; k < 6; ++k) f->Timer1->OnTimer(f->Timer1);  // the relay pulls in
    for (const Reading& r : e.readings) {
      bool found = false;
      for (int k = 0; k < two_obj_count(w()); ++k) {
        const FACT_TWO_OBJ& p = w().fact_two_obj_tab[static_cast<std::size_t>(k)];
        if (p.type != r.type) continue;
        found = true;
        EXPECT_NEAR(r.type == T_VOLTMETER ? p.vb - p.va : -p.i, r.value, 1e-6) << r.type;
      }
      EXPECT_TRUE(found) << r.type;
    }
    int lit = 0;
    for (int k = 0; k < two_obj_count(w()); ++k) {
      const FACT_TWO_OBJ& p = w().fact_two_obj_tab[static_cast<std::size_t>(k)];
      if (p.type == T_LAMP && lamp_picture_number(p) > 1 && lamp_picture_number(p) < 11) ++lit;
    }
    EXPECT_GE(lit, e.lit_lamps);
    // No two straight wires cross (a curved one may pass over others).
    std::vector<std::vector<Pair>> runs;
    for (int k = 0; k < wire_count(w()); ++k) {
      const DIANXIAN& d = w().dianxian_tab[static_cast<std::size_t>(k)];
      if (d.kind != WIRE_USER) continue;
      std::vector<Pair> run(1);
      ASSERT_TRUE(terminal_point(w(), d.end1, run.front()));
      for (int j = 0; j < d.count; ++j) run.push_back(d.pts[static_cast<std::size_t>(j)]);
      run.emplace_back();
      ASSERT_TRUE(terminal_point(w(), d.end2, run.back()));
      runs.push_back(run);
    }
    auto side = [](Pair a, Pair b, Pair c) {
      const long long cross =
          static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
      return (cross > 0) - (cross < 0);
    };
    for (std::size_t u = 0; u < runs.size(); ++u)
      for (std::size_t v = u + 1; v < runs.size(); ++v)
        for (std::size_t i = 0; i + 1 < runs[u].size(); ++i)
          for (std::size_t j = 0; j + 1 < runs[v].size(); ++j) {
            const Pair a = runs[u][i], b = runs[u][i + 1], c = runs[v][j], d = runs[v][j + 1];
            const bool crossing = side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
            EXPECT_FALSE(crossing) << "wires " << u << " and " << v << " at (" << a.x << ", " << a.y << ")-(" << b.x
                                   << ", " << b.y << ") and (" << c.x << ", " << c.y << ")-(" << d.x << ", " << d.y
                                   << ")";
          }
    for (int k = 0; k < zhu_shi_s_count(w()); ++k) {
      const ZHU_SHI_S& z = w().zhu_shi_s_tab[static_cast<std::size_t>(k)];
      for (int j = 0; j < z.lines->Count(); ++j) {
        const std::string shown = str_bl_to_str(w(), z.lines->Strings(j)).str();
        EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
        EXPECT_EQ(shown.find("ohm"), std::string::npos) << shown;
      }
    }
  }
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/mainwindow/parts_box.h"

namespace circsim::testing {
namespace {

// On the 1280-pixel-wide screen the examples are laid out for, the parts box
// docks over the canvas's right-hand strip: every part of every example, its
// terminals too, stands left of the box, where the teacher sees and wires it.
TEST_F(Session, EveryPartOfTheExamplesStandsLeftOfTheDockedPartsBox) {
  const int box_left = 1280 - f->Form8->Width;
  for (const char* file :
       {"cell switch and lamp.ele", "Ohm's law.ele", "All parts.ele", "分压电路.ele", "电磁继电器.ele", "黑盒子.ele"}) {
    SCOPED_TRACE(file);
    boxes.Answer(IDNO);  // whatever the last example became may go
    dialogs.FileName(ProgramFolder() + "电学例子\\" + file);
    choose({"文件(&F)", "打开 (&O)"});
    ASSERT_GT(two_obj_count(w()), 0);
    for (int k = 0; k < two_obj_count(w()); ++k) {
      const FACT_TWO_OBJ& p = w().fact_two_obj_tab[static_cast<std::size_t>(k)];
      Pair a, b;
      ASSERT_TRUE(terminal_point(w(), p.term_a, a));
      ASSERT_TRUE(terminal_point(w(), p.term_b, b));
      const int right = std::max({p.x + p.extent[static_cast<std::size_t>(p.state - 1)].x, a.x, b.x});
      EXPECT_LT(right, box_left) << p.name.str();
    }
  }
}

}  // namespace
}  // namespace circsim::testing

#include <utility>
#include <vector>

#include "circsim/dialogs/dial_dialogs.h"

namespace circsim::testing {
namespace {

// A meter placed with either arrangement of its terminals (the pointer
// meters, the galvanometer, the digital ammeter and voltmeter) opens again
// with its terminals where its picture shows them: a wire saved on the
// ammeter's 0.6 A post ends there after 打开, not beside the post.
TEST_F(Session, PointerMetersOpenWithTheirTerminalsWhereTheyWerePlaced) {
  for (const bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "接线柱正向" : "接线柱反向");
    boxes.Answer(IDNO);
    choose({"文件(&F)", "新建 (&N)"});
    place("电源", "1.5 V 干电池", 200, 200);
    {
      seam::ModalDriver picker([&](TForm& form) {
        auto& p = dynamic_cast<TForm39&>(form);
        (forward ? p.SpeedButton1 : p.SpeedButton2)->Click();
      });
      place_from_box("安培表(指针式)", 450, 300);
      place_from_box("伏特表(指针式)", 700, 300);
      place_from_box("电流计(指针式)", 200, 500);
      place_from_box("安培表(数字式)", 450, 550);
      place_from_box("伏特表(数字式)", 700, 550);
    }
    ASSERT_EQ(two_obj_count(w()), 4);
    ASSERT_EQ(abiao_count(w()), 1);
    ASSERT_EQ(vbiao_count(w()), 1);
    const int inner = wire_count(w());
    wire(w().fact_two_obj_tab[0].term_b, w().fact_06_3abiao_tab[0].t_r2.id);
    ASSERT_EQ(wire_count(w()), inner + 1);
    auto posts = [&] {
      std::vector<std::pair<int, int>> at;
      for (const FACT_3_15VBIAO* m : {&w().fact_06_3abiao_tab[0], &w().fact_3_15vbiao_tab[0]})
        for (const int id : {m->t_com.id, m->t_r1.id, m->t_r2.id}) {
          Pair p;
          EXPECT_TRUE(terminal_point(w(), id, p));
          at.emplace_back(p.x, p.y);
        }
      for (int k = 1; k < 4; ++k)
        for (const int id : {w().fact_two_obj_tab[static_cast<std::size_t>(k)].term_a,
                             w().fact_two_obj_tab[static_cast<std::size_t>(k)].term_b}) {
          Pair p;
          EXPECT_TRUE(terminal_point(w(), id, p));
          at.emplace_back(p.x, p.y);
        }
      Pair end;
      EXPECT_TRUE(terminal_point(w(), w().dianxian_tab[static_cast<std::size_t>(inner)].end2, end));
      at.emplace_back(end.x, end.y);
      return at;
    };
    const auto placed = posts();
    const AnsiString path = dir + (forward ? "正向.ele" : "反向.ele");
    dialogs.FileName(path);
    choose({"文件(&F)", "另存为 ...(&A)"});
    choose({"文件(&F)", "新建 (&N)"});
    ASSERT_EQ(abiao_count(w()), 0);
    dialogs.FileName(path);
    choose({"文件(&F)", "打开 (&O)"});
    ASSERT_EQ(abiao_count(w()), 1);
    EXPECT_EQ(w().fact_06_3abiao_tab[0].state, forward ? 2 : 1);
    EXPECT_EQ(posts(), placed);
  }
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/mainwindow/box_forms.h"

namespace circsim::testing {
namespace {

// A note and a curve put beside a resistor, the view then panned by a drag
// on the empty canvas and the experiment saved: opened again, in a fresh
// program or in a view panned elsewhere, they stand beside the resistor as
// they stood when it was saved.
TEST_F(Session, NotesAndCurvesOpenBesideThePartsAfterThePanTheyWereSavedIn) {
  place("电阻", "普通电阻", 300, 300);
  {
    seam::ModalDriver note([](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      d.Memo1->Lines->Add("R");
      d.BitBtn2->Click();
    });
    f->SpeedButton_note->Click();
    click(300, 250);
  }
  f->SpeedButton_curve->Click();
  click(450, 450);
  ASSERT_EQ(zhu_shi_s_count(w()), 1);
  ASSERT_EQ(fun_graph_count(w()), 1);
  // Where the note and the curve stand from the resistor on the canvas.
  auto offsets = [&] {
    const FACT_TWO_OBJ& r = w().fact_two_obj_tab[0];
    const int rx = static_cast<int>(r.x * w().editor.view_zoom + w().editor.view_dx);
    const int ry = static_cast<int>(r.y * w().editor.view_zoom + w().editor.view_dy);
    return std::vector<int>{w().zhu_shi_s_tab[0].x - rx, w().zhu_shi_s_tab[0].y - ry, w().fun_graph_tab[0].x - rx,
                            w().fun_graph_tab[0].y - ry};
  };
  const std::vector<int> placed = offsets();
  drag(700, 150, 800, 200);  // the empty canvas: the view pans
  ASSERT_EQ(w().editor.view_dx, 100);
  ASSERT_EQ(offsets(), placed);
  const AnsiString path = dir + "平移.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});

  restart();
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(zhu_shi_s_count(w()), 1);
  EXPECT_EQ(offsets(), placed);

  drag(700, 150, 640, 120);
  ASSERT_EQ(w().editor.view_dx, -60);
  boxes.Answer(IDNO);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(offsets(), placed);
}

}  // namespace
}  // namespace circsim::testing

#include <cmath>

#include "circsim/dialogs/simple_part_dialogs.h"

namespace circsim::testing {
namespace {

// A resistance wire whose resistance is too large for a number (a huge
// resistivity and length over a tiny section) is saved as it runs; the
// document opens again with it, and a copy of the wire pastes.
TEST_F(Session, APartOfResistanceBeyondEveryNumberComesBackFromItsDocumentAndTheClipboard) {
  seam::ModalDriver driver([&](TForm& form) {
    if (auto* d = dynamic_cast<TForm11*>(&form)) {
      d->Edit1->Text = "1e200";
      d->Edit2->Text = "1e200";
      d->Edit3->Text = "1e-200";
      d->BitBtn1->Click();
    }
  });
  place("电阻", "电阻丝", 300, 200);
  click(300, 200);
  f->SpeedButton_props->Click();
  ASSERT_EQ(two_obj_count(w()), 1);
  ASSERT_TRUE(std::isinf(w().fact_two_obj_tab[0].r));
  const AnsiString path = dir + "粗电阻丝.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  restart();
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  ASSERT_EQ(two_obj_count(w()), 1);
  const FACT_TWO_OBJ& p = w().fact_two_obj_tab[0];
  EXPECT_TRUE(std::isinf(p.r) && p.r > 0);
  EXPECT_EQ(p.p2, 1e200);
  EXPECT_EQ(p.p3, 1e200);
  EXPECT_EQ(p.p4, 1e-200);
  click(300, 200);
  choose({"编辑(&E)", "复制"});
  seam::MouseMove(f->Image1, 500, 400);
  choose({"编辑(&E)", "粘贴"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  ASSERT_EQ(two_obj_count(w()), 2);
  EXPECT_TRUE(std::isinf(w().fact_two_obj_tab[1].r));
  EXPECT_EQ(w().fact_two_obj_tab[1].p4, 1e-200);
}

}  // namespace
}  // namespace circsim::testing
