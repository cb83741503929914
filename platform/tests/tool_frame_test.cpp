// A tool window asks an X window manager for a tool bar's frame (title and
// close box), a plain form for none. The tests run offscreen, where there is
// no window manager to ask: the case starts this program again on the virtual
// display the tests run beside, and reads what the windows asked for there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "platform/tests/on_display.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/tool_frame.h"

namespace {

QWidget* WindowTitled(const char* title) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == QString::fromLatin1(title)) return top;
  return nullptr;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
  return s;
}

// Run on the X display only, by the case below.
TEST(ToolFrameOnDisplay, ReportsTheTypesEachWindowAskedFor) {
  if (!std::getenv("LAB_TOOL_FRAME_CHILD")) GTEST_SKIP() << "started by ToolFrame.*";
  EnsureApplication();
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->Caption = "main window";
  main->Show();
  auto* board = new TForm(Application);
  board->Caption = "board";
  board->ClientWidth = 120;
  board->BorderStyle = bsToolWindow;
  board->FormStyle = fsStayOnTop;
  board->Show();
  auto* dialog = new TForm(Application);
  dialog->Caption = "dialog";
  dialog->BorderStyle = bsDialog;
  dialog->Show();
  for (const char* title : {"board", "dialog", "main window"})
    std::printf("asked %s: %s\n", title, Joined(AskedWindowTypes(WindowTitled(title))).c_str());
  // Shown again after being hidden, the board asks again.
  board->Hide();
  board->Show();
  std::printf("asked again: %s\n", Joined(AskedWindowTypes(WindowTitled("board"))).c_str());
  std::fflush(stdout);
  delete board;
  delete dialog;
  delete main;
}

std::string LineOf(const std::string& out, const std::string& head) {
  const std::size_t at = out.find(head);
  if (at == std::string::npos) return "(none)";
  return out.substr(at + head.size(), out.find('\n', at) - at - head.size());
}

TEST(ToolFrame, AToolWindowAsksForAToolBarsFrameOtherFormsForNone) {
  if (!DisplayBesideTests()) GTEST_SKIP() << "no X display beside the tests";
  const std::string out = RunOnDisplay("LAB_TOOL_FRAME_CHILD=1", "ToolFrameOnDisplay.*");
  EXPECT_EQ(LineOf(out, "asked board: "), "_NET_WM_WINDOW_TYPE_TOOLBAR _NET_WM_WINDOW_TYPE_UTILITY") << out;
  EXPECT_EQ(LineOf(out, "asked again: "), "_NET_WM_WINDOW_TYPE_TOOLBAR _NET_WM_WINDOW_TYPE_UTILITY") << out;
  EXPECT_EQ(LineOf(out, "asked dialog: ").find("TOOLBAR"), std::string::npos) << out;
  EXPECT_EQ(LineOf(out, "asked main window: ").find("TOOLBAR"), std::string::npos) << out;
}

}  // namespace
