#pragma once
// The main window as the program makes it, and what the user does to it:
// clicks on the bars and the view, menu commands, a copy of the program's
// folder under a Chinese name.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "molecule/documents/mzd_document.h"
#include "molecule/documents/packing.h"
#include "molecule/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/win/keys.h"

namespace molecule::test {

namespace fs = std::filesystem;

inline std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void put(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A copy of the program's folder under a Chinese name with a blank: the
// examples beside it, and the program folder pointed there while it lives.
struct ProgramCopy {
  fs::path native;  // UTF-8, as on the disk
  AnsiString gbk;   // as the program names it
  explicit ProgramCopy(const char* tag) {
    // The literals are GBK, as the program's texts; the disk's names UTF-8.
    native =
        fs::temp_directory_path() / (GbkToUtf8(AnsiString("mol-化学 软件-") + tag) + "-" + std::to_string(::getpid()));
    fs::remove_all(native);
    fs::create_directories(native / "res");
    gbk = Utf8ToGbk(native.string());
    for (const char* sub : {"3d example", "myres"})
      fs::copy(fs::path(LAB_RES_DIR) / sub, native / "res" / sub, fs::copy_options::recursive);
    SetProgramFolder(gbk);
  }
  ~ProgramCopy() {
    SetProgramFolder("");
    std::error_code ec;
    fs::remove_all(native, ec);
  }
  // A program path beside the program, in GBK.
  AnsiString at(const char* gbk_relative) const { return gbk + "/" + gbk_relative; }
  fs::path on_disk(const char* gbk_relative) const { return fs::path(NativePath(at(gbk_relative))); }
};

// The main window as the program makes it, sized so that clicks land.
inline std::unique_ptr<TForm1> main_window() {
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->View->Align = alNone;
  w->View->SetBounds(0, 0, 400, 300);
  w->fit_view();
  w->context_reported = true;  // a missing GL context is told elsewhere
  return w;
}

inline TMenuItem* menu(TForm1& w, const char* name) {
  auto* item = dynamic_cast<TMenuItem*>(w.FindComponent(name));
  EXPECT_NE(item, nullptr) << name;
  return item;
}

// 另存为, its save dialog answered with `path`.
inline void save_as(TForm1& w, const AnsiString& path) {
  seam::DialogResponder dialogs;
  dialogs.FileName(path);
  seam::ChooseMenuItem(menu(w, "N5"));
}

inline void idle(TForm1& w) {
  bool done = true;
  w.RedrawPending = true;
  w.AppIdle(nullptr, done);
}

// The pixels of a control as the window shows it.
inline std::vector<std::uint32_t> shown_pixels(TForm& form, TControl* c) {
  std::unique_ptr<TBitmap> image(form.GetFormImage());
  const TPoint at = form.ScreenToClient(c->ClientToScreen(TPoint(0, 0)));
  std::vector<std::uint32_t> out;
  for (int y = at.y; y < at.y + c->Height && y < image->Height(); ++y)
    for (int x = at.x; x < at.x + c->Width && x < image->Width(); ++x) out.push_back(image->Row(y)[x] & 0xFFFFFF);
  return out;
}

inline int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

// CH4, then a click in the middle of the view: one methane.
inline void place_methane(TForm1& w) {
  seam::MouseClick(w.SpeedButton2, 5, 5);
  seam::MouseClick(w.View, 200, 150);
}

inline int molecules(const TForm1& w) { return w.world->MoleculeCount; }

// A click where a point of the tables shows in the view.
inline void click_on(TForm1& w, float x, float y, float z) {
  const float p[3] = {x, y, z};
  float eye[3], px, py;
  ViewTransform(w.scene, p, eye);
  EyeToPixel(w.scene, eye, px, py);
  seam::MouseClick(w.View, int(px), int(py));
}

// Picking mode on (选取), then a click on the first hydrogen end of a row.
inline bool pick_hydrogen(TForm1& w, int molecule, int row) {
  if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);
  const Atom& a = w.world->Molecules[molecule].Rows[row];
  for (const BondSlot& s : a.Slots)
    if (s.Kind == KIND_H) {
      click_on(w, s.NeighbourX, s.NeighbourY, s.NeighbourZ);
      return w.AttachArmed;
    }
  return false;
}

// A group from the bars on the first hydrogen end of a row of the first
// molecule.
inline void attach(TForm1& w, int row, TSpeedButton* button) {
  const int rows = w.world->Molecules[0].RowCount;
  ASSERT_TRUE(pick_hydrogen(w, 0, row));
  seam::MouseClick(button, 5, 5);
  ASSERT_GT(w.world->Molecules[0].RowCount, rows);
}

// Methane, then -CH3 on one of its hydrogens: ethane, built as the user
// builds it.
inline void build_ethane(TForm1& w) {
  place_methane(w);
  ASSERT_TRUE(pick_hydrogen(w, 0, 0));
  seam::MouseClick(w.SpeedButton3, 5, 5);
  ASSERT_EQ(w.world->Molecules[0].RowCount, 2);
}

}  // namespace molecule::test
