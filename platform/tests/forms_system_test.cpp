// Printer into a PDF file, clipboard, sound checks, shell open, the
// application's message hook and the font dialog seam.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printer.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
#include "platform/win/sound.h"

namespace fs = std::filesystem;

namespace {

fs::path TempDir(const char* name) {
  fs::path d = fs::temp_directory_path() / ("forms_system_" + std::to_string(::getpid()) + "_" + name);
  fs::create_directories(d);
  return d;
}

void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Printer, PagesGoIntoAPdfFile) {
  const fs::path pdf = TempDir("print") / "page.pdf";
  TPrinter* p = Printer();
  p->SetOutputFile(pdf.string());
  p->Title = "实验";
  EXPECT_FALSE(p->Printing());
  p->BeginDoc();
  EXPECT_TRUE(p->Printing());
  ASSERT_GT(p->PageWidth(), 1000);  // A4 at the printer's resolution
  EXPECT_GT(p->PageHeight(), p->PageWidth());
  EXPECT_EQ(p->Canvas()->Pixel(10, 10), clWhite);
  p->Canvas()->Rectangle(100, 100, 400, 300);
  p->NewPage();
  EXPECT_EQ(p->PageNumber(), 2);
  EXPECT_EQ(p->Canvas()->Pixel(100, 100), clWhite);  // a blank new page
  p->Canvas()->TextOut(100, 100, "第二页");
  p->EndDoc();
  EXPECT_FALSE(p->Printing());
  EXPECT_THROW(p->NewPage(), Exception);
  const std::string bytes = ReadFile(pdf);
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  p->SetOutputFile("");
  fs::remove_all(pdf.parent_path());
}

// Pages of a PDF file, as a viewer counts them.
int PdfPages(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

// Copies chosen in the print dialog reach a PDF file as whole documents one
// after the other, and the next print keeps the choice until the dialog
// changes it.
TEST(Printer, CopiesChosenInThePrintDialogAreAllInThePdfFile) {
  const fs::path dir = TempDir("copies");
  TPrinter* p = Printer();
  auto print = [&](const fs::path& pdf, int pages) {
    p->SetOutputFile(pdf.string());
    p->BeginDoc();
    for (int page = 1; page < pages; ++page) p->NewPage();
    p->EndDoc();
    return PdfPages(ReadFile(pdf));
  };
  {
    seam::DialogResponder answers;
    answers.Copies(3);
    TPrintDialog dialog(nullptr);
    ASSERT_TRUE(dialog.Execute());
  }
  EXPECT_EQ(p->Copies(), 3);
  EXPECT_EQ(print(dir / "one.pdf", 1), 3);
  EXPECT_EQ(print(dir / "two.pdf", 2), 6);  // the same printer, the same choice
  {
    seam::DialogResponder answers;
    answers.Confirm();
    TPrintDialog dialog(nullptr);
    ASSERT_TRUE(dialog.Execute());  // confirmed with the dialog's one copy
  }
  EXPECT_EQ(print(dir / "single.pdf", 2), 2);
  p->SetOutputFile("");
  fs::remove_all(dir);
}

// A print to a file that cannot be written fails as a save does: the
// printer throws naming the file, no part of a file is left, and the next
// print goes on as usual.
TEST(Printer, APrintThatCannotBeWrittenSaysSoAndLeavesNothing) {
  const fs::path dir = TempDir("print-fails");
  const fs::path gone = dir / "gone" / "page.pdf";  // its folder is not there
  const fs::path spools = fs::path(WindowsFolder().str()) / "temp";
  // This program's own files printed to first (other test programs print beside it).
  const std::string mine = "print-" + std::to_string(getpid()) + "-";
  auto spooled = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(spools)) n += e.path().filename().string().rfind(mine, 0) == 0;
    return n;
  };
  TPrinter* p = Printer();
  p->SetOutputFile(gone.string());
  p->BeginDoc();
  p->Canvas()->Rectangle(100, 100, 400, 300);
  try {
    p->EndDoc();
    ADD_FAILURE() << "a print into a missing folder reported success";
  } catch (const Exception& e) { EXPECT_NE(e.Message().find(gone.string()), std::string::npos) << e.Message(); }
  EXPECT_FALSE(p->Printing());
  EXPECT_FALSE(fs::exists(gone.parent_path()));
  EXPECT_EQ(spooled(), 0);
  EXPECT_EQ(p->OutputFile().str(), gone.string());

  const fs::path fine = dir / "page.pdf";
  WriteFile(fine, "an earlier print");
  p->SetOutputFile(fine.string());
  p->BeginDoc();
  p->EndDoc();
  const std::string bytes = ReadFile(fine);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.rfind("%%EOF"), std::string::npos);
  EXPECT_EQ(spooled(), 0);
  p->SetOutputFile("");
  fs::remove_all(dir);
}

TEST(Clipboard, TextAndPicturesRoundTrip) {
  Clipboard()->AsText = "速度 v=3";
  EXPECT_EQ(Clipboard()->AsText(), "速度 v=3");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  TBitmap pic(4, 3);
  pic.Canvas->Brush->Color = clBlue;
  pic.Canvas->FillRect(Rect(0, 0, 4, 3));
  pic.Canvas->Pixels[1][2] = clRed;
  Clipboard()->Assign(&pic);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  TBitmap back;
  ASSERT_TRUE(Clipboard()->GetBitmap(&back));
  EXPECT_EQ(back.Width(), 4);
  EXPECT_EQ(back.Height(), 3);
  EXPECT_EQ(back.Canvas->Pixel(1, 2), clRed);
  EXPECT_EQ(back.Canvas->Pixel(0, 0), clBlue);
  Clipboard()->Clear();
  TBitmap untouched(2, 2);
  EXPECT_FALSE(Clipboard()->GetBitmap(&untouched));
  EXPECT_EQ(untouched.Width(), 2);
}

