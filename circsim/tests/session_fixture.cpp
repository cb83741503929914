/*
 * Drives the main window for the tests through simulated input and handler calls. SetUp makes the
 * folder and hands over to restart, which builds the window, shows it and pumps events until the
 * splash has come and gone, so a test body starts with an active, painted window. The placing and
 * wiring helpers all end in clicks on the canvas, with positions taken from the experiment's own
 * terminals. TearDown drops the window before it removes the folder.
 */
#include "circsim/tests/session_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/about_box.h"
#include "circsim/mainwindow/parts_box.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {

void Session::SetUp() {
  // The process id keeps test processes running side by side out of each other's folder.
  dir = TempFolder() + "电学 实验-" + AnsiString(static_cast<int>(getpid())) + "\\";
  ASSERT_TRUE(ForceDirectories(dir));
  restart();
}

void Session::restart() {
  // The old window is destroyed before the next is built, so two never exist at once.
  f.reset();
  splash = {};
  f = std::make_unique<TForm1>(nullptr);
  {
    // The splash as the user meets it: a click on it does nothing, its
    // two-second timer closes it.
    seam::ModalDriver driver([this](TForm& form) {
      auto* box = dynamic_cast<TForm5*>(&form);
      // The driver is handed whatever modal form opens, so anything but the splash is left alone.
      if (!box) return;
      splash.splash_mode = box->splash;
      splash.borderless = box->BorderStyle == bsNone;
      splash.tick_running = f->Timer1->Enabled;
      splash.over_window = seam::IsOnScreen(f.get());
      splash.timer_armed = box->Timer1->Enabled;
      splash.timer_ms = static_cast<int>(box->Timer1->Interval);
      splash.picture_width = box->Image1->Picture->Bitmap->Width();
      splash.picture_height = box->Image1->Picture->Bitmap->Height();
      seam::MouseClick(box->Image1, 100, 100);
      // Read before the timer's handler is called below; read after it, a close by the timer would
      // pass for one by the click.
      splash.closed_by_click = box->ModalResult != mrNone;
      // Calling the handler directly saves each start the two-second wait.
      if (box->Timer1->Enabled && box->Timer1->OnTimer) box->Timer1->OnTimer(box->Timer1);
      splash.closed_by_timer = box->ModalResult != mrNone;
    });
    f->Show();
    // The splash waits for the window's first paint.
    for (int i = 0; i < 50 && driver.Count() == 0; ++i) seam::ProcessEvents();
    splash.shows = driver.Count();
  }
  seam::ActivateWindow(f.get());
}

void Session::TearDown() {
  f.reset();
  set_command_line("");
  SetProgramFolder("");
  std::error_code ignored;
  std::filesystem::remove_all(NativePath(dir), ignored);
}

TMenuItem* Session::item_of(TMenuItem* root, std::initializer_list<const char*> captions) {
  TMenuItem* at = root;
  for (const char* c : captions) {
    TMenuItem* next = nullptr;
    // Once a caption is missing, `at` is null and the remaining rounds only record failures; the
    // caller then gets null.
    for (int k = 0; at && k < at->Count && !next; ++k)
      if (at->Items(k)->Caption == AnsiString(c)) next = at->Items(k);
    EXPECT_NE(next, nullptr) << "no menu item " << c;
    at = next;
  }
  return at;
}

void Session::place_picture(int x, int y) {
  TBitmap picture(40, 30);
  const AnsiString path = dir + "图片.bmp";
  picture.SaveToFile(path);
  // The answer has to be queued before the click that opens the dialog.
  dialogs.FileName(path);
  f->SpeedButton_picture->Click();
  click(x, y);
}

// For a part that opens a picker when placed, the caller keeps a ModalDriver alive around this
// call.
void Session::place(const char* group, const char* part, int x, int y) {
  choose({"元件(&O)", group, part});
  click(x, y);
}

void Session::wire(int from, int to) {
  Pair a, b;
  ASSERT_TRUE(terminal_point(*f->world, from, a));
  ASSERT_TRUE(terminal_point(*f->world, to, b));
  click(a.x, a.y);
  click(b.x, b.y);
}

void Session::short_with_a_wire(const FACT_TWO_OBJ& part) {
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), part.term_a, a));
  ASSERT_TRUE(terminal_point(w(), part.term_b, b));
  click(a.x, a.y);
  click(a.x, a.y + 60);
  click(b.x, b.y);
  // Counts the whole experiment's wires, so the part must be shorted before any other wire is
  // drawn.
  ASSERT_EQ(wire_count(w()), 1);
  for (int k = 0; k < 3; ++k) f->Timer1->OnTimer(f->Timer1);
}

void Session::place_from_box(const char* hint, int x, int y) {
  const auto& table = parts_box_buttons();
  for (std::size_t k = 0; k < table.size(); ++k)
    if (AnsiString(table[k].hint) == AnsiString(hint)) {
      f->Form8->part_buttons[k]->Click();
      click(x, y);
      return;
    }
  ADD_FAILURE() << "no parts box button " << hint;
}

void Session::drag(int x0, int y0, int x1, int y1, int moves) {
  seam::MousePress(f->Image1, x0, y0);
  // Multiplying before dividing makes the last step land exactly on the end: from 0 to 10 in 4
  // moves gives 2, 5, 7, 10.
  for (int k = 1; k <= moves; ++k)
    seam::MouseMove(f->Image1, x0 + (x1 - x0) * k / moves, y0 + (y1 - y0) * k / moves, ssLeft);
  seam::MouseRelease(f->Image1, x1, y1);
}

std::string Session::labels_beside(TForm& form, const TControl& c) {
  const TRect b = c.BoundsRect;
  std::string left, right;
  for (int i = 0; i < form.ControlCount; ++i) {
    auto* l = dynamic_cast<TLabel*>(form.Controls(i));
    if (!l || !l->Visible) continue;
    const TRect r = l->BoundsRect;
    // Edges that merely touch do not count as level.
    if (r.Bottom <= b.Top || r.Top >= b.Bottom) continue;  // another row
    if (r.Right <= b.Left) left += l->Caption().str();
    if (r.Left >= b.Right) right += l->Caption().str();
  }
  return left + "|" + right;
}

std::string WithoutTheTime(std::string bytes) {
  const std::string mark = "t\r\nTime\r\n";
  const std::size_t at = bytes.find(mark);
  if (at == std::string::npos) return bytes;
  const std::size_t value = at + mark.size();
  // Only the value goes and its line end stays: "t, Time, 12.5" on three lines keeps an empty
  // third line. With no line end after it, everything to the end is erased.
  return bytes.erase(value, bytes.find("\r\n", value) - value);
}

std::string Session::shown_texts() const {
  std::string all;
  for (const seam::ShownMessage& m : boxes.Shown()) all += m.text.str() + "\n";
  return all;
}

}  // namespace circsim::testing
