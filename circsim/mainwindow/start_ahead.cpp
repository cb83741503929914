#include "circsim/mainwindow/start_ahead.h"

#include "platform/vcl/made_ahead.h"

namespace circsim {

namespace {

MadeAhead<std::unique_ptr<World>>& world_ahead() {
  static MadeAhead<std::unique_ptr<World>> ahead;
  return ahead;
}

}  // namespace

void start_making_ahead() { MakeBesideToolkit(world_ahead()); }

std::unique_ptr<World> world_made_ahead() { return TakeOrMake(world_ahead()); }

bool world_ahead_waiting() { return world_ahead().Waiting(); }

}  // namespace circsim
