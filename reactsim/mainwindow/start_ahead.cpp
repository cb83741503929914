#include "reactsim/mainwindow/start_ahead.h"

#include <future>

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/fileutils.h"

namespace reactsim {

namespace {

struct ReadAhead {
  std::future<WorldMadeAhead> world;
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
  auto world = std::make_shared<std::promise<WorldMadeAhead>>();
  ahead().world = world->get_future();
  StartBesideToolkit([world, folder = ProgramDirectory()] {
    // In the order the window wants them: the world as it is made (with
    // the databases its first show installs), then the pictures of its tool
    // bar, parts box and bench, named first so that a load waits for them.
    std::vector<AnsiString> pictures = tool_glyph_files();
    for (AnsiString& f : part_glyph_files()) pictures.push_back(std::move(f));
    pictures.push_back(start_picture_file(folder));
    NameBitmapsAhead(pictures);
    try {
      WorldMadeAhead made{std::make_unique<World>(), DatabasesInstalled{folder, {}, {}}};
      made.databases->yp = install_yp_db(*made.world, read_yp_db(folder + "/res/allyp.txt"));
      made.databases->fcs = install_fcs_db(*made.world, read_fcs_db(folder + "/res/allfcs.txt"));
      world->set_value(std::move(made));
    } catch (...) { world->set_exception(std::current_exception()); }
    ReadBitmapsAhead();
  });
}

WorldMadeAhead world_made_ahead() {
  if (std::optional<WorldMadeAhead> made = take(ahead().world); made && made->world) return std::move(*made);
  return WorldMadeAhead{std::make_unique<World>(), std::nullopt};
}

}  // namespace reactsim