TEST(Sound, OnlyRiffWaveFilesAreAccepted) {
  const fs::path d = TempDir("sound");
  WriteFile(d / "bell.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  WriteFile(d / "fake.wav", "this is not a sound");
  WriteFile(d / "short.wav", "RIFF");
  struct {
    const char* file;
    bool ok;
  } cases[] = {{"bell.wav", true}, {"fake.wav", false}, {"short.wav", false}, {"missing.wav", false}};
  for (auto& c : cases) {
    const std::string path = (d / c.file).string();
    EXPECT_EQ(sndPlaySound(path.c_str(), SND_ASYNC), c.ok) << c.file;
    EXPECT_EQ(PlaySound(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC), c.ok) << c.file;
  }
  EXPECT_TRUE(sndPlaySound(nullptr, 0));  // stop
  fs::remove_all(d);
}

TEST(Shell, OpensOnlyUrlsOfKnownSchemesAndExistingFiles) {
  const fs::path d = TempDir("shell");
  WriteFile(d / "Manual.doc", "x");
  auto& opened = seam::ShellOpened();
  const std::size_t before = opened.size();
  const std::string doc = (d / "Manual.doc").string();
  const std::string missing = (d / "phyhelp.chm").string();
  struct {
    const char* verb;
    std::string file;
    bool ok;
  } cases[] = {{"open", "https://127.0.0.1/help.html", true},
               {"open", "mailto:teacher@example.org", true},
               {"open", doc, true},
               {"Open", doc, true},
               {"open", missing, false},
               {"open", "ftp://127.0.0.1/x", false},
               {"open", "file:///etc/passwd", false},
               {"print", doc, false},
               {"open", "OSK.exe", true},  // the platform's own keyboard, no program run
               {"open", "", false}};
  int ok = 0;
  for (auto& c : cases) {
    const std::intptr_t r = ShellExecute(nullptr, c.verb, c.file.c_str(), nullptr, nullptr, SW_SHOW);
    EXPECT_EQ(r > 32, c.ok) << c.verb << " " << c.file;
    ok += r > 32;
  }
  ASSERT_EQ(opened.size(), before + static_cast<std::size_t>(ok));
  EXPECT_EQ(opened[before], "https://127.0.0.1/help.html");
  EXPECT_EQ(opened[before + 2].Pos("file://"), 1);
  EXPECT_EQ(opened.back(), "osk.exe");
  fs::remove_all(d);
}

// The on-screen keyboard goes beside the window it types into, never over it:
// right of it, else left, else below or above, always on the screen.
TEST(Shell, TheOnScreenKeyboardIsPlacedBesideTheWindow) {
  const TRect screen{0, 0, 1280, 1024};
  const struct {
    TRect window;
    TPoint at;
  } cases[] = {
      {{400, 300, 700, 600}, {708, 300}},    // room on the right
      {{900, 300, 1200, 600}, {492, 300}},   // only on the left
      {{100, 100, 1200, 500}, {100, 508}},   // neither side: below
      {{100, 600, 1200, 1000}, {100, 432}},  // nor below: above
      {{400, 900, 700, 1100}, {708, 864}},   // kept on the screen
  };
  for (const auto& c : cases) {
    const TPoint at = OnScreenKeyboardPlaceBeside(c.window, screen, 400, 160);
    EXPECT_EQ(at.x, c.at.x) << c.window.Left << "," << c.window.Top;
    EXPECT_EQ(at.y, c.at.y) << c.window.Left << "," << c.window.Top;
  }
  // Shown beside a window: its frame keeps clear of the window.
  auto& opened = seam::ShellOpened();
  const std::size_t before = opened.size();
  const TRect window{100, 100, 400, 400};
  ShowOnScreenKeyboardBeside(window);
  EXPECT_EQ(opened.size(), before + 1);
  const TRect k = seam::OnScreenKeyboardFrame();
  EXPECT_GT(k.Width(), 0);
  const bool overlaps =
      k.Left < window.Right && k.Right > window.Left && k.Top < window.Bottom && k.Bottom > window.Top;
  EXPECT_FALSE(overlaps) << k.Left << "," << k.Top << " " << k.Right << "," << k.Bottom;
}

TEST(ApplicationMessages, KeyDownReachesTheHookBeforeTheControl) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->Parent = &form;
  std::vector<unsigned> keys;
  int edit_keys = 0;
  edit->OnKeyDown = [&](TObject*, unsigned short&, TShiftState) { ++edit_keys; };
  Application->OnMessage = [&](TMsg& msg, bool& handled) {
    if (msg.message == WM_KEYDOWN) keys.push_back(msg.wParam);
    handled = msg.message == WM_KEYDOWN && msg.wParam == VK_F2;
  };
  seam::PressKey(edit, VK_ESCAPE);
  seam::PressKey(edit, VK_F2);
  Application->OnMessage = nullptr;
  EXPECT_EQ(keys, (std::vector<unsigned>{VK_ESCAPE, VK_F2}));
  EXPECT_EQ(edit_keys, 1);  // the handled key went no further
}

TEST(CommonDialogs, FontDialogTakesTheQueuedFont) {
  seam::DialogResponder r;
  TFont chosen;
  chosen.Name = "宋体";
  chosen.Height = -16;
  chosen.Style << fsBold;
  r.Font(chosen).Cancel();
  TFontDialog dlg(nullptr);
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.Font->Name, "宋体");
  EXPECT_EQ(dlg.Font->Height, -16);
  EXPECT_TRUE(dlg.Font->Style.Contains(fsBold));
  dlg.Font->Height = -12;
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(dlg.Font->Height, -12);
}

}  // namespace
