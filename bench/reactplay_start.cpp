// The player's start-up over the shipped resource archive and a full
// experiment: extracting the payload from the packed program, unpacking the
// archive into a fresh folder and reading both databases. Goal: under 250 ms
// in all, and the unpacking within 2x Debian's `unzip -qo` on the same
// archive. Runs once and prints the times and the ratio.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/vcl/fileutils.h"
#include "platform/zip/zip_archive.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactplay/payload/extract.h"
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
  const std::string folder = zip::make_private_folder(work, "start-");
  const Clock::time_point t0 = Clock::now();
  const reactplay::Extracted got = reactplay::extract_payload(AnsiString(packed), AnsiString(folder));
  const double extract_ms = ms_since(t0);
  const Clock::time_point t1 = Clock::now();
  const zip::UnpackResult r = zip::unpack_file(folder + "/res.obj", folder);
  const double unpack_ms = ms_since(t1);
  auto w = reactplay::make_player_world();
  const Clock::time_point t2 = Clock::now();
  const bool yp = reactsim::load_yp_db(*w, AnsiString(folder + "/res/allyp.txt")).loaded;
  const bool fcs = reactsim::load_fcs_db(*w, AnsiString(folder + "/res/allfcs.txt")).loaded;
  const double db_ms = ms_since(t2);
  const double total = ms_since(t0);

  const std::string other = zip::make_private_folder(work, "unzip-");
  const std::string command = "unzip -qo '" + folder + "/res.obj' -d '" + other + "'";
  const Clock::time_point t3 = Clock::now();
  const int rc = std::system(command.c_str());
  const double unzip_ms = ms_since(t3);

  std::printf("extract_payload %.1f ms, unpacking %.1f ms (%zu files), databases %.1f ms: %.1f ms in all (goal 250)\n",
              extract_ms, unpack_ms, r.files, db_ms, total);
  if (rc == 0)
    std::printf("unzip -qo %.1f ms; ratio unpacking / unzip %.2f (goal 2)\n", unzip_ms, unpack_ms / unzip_ms);
  else std::printf("unzip -qo failed (%d): no ratio\n", rc);
  zip::remove_folder(work);
  const bool ok = got == reactplay::Extracted::done && r.ok && yp && fcs;
  if (!ok) std::printf("start-up failed\n");
  return ok ? 0 : 1;
}
