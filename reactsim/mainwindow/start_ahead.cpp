#include "reactsim/mainwindow/start_ahead.h"

#include <future>

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/fileutils.h"

namespace reactsim {

namespace {

struct ReadAhead {
  std::future<std::unique_ptr<World>> world;
  AnsiString folder;
  const World* installed_into = nullptr;
  DatabasesInstalled reports;
};

ReadAhead& ahead() {
  static ReadAhead a;
  return a;
}

// A value the thread gave, or nothing when it gave none (it failed, or
// nothing was started); never waits for a second taker.
template <class T>
std::optional<T> take(std::future<T>& f) {
  if (!f.valid()) return std::nullopt;
  try {
    return f.get();
  } catch (...) { return std::nullopt; }
}

}  // namespace

AnsiString start_picture_file(const AnsiString& folder) { return folder + "/help/index.bmp"; }

void start_reading_ahead() {
  ReadAhead& a = ahead();
  auto world = std::make_shared<std::promise<std::unique_ptr<World>>>();
  a.world = world->get_future();
  a.folder = ProgramDirectory();
  StartBesideToolkit([&a, world, folder = a.folder] {
    // In the order the window wants them: the world as it is made (with
    // the databases its first show installs), then the pictures of its tool
    // bar, parts box and bench, named first so that a load waits for them.
    std::vector<AnsiString> pictures = tool_glyph_files();
    for (AnsiString& f : part_glyph_files()) pictures.push_back(std::move(f));
    pictures.push_back(start_picture_file(folder));
    NameBitmapsAhead(pictures);
    try {
      auto made = std::make_unique<World>();
      a.reports.yp = install_yp_db(*made, read_yp_db(folder + "/res/allyp.txt"));
      a.reports.fcs = install_fcs_db(*made, read_fcs_db(folder + "/res/allfcs.txt"));
      a.installed_into = made.get();
      world->set_value(std::move(made));
    } catch (...) {
      a.installed_into = nullptr;
      world->set_exception(std::current_exception());
    }
    ReadBitmapsAhead();
  });
}

std::unique_ptr<World> world_made_ahead() {
  if (std::optional<std::unique_ptr<World>> w = take(ahead().world); w && *w) return std::move(*w);
  return std::make_unique<World>();
}

// Read only after the world was taken: the promise orders the writes above
// before the taker's reads.
std::optional<DatabasesInstalled> databases_installed_ahead(const World& w, const AnsiString& folder) {
  ReadAhead& a = ahead();
  if (!a.installed_into || a.installed_into != &w || folder != a.folder) return std::nullopt;
  a.installed_into = nullptr;
  return a.reports;
}

}  // namespace reactsim
