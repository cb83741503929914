#include "circsim/tests/session_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "platform/vcl/fileutils.h"

namespace circsim::testing {

void Session::SetUp() {
  dir = TempFolder() + "电学 实验-" + AnsiString(static_cast<int>(getpid())) + "\\";
  ASSERT_TRUE(ForceDirectories(dir));
  restart();
}

void Session::restart() {
  f.reset();
  f = std::make_unique<TForm1>(nullptr);
  f->Show();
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
    for (int k = 0; at && k < at->Count && !next; ++k)
      if (at->Items(k)->Caption == AnsiString(c)) next = at->Items(k);
    EXPECT_NE(next, nullptr) << "no menu item " << c;
    at = next;
  }
  return at;
}

void Session::place(const char* group, const char* part, int x, int y) {
  choose({"元件(&O)", group, part});
  click(x, y);
}

std::string Session::shown_texts() const {
  std::string all;
  for (const seam::ShownMessage& m : boxes.Shown()) all += m.text.str() + "\n";
  return all;
}

}  // namespace circsim::testing
