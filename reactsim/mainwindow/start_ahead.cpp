#include "reactsim/mainwindow/start_ahead.h"

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/made_ahead.h"

namespace reactsim {

namespace {

// The world the thread makes, taken once by the first window.
MadeAhead<WorldMadeAhead>& world_ahead() {
  static MadeAhead<WorldMadeAhead> ahead;
  return ahead;
}

}  // namespace

AnsiString start_picture_file(const AnsiString& folder) { return folder + "/help/index.bmp"; }

void start_reading_ahead() {
  auto world = world_ahead().Expect();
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
  // Nothing started, already taken, or failed there: a new world.
  if (std::optional<WorldMadeAhead> made = world_ahead().Take(); made && made->world) return std::move(*made);
  return WorldMadeAhead{std::make_unique<World>(), std::nullopt};
}

}  // namespace reactsim
