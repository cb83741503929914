#include "mechsim/mainwindow/start_ahead.h"

#include "mechsim/mainwindow/main_form.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/made_ahead.h"

namespace mechsim {

namespace {

MadeAhead<std::unique_ptr<World>>& world_ahead() {
  static MadeAhead<std::unique_ptr<World>> ahead;
  return ahead;
}

}  // namespace

void start_making_ahead(const AnsiString& folder) {
  // The empty bench's picture, named first so that its load waits for it.
  NameBitmapsAhead({ground_picture_file(folder)});
  MakeBesideToolkit(world_ahead(), [] { ReadBitmapsAhead(); });
}

std::unique_ptr<World> world_made_ahead() { return TakeOrMake(world_ahead()); }

bool world_ahead_waiting() { return world_ahead().Waiting(); }

}  // namespace mechsim
