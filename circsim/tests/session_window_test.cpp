// The main window's start-up and its help menu, as the user meets them.
#include <gtest/gtest.h>

#include "circsim/mainwindow/about_box.h"
#include "circsim/tests/session_fixture.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// The first show greets with the about box as a borderless splash with its
// picture; a click leaves it, its two-second timer closes it, and the tick
// starts only after it. It stands over the shown window, which is not left
// blank behind it.
TEST_F(Session, TheFirstShowGreetsWithTheSplashBeforeTheTickRuns) {
  EXPECT_EQ(splash.shows, 1);
  EXPECT_TRUE(splash.over_window);
  EXPECT_TRUE(splash.splash_mode);
  EXPECT_TRUE(splash.borderless);
  EXPECT_FALSE(splash.tick_running);
  EXPECT_TRUE(splash.timer_armed);
  EXPECT_EQ(splash.timer_ms, 2000);
  EXPECT_EQ(splash.picture_width, 480);
  EXPECT_EQ(splash.picture_height, 360);
  EXPECT_FALSE(splash.closed_by_click);
  EXPECT_TRUE(splash.closed_by_timer);
  EXPECT_TRUE(f->Timer1->Enabled);

  // 关于 shows the same box in about mode: a click closes it, no timer runs.
  bool armed = true, closed = false;
  int width = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto& box = dynamic_cast<TForm5&>(form);
    armed = box.Timer1->Enabled;
    width = box.Image1->Picture->Bitmap->Width();
    seam::MouseClick(box.Image1, 100, 100);
    closed = box.ModalResult != mrNone;
  });
  choose({"帮助(&H) ", "关于Kestavon(&A)"});
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_FALSE(armed);
  EXPECT_EQ(width, 480);
  EXPECT_TRUE(closed);

  // Esc closes it as well.
  bool by_esc = false;
  seam::ModalDriver esc([&](TForm& form) {
    seam::PressKeyWhereFocused(&form, VK_ESCAPE);
    by_esc = form.ModalResult != mrNone;
    if (!by_esc) form.ModalResult = mrOk;
  });
  choose({"帮助(&H) ", "关于Kestavon(&A)"});
  EXPECT_EQ(esc.Count(), 1);
  EXPECT_TRUE(by_esc);
}

// The about box's picture shows its loop as it would be: the lamp lit and
// the switch on the bottom leg closed, its blade across the gap between its
// contacts.
TEST_F(Session, TheAboutBoxsLampIsLitBehindAClosedSwitch) {
  TColor blade = clBlack, lamp = clBlack;
  seam::ModalDriver driver([&](TForm& form) {
    auto& box = dynamic_cast<TForm5&>(form);
    blade = box.Image1->Picture->Bitmap->Canvas->Pixel(240, 199);
    lamp = box.Image1->Picture->Bitmap->Canvas->Pixel(390, 125);
    form.ModalResult = mrOk;
  });
  choose({"帮助(&H) ", "关于Kestavon(&A)"});
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(lamp, RGB(255, 210, 40));
  EXPECT_EQ(blade, clWhite);
}

}  // namespace
}  // namespace circsim::testing

#include <regex>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/printer_setup.h"

