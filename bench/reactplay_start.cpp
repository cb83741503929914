// The player's start-up as the packed program makes it: its main window
// created from the packed file (the payload taken from the program's end,
// the resource archive unpacked into a fresh folder, both databases read,
// the experiment opened), shown and painted, over the shipped archive and a
// full experiment. Goal: under 250 ms in all. Debian's `unzip -qo` of the
// same archive is timed beside it for scale. Runs once and prints the times.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/zip/zip_archive.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactsim/db/databases.h"
#include "reactsim/documents/player_payload.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/palette.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string read_all(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A bench of many vessels and lamps, written as the laboratory writes it.
std::string full_experiment(const std::string& lab) {
  auto w = std::make_unique<reactsim::World>();
  reactsim::load_yp_db(*w, AnsiString(lab + "/res/allyp.txt"));
  reactsim::load_fcs_db(*w, AnsiString(lab + "/res/allfcs.txt"));
  w->picture_folder = AnsiString(lab + "/res");
  reactsim::EditingState e;
  reactsim::CreationServices s;
  s.load_picture = reactsim::load_bmp_file;
  for (int i = 0; i < 40; ++i) {
    reactsim::choose_part(*w, i % 2 ? 302 : 102, i % 2 ? 0 : 200);
    reactsim::mousedown_left_create(*w, e, 60 + (i % 10) * 70, 80 + (i / 10) * 120, s);
  }
  reactsim::TextDocument doc;
  doc.save_file(*w, "", 0);
  return doc.doc_list;
}

}  // namespace

int main() {
  const std::string lab = REACTSIM_PROGRAM_DIR;
  const std::string work = reactplay::player_temp_parent() + "/bench";
  fs::create_directories(work);
  const std::string packed = work + "/player";
  {
    std::ofstream out(packed, std::ios::binary);
    out << reactsim::player_payload_bytes(read_all(lab + "/res/reactplay.tm"), read_all(lab + "/res/res001.obj"),
                                          full_experiment(lab));
  }
  Application->Initialize();
  seam::MessageBoxResponder boxes;
  const Clock::time_point t0 = Clock::now();
  auto* f = new reactplay::TForm1(nullptr, AnsiString(packed));
  f->Show();
  seam::ProcessEvents();
  const double start_ms = ms_since(t0);
  const reactsim::World& w = *f->world;
  const int objects = w.rq_count;
  const bool ok = boxes.Count() == 0 && w.yp_count > 0 && w.fcs_count > 0 && objects == 40;
  const std::string unpacked = NativePath(f->temp_folder);
  bool can_close = false;
  f->FormCloseQuery(nullptr, can_close);
  delete f;

  const std::string other = zip::make_private_folder(work, "unzip-");
  const std::string command = "unzip -qo '" + lab + "/res/res001.obj' -d '" + other + "'";
  const Clock::time_point t1 = Clock::now();
  const int rc = std::system(command.c_str());
  const double unzip_ms = ms_since(t1);

  std::printf(
      "player start-up through its window (payload, unpacking, databases, experiment, first paint): "
      "%.1f ms (goal 250)\n",
      start_ms);
  if (rc == 0)
    std::printf("unzip -qo of the same archive %.1f ms (the start is %.1f times that)\n", unzip_ms,
                start_ms / unzip_ms);
  else std::printf("unzip -qo failed (%d)\n", rc);
  zip::remove_folder(work);
  if (!unpacked.empty() && fs::exists(unpacked)) zip::remove_folder(unpacked);
  if (!ok) std::printf("start-up failed (%d messages, %d objects)\n", boxes.Count(), objects);
  return ok ? 0 : 1;
}
