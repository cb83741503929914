// The largest numbers a document may hold, as the window shows them: a
// colour or a light far beyond what the bars of 环境设置 reach stands at
// the bar's end on its side, and a colour's swatch at its brightest or
// darkest, as the view draws it; a view turned or zoomed further than a
// float can step through turns again by the keys, the mouse and the spins, and zooms
// back by the buttons.
#include <functional>

#include "molecule/dialogs/settings_form.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// The document's lines, numbered from 1 as the file has them.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", at);
    out.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

TEST(MainWindowExtremes, ColoursAndLightsBeyondTheBarsStandAtTheirEnds) {
  ProgramCopy folder("extremes");
  const AnsiString plain = folder.at("plain.mzd"), wild = folder.at("wild.mzd");
  auto w = main_window();
  place_methane(*w);
  save_as(*w, plain);
  const std::vector<std::string> saved = lines_of(bytes_of(folder.on_disk("plain.mzd")));
  ASSERT_GE(saved.size(), 60u);

  // Lines 23-25 the carbon's colour, 41-43 the background, 44-46 the
  // ambient light, 48-50 the light's colour, 52-54 its direction.
  struct Case {
    const char* value;
    int background, ambient, light, direction;  // the bars' positions
    TColor carbon;
  };
  for (const Case& c :
       {Case{"3.4e38", 255, 100, 100, 10, RGB(255, 255, 255)}, Case{"-3.4e38", 0, 0, 0, 0, RGB(0, 0, 0)},
        Case{"1e20", 255, 100, 100, 10, RGB(255, 255, 255)}}) {
    SCOPED_TRACE(c.value);
    std::vector<std::string> lines = saved;
    for (int line : {23, 24, 25, 41, 42, 43, 44, 45, 46, 48, 49, 50, 52, 53, 54})
      lines[std::size_t(line - 1)] = c.value;
    put(folder.on_disk("wild.mzd"), joined(lines));
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(wild);
      seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    }
    ASSERT_EQ(w->DocumentPath.str(), wild.str());
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存
    const std::string as_read = bytes_of(folder.on_disk("wild.mzd"));
    int opened = 0;
    seam::ModalDriver driver([&](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      if (!d) return;
      ++opened;
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(d->ScrollBar[k]->Position, c.background) << k;
        EXPECT_EQ(d->ScrollBar[3 + k]->Position, c.ambient) << k;
        EXPECT_EQ(d->ScrollBar[6 + k]->Position, c.light) << k;
        EXPECT_EQ(d->TrackBar[k]->Position, c.direction) << k;
      }
      EXPECT_EQ(d->Swatch[0]->Colour(), c.carbon);
      seam::MouseClick(d->SpeedButton2, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(menu(*w, "N15"));  // 环境设置
    EXPECT_EQ(opened, 1);
    // Looking changes nothing: the document saves as it was read.
    seam::PressKey(w.get(), 'S', ssCtrl);
    EXPECT_EQ(bytes_of(folder.on_disk("wild.mzd")), as_read);
  }
}

TEST(MainWindowExtremes, AViewTurnedBeyondAFloatsStepsTurnsAgain) {
  ProgramCopy folder("turned");
  const AnsiString wild = folder.at("turned.mzd");
  auto w = main_window();
  place_methane(*w);
  save_as(*w, wild);
  std::vector<std::string> lines = lines_of(bytes_of(folder.on_disk("turned.mzd")));
  ASSERT_GE(lines.size(), 13u);
  // Lines 5-7 the view's turn about x, y and z, 11-13 where a spin began.
  for (int line : {5, 6, 7, 11, 12, 13}) lines[std::size_t(line - 1)] = line % 2 ? "-3e38" : "3e38";
  // The turn the document holds after each of the user's steps.
  auto turn = [&] {
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存
    const std::vector<std::string> now = lines_of(bytes_of(folder.on_disk("turned.mzd")));
    return now[4] + " " + now[5] + " " + now[6];
  };
  auto spin = [&](const char* button) {
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent(button)), 5, 5);
    for (int i = 0; i < 3; ++i) w->Timer1->OnTimer(w->Timer1);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  for (const Step& step :
       {Step{"Left", [&] { seam::PressKey(w.get(), VK_LEFT); }}, Step{"Up", [&] { seam::PressKey(w.get(), VK_UP); }},
        Step{"drag",
             [&] {
               seam::MousePress(w->View, 5, 5);
               seam::MouseMove(w->View, 55, 5, ssLeft);
               seam::MouseRelease(w->View, 55, 5);
             }},
        Step{"绕Y", [&] { spin("SpeedButton18"); }}, Step{"绕X", [&] { spin("SpeedButton16"); }},
        Step{"绕Z", [&] { spin("SpeedButton19"); }}}) {
    SCOPED_TRACE(step.what);
    put(folder.on_disk("turned.mzd"), joined(lines));
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(wild);
      seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    }
    ASSERT_EQ(w->DocumentPath.str(), wild.str());
    const std::string before = turn();
    step.act();
    EXPECT_NE(turn(), before);
  }
}

TEST(MainWindowExtremes, AViewZoomedBeyondAFloatsStepsZoomsBack) {
  ProgramCopy folder("zoomed");
  const AnsiString wild = folder.at("zoomed.mzd");
  auto w = main_window();
  place_methane(*w);
  save_as(*w, wild);
  const std::vector<std::string> saved = lines_of(bytes_of(folder.on_disk("zoomed.mzd")));
  ASSERT_GE(saved.size(), 10u);
  struct Case {
    const char* scale;  // lines 8-10
    TControl* button;
    float after;  // the end of the buttons' range the zoom lay beyond
  };
  for (const Case& c : {Case{"3e38", w->SpeedButton15, 5.0f}, Case{"-3e38", w->SpeedButton10, 0.1f}}) {
    SCOPED_TRACE(c.scale);
    std::vector<std::string> lines = saved;
    for (int line : {8, 9, 10}) lines[std::size_t(line - 1)] = c.scale;
    put(folder.on_disk("zoomed.mzd"), joined(lines));
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(wild);
      seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    }
    ASSERT_EQ(w->DocumentPath.str(), wild.str());
    ASSERT_TRUE(c.button->Enabled);
    seam::MouseClick(c.button, 5, 5);
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存
    const std::vector<std::string> now = lines_of(bytes_of(folder.on_disk("zoomed.mzd")));
    for (int line : {8, 9, 10}) EXPECT_EQ(float(std::stod(now[std::size_t(line - 1)])), c.after) << line;
  }
}

}  // namespace
}  // namespace molecule::test