namespace circsim::testing {
namespace {

// The width and height of the first page of a PDF file, in points.
std::pair<double, double> first_page_size(const std::string& pdf) {
  std::smatch m;
  if (!std::regex_search(pdf, m, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"))) return {0, 0};
  return {std::stod(m[1]), std::stod(m[2])};
}

// 打印设置 is a page and printer set-up whose choice the next 打印 uses;
// 取消 keeps the settings as they were.
TEST_F(Session, ThePrinterSetUpChoosesPaperOrientationAndAPdfFileForTheNextPrint) {
  struct RestorePrinter {
    ~RestorePrinter() {
      Printer()->SetOutputFile("");
      Printer()->SetOrientation(poPortrait);
      Printer()->SetPaperSize(psA4);
    }
  } restore;
  place("电源", "1.5 V 干电池", 300, 200);
  const AnsiString pdf = dir + "电路 图.pdf";
  bool starts_on_a4 = false;
  seam::ModalDriver setup([&](TForm& form) {
    auto& s = dynamic_cast<TPrinterSetupForm&>(form);
    starts_on_a4 = s.PaperBox->ItemIndex == 0 && s.PortraitButton->Checked;
    s.PaperBox->ItemIndex = 2;  // A5
    s.LandscapeButton->Checked = true;
    s.PrinterBox->ItemIndex = s.PdfItem();
    s.FileEdit->Text = pdf;
    s.OkButton->Click();
  });
  choose({"文件(&F)", "打印设置"});
  ASSERT_EQ(setup.Count(), 1);
  EXPECT_TRUE(starts_on_a4);

  // A second set-up shows the choice and, cancelled, keeps it.
  bool shows_choice = false;
  seam::ModalDriver cancelled([&](TForm& form) {
    auto& s = dynamic_cast<TPrinterSetupForm&>(form);
    shows_choice = s.PaperBox->ItemIndex == 2 && s.LandscapeButton->Checked && s.PrinterBox->ItemIndex == s.PdfItem() &&
                   NativePath(AnsiString(s.FileEdit->Text)) == NativePath(pdf);
    s.PaperBox->ItemIndex = 1;
    s.CancelButton->Click();
  });
  choose({"文件(&F)", "打印设置"});
  EXPECT_TRUE(shows_choice);
  EXPECT_EQ(Printer()->PaperSize(), psA5);

  dialogs.Confirm();
  choose({"文件(&F)", "打印"});
  ASSERT_TRUE(FileExists(pdf)) << shown_texts();
  const std::string bytes = ReadFileBytes(pdf);
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  const auto [width, height] = first_page_size(bytes);
  EXPECT_NEAR(width, 595.3, 1.5);  // A5 on its side: 210 x 148 mm
  EXPECT_NEAR(height, 419.5, 1.5);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// On a page on its side, too short for the canvas at the page's width, the
// whole canvas is printed as tall as the page: a part at the canvas's
// bottom edge is on the page, where the canvas has it.
TEST_F(Session, APageOnItsSideShowsTheCanvasDownToItsBottomEdge) {
  struct RestorePrinter {
    ~RestorePrinter() { Printer()->SetOrientation(poPortrait); }
  } restore;
  Printer()->SetOrientation(poLandscape);
  const TBitmap& canvas = *f->Image1->Picture->Bitmap;
  const int x = 300, y = canvas.Height() - 12;
  place("电源", "1.5 V 干电池", x, y);
  const TColor body = pixel(x - 10, y);
  ASSERT_NE(body, clWhite);

  dialogs.Confirm();
  choose({"文件(&F)", "打印"});
  TCanvas* page = Printer()->Canvas();
  // At the page's width the canvas would run past the page's foot.
  ASSERT_GT(static_cast<long long>(Printer()->PageWidth()) * canvas.Height(),
            static_cast<long long>(Printer()->PageHeight()) * canvas.Width());
  const double scale = static_cast<double>(Printer()->PageHeight()) / canvas.Height();
  ASSERT_LT(scale * canvas.Width(), Printer()->PageWidth() + 1.0);
  EXPECT_EQ(page->Pixel(static_cast<int>((x - 10 + 0.5) * scale), static_cast<int>((y + 0.5) * scale)), body);
  // Right of the canvas the page stays blank.
  EXPECT_EQ(page->Pixel(Printer()->PageWidth() - 2, Printer()->PageHeight() / 2), clWhite);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/mainwindow/parts_box.h"
#include "platform/testing/commands.h"
#include "platform/win/shell.h"

namespace circsim::testing {
namespace {

// 帮助 hands the page beside the program to the browser; without the page
// it says which file is missing.
TEST_F(Session, HelpOpensThePageBesideTheProgramOrSaysItIsMissing) {
  seam::ShellOpened().clear();
  choose({"帮助(&H) ", "帮助 (&H)"});
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_NE(seam::ShellOpened()[0].Pos("index.htm"), 0);
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_TRUE(FileExists(ProgramFolder() + "Electrical Help\\index.htm"));
  EXPECT_NE(ReadFileBytes(ProgramFolder() + "Electrical Help\\index.htm").find("导线样式"), std::string::npos);

  // The program in a folder without its help.
  SetProgramFolder(dir);
  restart();
  const int shown = boxes.Count();  // the part pictures are missing there too
  f->SpeedButton_help->Click();
  EXPECT_EQ(seam::ShellOpened().size(), 1u);
  ASSERT_EQ(boxes.Count(), shown + 1);
  EXPECT_NE(boxes.Last().text.Pos("找不到帮助文件"), 0);
  EXPECT_NE(boxes.Last().text.Pos("index.htm"), 0);
}

// The help page speaks of every command the window offers: each menu and
// each of its items (the component menu down to its groups), each tool
// button with a caption and each group of the parts box.
TEST_F(Session, TheHelpPageNamesEveryMenuToolButtonAndPartsBoxGroup) {
  const std::string page = ReadFileBytes(ProgramFolder() + "Electrical Help\\index.htm");
  // "另存为 ...(&A)" is spoken of as "另存为".
  auto plain = [](const AnsiString& caption) {
    std::string c = caption.str();
    if (const auto amp = c.find("(&"); amp != std::string::npos) c.erase(amp, 4);
    if (const auto dots = c.find("..."); dots != std::string::npos) c.erase(dots, 3);
    while (!c.empty() && c.back() == ' ') c.pop_back();
    while (!c.empty() && c.front() == ' ') c.erase(0, 1);
    return c;
  };
  std::vector<std::string> names;
  TMenuItem* bar = f->MainMenu1->Items;
  for (int k = 0; k < bar->Count; ++k) {
    TMenuItem* menu = bar->Items(k);
    names.push_back(plain(menu->Caption));
    for (int j = 0; j < menu->Count; ++j) names.push_back(plain(menu->Items(j)->Caption));
  }
  for (int k = 0; k < f->ToolBar1->ControlCount; ++k)
    if (auto* b = dynamic_cast<TSpeedButton*>(f->ToolBar1->Controls(k)); b && b->Visible)
      names.push_back(plain(b->Caption));
  for (TSpeedButton* g : f->Form8->group_buttons) names.push_back(plain(g->Caption));
  ASSERT_GT(names.size(), 40u);
  for (const std::string& name : names) EXPECT_NE(page.find(name), std::string::npos) << name;
}

// Every command of the main window does something, but the two the
// laboratory shows without a command: the tool bar's 撤销 and 重做 (the
// experiment keeps no undo steps).
TEST_F(Session, OnlyUndoAndRedoAreCommandsWithoutAHandler) {
  std::vector<std::string> names;
  for (const AnsiString& n : seam::CommandsWithoutHandler(f.get())) names.push_back(n.str());
  EXPECT_EQ(names, (std::vector<std::string>{"SpeedButton_redo", "SpeedButton_undo"}));
}

// Nor do they offer themselves: both stand greyed, before and after a part
// is placed and clicked.
TEST_F(Session, UndoAndRedoStandGreyed) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(f->SpeedButton_undo->Enabled);
    EXPECT_FALSE(f->SpeedButton_redo->Enabled);
    place("电阻", "普通电阻", 400, 300);
    click(400, 300);
  }
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/dialogs/dial_dialogs.h"

namespace circsim::testing {
namespace {

// While the terminal-arrangement picker of a pointer meter is open the
// tick waits; it runs again once the meter is placed.
TEST_F(Session, TheTickWaitsWhileAMetersPickerIsOpen) {
  for (const char* meter : {"普通伏特表", "普通安培表"}) {
    SCOPED_TRACE(meter);
    bool tick_running = true;
    seam::ModalDriver picker([&](TForm& form) {
      auto& p = dynamic_cast<TForm39&>(form);
      tick_running = f->Timer1->Enabled;
      p.SpeedButton1->Click();
    });
    place("仪表", meter, 300, 200);
    EXPECT_EQ(picker.Count(), 1);
    EXPECT_FALSE(tick_running);
    EXPECT_TRUE(f->Timer1->Enabled);
  }
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/mainwindow/box_forms.h"

namespace circsim::testing {
namespace {

// A variable chosen in the annotation dialog goes in where the caret stands.
TEST_F(Session, AnAnnotationTakesTheChosenVariableAtTheCaret) {
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    d.Memo1->Lines->Clear();
    d.Memo1->Lines->Add("时间 =  秒");
    d.Memo1->SelStart = 5;       // between the two blanks
    d.ComboBox1->ItemIndex = 1;  // t
    d.ComboBox1Click(nullptr);
    d.BitBtn2->Click();
  });
  f->SpeedButton_note->Click();
  click(200, 150);
  ASSERT_EQ(dialog.Count(), 1);
  const ZHU_SHI_S& z = w().zhu_shi_s_tab[0];
  ASSERT_EQ(z.in_use, 1);
  EXPECT_EQ(z.lines->Strings(0).str(), "时间 = {t} 秒");
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/variables/curves.h"

namespace circsim::testing {
namespace {

// A placed curve's three buttons carry captions that stand out from the
// buttons: on the default (dark) axes' colour the text is light.
TEST_F(Session, ACurvesButtonsShowTheirCaptions) {
  f->SpeedButton_curve->Click();
  click(300, 200);
  ASSERT_EQ(w().fun_graph_tab[0].in_use, 1);
  TBitmap* frame = w().fun_graph_bmp[0].get();
  ASSERT_NE(frame, nullptr);
  const int W = frame->Width();
  for (const CurveButton& b : {CURVE_RECORD, CURVE_STOP, CURVE_CLEAR}) {
    SCOPED_TRACE(b.left_from_right);
    const TColor brush = frame->Canvas->Pixel(W - b.left_from_right + 2, 15);
    int unlike = 0;
    for (int x = W - b.left_from_right + 2; x < W - b.right_from_right - 1; ++x)
      for (int y = 2; y < 15; ++y) {
        const TColor c = frame->Canvas->Pixel(x, y);
        const int d = std::abs(int(c & 0xFF) - int(brush & 0xFF)) +
                      std::abs(int((c >> 8) & 0xFF) - int((brush >> 8) & 0xFF)) +
                      std::abs(int((c >> 16) & 0xFF) - int((brush >> 16) & 0xFF));
        unlike += d > 300 ? 1 : 0;
      }
    EXPECT_GT(unlike, 10);  // the caption's strokes
  }
}

}  // namespace
}  // namespace circsim::testing

#include <filesystem>
#include <set>
#include <string>

#include "circsim/mainwindow/parts_box.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"

namespace circsim::testing {
namespace {

// Pictures missing beside the program are named in one message after the
// splash; those parts show as their symbols and the rest as pictures.
TEST_F(Session, MissingPartPicturesAreNamedOnceAndThosePartsShowTheirSymbols) {
  namespace fs = std::filesystem;
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();  // all pictures in place
  const AnsiString copy = dir + "缺图 程序\\";
  const fs::path from = NativePath(ProgramFolder()), to = NativePath(copy);
  fs::create_directories(to);
  for (const char* entry : {"obj", "glyphs", "about.bmp", "warning.bmp"})
    fs::copy(from / GbkToUtf8(entry), to / GbkToUtf8(entry), fs::copy_options::recursive);
  fs::remove(to / "obj" / "Slider.obj");
  fs::remove(to / "obj" / "Battery.obj");
  SetProgramFolder(copy);
  restart();
  ASSERT_EQ(boxes.Count(), 1) << shown_texts();
  const std::string text = boxes.Last().text.str();
  EXPECT_NE(text.find("Slider.obj"), std::string::npos);
  EXPECT_NE(text.find("Battery.obj"), std::string::npos);
  EXPECT_EQ(text.find("Dry battery.obj"), std::string::npos);
  EXPECT_NE(text.find("电学符号"), std::string::npos);
  EXPECT_GT(w().obj_bmp[7]->Width(), 0);
}

// The parts box stands at the canvas's right edge as tall as the canvas.
TEST_F(Session, ThePartsBoxIsAsTallAsTheCanvas) {
  ASSERT_TRUE(f->Form8->Visible);
  EXPECT_EQ(f->Form8->Height, f->Image1->Height);
  f->Height = f->Height - 100;
  f->FormResize(f.get());
  EXPECT_EQ(f->Form8->Height, f->Image1->Height);
  EXPECT_EQ(f->Form8->Left, f->Left + f->Width - f->Form8->Width);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The parts box is an outlook bar: one group open at a time under its
// header, each part button with its part's picture and its name as hint.
TEST_F(Session, ThePartsBoxOpensOneGroupAtATimeWithPicturedButtons) {
  TForm8& box = *f->Form8;
  const auto& table = parts_box_buttons();
  ASSERT_EQ(box.group_buttons.size(), 7u);
  EXPECT_EQ(box.ClientWidth, 123);
  auto shown_groups = [&] {
    std::set<std::string> groups;
    for (std::size_t k = 0; k < table.size(); ++k)
      if (box.part_buttons[k]->Visible) groups.insert(table[k].group);
    return groups;
  };
  EXPECT_EQ(shown_groups(), (std::set<std::string>{"电源"}));
  seam::MouseClick(box.group_buttons[2], 5, 5);  // "仪表"
  EXPECT_EQ(AnsiString(box.group_buttons[2]->Caption).str(), "仪表");
  EXPECT_EQ(shown_groups(), (std::set<std::string>{"仪表"}));
  // Its buttons lie below its header, above the next one.
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (std::string(table[k].group) != "仪表") continue;
    EXPECT_GT(box.part_buttons[k]->Top, box.group_buttons[2]->Top);
    EXPECT_LT(box.part_buttons[k]->Top, box.group_buttons[3]->Top);
    EXPECT_EQ(AnsiString(box.part_buttons[k]->Hint).str(), table[k].hint);
  }
  // A click on a shown button chooses its part; the canvas places it.
  std::size_t ammeter = 0;
  while (std::string(table[ammeter].hint) != "安培表(数字式)") ++ammeter;
  seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrOk; });
  seam::MouseClick(box.part_buttons[ammeter], 10, 10);
  EXPECT_TRUE(box.part_buttons[ammeter]->Down);
  EXPECT_EQ(w().tool, T_AMMETER);
  // The pictures: slots 7, 9, 26, 28, 42 and 44 and the others' own; the
  // apparatus and the lead carry their names.
  for (std::size_t k = 0; k < table.size(); ++k) {
    SCOPED_TRACE(table[k].hint);
    TSpeedButton& b = *box.part_buttons[k];
    if (table[k].picture == 0) {
      EXPECT_EQ(AnsiString(b.Caption).str(), table[k].hint);
    } else {
      EXPECT_GT(b.Glyph->Width(), 10);
      EXPECT_TRUE(AnsiString(b.Caption).IsEmpty());
    }
  }
}

}  // namespace
}  // namespace circsim::testing

#include "common/dialogs/bl_form.h"

namespace circsim::testing {
namespace {

// The variable editor from the 程序 menu: Change is ready as soon as a part's
// variables are listed, the edit line lies beneath the grid with the buttons
// at its right, and what the user typed stays in the boxes after 添加.
TEST_F(Session, TheVariableEditorOpensReadyToChangeWithItsEditLineBeneathTheGrid) {
  place("电阻", "普通电阻", 200, 150);
  bool change_ready = false, kept = false;
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    change_ready = e.SpeedButton4->Enabled();
    const TStringGrid& g = *e.StringGrid1;
    EXPECT_EQ(g.Left(), 8);
    EXPECT_EQ(g.Top(), 8);
    EXPECT_EQ(g.Width(), 475);
    for (TControl* c :
         {static_cast<TControl*>(e.Edit1), static_cast<TControl*>(e.Edit2), static_cast<TControl*>(e.Edit3)}) {
      EXPECT_GE(c->Top(), g.Top() + g.Height());
      EXPECT_LE(c->Top() + c->Height(), e.ClientHeight());
    }
    for (TControl* b : {static_cast<TControl*>(e.SpeedButton1), static_cast<TControl*>(e.SpeedButton2),
                        static_cast<TControl*>(e.SpeedButton4), static_cast<TControl*>(e.SpeedButton3)}) {
      EXPECT_GE(b->Left(), g.Left() + g.Width());
      EXPECT_LE(b->Left() + b->Width(), e.ClientWidth());
    }
    EXPECT_EQ(e.Label1->Caption().str(), "名称：");
    EXPECT_EQ(e.Label3->Caption().str(), "初始值：");
    EXPECT_EQ(e.Label6->Caption().str(), "说明：");
    EXPECT_EQ(e.Label1->Font->Color, clNavy);
    e.Edit1->Text = "k";
    e.Edit2->Text = "2";
    e.Edit3->Text = "系数";
    e.SpeedButton1->Click();
    kept = e.Edit1->Text() == "k" && e.Edit2->Text() == "2" && e.Edit3->Text() == "系数";
    EXPECT_EQ(e.StringGrid1->Cells(1, g.RowCount() - 1).get().str(), "k");
    e.SpeedButton3->Click();
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_TRUE(change_ready) << "修改 is enabled when the form shows with a variable besides t";
  EXPECT_TRUE(kept) << "the edit boxes keep what was typed";
  const int k = find_bl_index(w().bl_tab, "k");
  ASSERT_GE(k, 0);
  EXPECT_EQ(w().bl_tab.items[static_cast<std::size_t>(k)].explain.str(), "系数");
  EXPECT_EQ(w().bl_tab.items[static_cast<std::size_t>(k)].kind, 2);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/dialogs/part_dialog_frame.h"

namespace circsim::testing {
namespace {

// A part's 属性 dialog shows its 显示参数 box with the text on the left.
TEST_F(Session, APartsPropertiesShowTheirShowValuesTextLeftOfItsBox) {
  place("电阻", "普通电阻", 200, 150);
  click(200, 150);
  std::string caption;
  TAlignment alignment = taRightJustify;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TPartForm&>(form);
    caption = d.CheckBox1->Caption().str();
    alignment = d.CheckBox1->Alignment;
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(caption, "显示参数");
  EXPECT_EQ(alignment, taLeftJustify);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The relay's 属性 dialog has no pages: its coil fields stand without a tab.
TEST_F(Session, TheRelaysPropertiesOfferNoTab) {
  place("其他", "电磁继电器", 200, 150);
  click(200, 150);
  bool tab_shown = true;
  std::string caption;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TPartForm&>(form);
    caption = d.Caption().str();
    tab_shown = d.PageControl1->Tab(0)->Visible();
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(caption, "电磁继电器");
  EXPECT_FALSE(tab_shown);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/dialogs/curve_dialog.h"

namespace circsim::testing {
namespace {

// A curve's 属性 dialog stands as laid out: each curve's colour and y box in
// its row, lines above the rows and between the settings' columns, and the
// drawing switches with their text left of the box.
TEST_F(Session, TheCurveDialogsRowsLinesAndSwitchesStandAsLaidOut) {
  f->SpeedButton_curve->Click();
  click(300, 200);
  click(300, 250);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  std::vector<int> swatch_tops, y_box_tops, line_tops, column_lines;
  std::vector<TAlignment> switches;
  std::vector<std::pair<std::string, int>> colour_labels;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    for (int j = 0; j < CURVE_PAIRS; ++j) {
      swatch_tops.push_back(d.Curve[j]->Top);
      y_box_tops.push_back(d.YBox[j]->Top);
    }
    for (int k = 0; k < d.ControlCount; ++k)
      if (auto* b = dynamic_cast<TBevel*>(d.Controls(k)); b && b->Shape == bsTopLine && b->Left == 240)
        line_tops.push_back(b->Top);
    for (int k = 0; k < d.GroupBox1->ControlCount; ++k) {
      TControl* c = d.GroupBox1->Controls(k);
      if (auto* b = dynamic_cast<TBevel*>(c); b && b->Shape == bsLeftLine) column_lines.push_back(b->Left);
      if (auto* l = dynamic_cast<TLabel*>(c); l && l->Left == 133)
        colour_labels.emplace_back(l->GetText().str(), l->Top);
    }
    for (TCheckBox* b : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4, d.CheckBox5})
      switches.push_back(b->Alignment);
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(swatch_tops, (std::vector<int>{25, 74, 121, 169, 216}));
  EXPECT_EQ(y_box_tops, (std::vector<int>{24, 72, 120, 168, 216}));
  EXPECT_EQ(line_tops, (std::vector<int>{-1, 47, 95, 143, 191, 238}));
  EXPECT_EQ(column_lines, (std::vector<int>{126, 310}));
  const std::vector<std::pair<std::string, int>> labels = {
      {"纵坐标比例：", 52}, {"坐标背景色：", 80}, {"坐标轴颜色：", 107}, {"标尺文本颜色：", 136}};
  EXPECT_EQ(colour_labels, labels);
  EXPECT_EQ(switches, std::vector<TAlignment>(5, taLeftJustify));
}

// A storage battery pack has one hit box in all eight places, as placed.
TEST_F(Session, AStorageBatteryPackHasItsHitBoxInEveryPlace) {
  place_from_box("蓄电池组", 300, 200);
  ASSERT_EQ(w().fact_two_obj_tab[0].type, 24);
  for (const Pair& e : w().fact_two_obj_tab[0].extent) EXPECT_EQ(e, (Pair{50, 49}));
}

}  // namespace
}  // namespace circsim::testing

#include "common/dialogs/bl_form.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// Esc closes the variable editor as its 关闭 button does, wherever the focus
// stands in it.
TEST_F(Session, EscClosesTheVariableEditor) {
  std::vector<std::string> closed_from;
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    const std::pair<const char*, TControl*> places[] = {{"grid", e.StringGrid1}, {"name", e.Edit1}, {"value", e.Edit2}};
    for (const auto& [where, control] : places) {
      e.ModalResult = mrNone;
      seam::PressKey(control, VK_ESCAPE);
      if (e.ModalResult != mrNone) closed_from.emplace_back(where);
    }
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_EQ(closed_from, (std::vector<std::string>{"grid", "name", "value"}));
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/variables/part_variables.h"

namespace circsim::testing {
namespace {

// The variable editor from the 程序 menu refuses what it cannot take, each
// time with its message, and leaves the table as it was; a change that
// keeps the name and sets the initial value 2.50 stores 2.5 and leaves the
// present value.
TEST_F(Session, TheVariableEditorRefusesBadInputWithItsMessagesAndKeepsTheTable) {
  place("电阻", "普通电阻", 300, 200);
  const int voltage = find_variable(w(), "电阻1.u");
  ASSERT_GT(voltage, 0);
  const int count = w().bl_tab.count;
  struct Case {
    int row;  // the row clicked first, 0 for none
    const char *name, *initial;
    bool change;  // 修改, else 添加
    const char* message;
  };
  const Case cases[] = {
      {0, "", "1", false, "请输入名称"},
      {0, "k", "", false, "输入的值有误,请检查"},
      {0, "k", "二", false, "输入的值有误,请检查"},
      {0, "电阻1,i", "1", false, "已经有此名称的变量,请用另外一个名称"},
      {voltage + 1, "", "1", true, "请输入名称"},
      {voltage + 1, "电阻1.i", "1", true, "此变量名已使用，请更名！"},
      {voltage + 1, "电阻1.u", "abc", true, "请输入一个实数。"},
      {voltage + 1, "电阻1.u", "", true, "请输入一个实数。"},
      {1, "t", "1", true, ""},  // 修改 is greyed on the time
      {voltage + 1, "电阻1.u", "2.50", true, ""},
  };
  const std::string value_before = w().bl_tab.items[static_cast<std::size_t>(voltage)].value.str();
  std::vector<std::string> shown;
  bool change_on_time = true;
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    const int h = e.StringGrid1->DefaultRowHeight;
    for (const Case& c : cases) {
      if (c.row) seam::MouseClick(e.StringGrid1, 20, c.row * h + h / 2);
      if (c.row == 1) change_on_time = e.SpeedButton4->Enabled();
      e.Edit1->Text = c.name;
      e.Edit2->Text = c.initial;
      const int before = boxes.Count();
      (c.change ? e.SpeedButton4 : e.SpeedButton1)->Click();
      shown.push_back(boxes.Count() > before ? boxes.Last().text.str() : "");
    }
    e.SpeedButton3->Click();
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_EQ(editor.Count(), 1);
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(shown[k], cases[k].message) << k << " " << cases[k].name << " " << cases[k].initial;
  EXPECT_FALSE(change_on_time);
  EXPECT_EQ(w().bl_tab.count, count);
  const bl_record& u = w().bl_tab.items[static_cast<std::size_t>(voltage)];
  EXPECT_EQ(u.name.str(), "电阻1.u");
  EXPECT_EQ(u.init_value.str(), "2.5");
  EXPECT_EQ(u.value.str(), value_before);
  EXPECT_EQ(w().bl_tab.items[0].name.str(), "t");
}

}  // namespace
}  // namespace circsim::testing
