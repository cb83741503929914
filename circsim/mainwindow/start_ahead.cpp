/*
 * Starting, taking and asking all go through MadeAheadOf<World>(), so they concern the same
 * waiting World.
 */
#include "circsim/mainwindow/start_ahead.h"

#include "platform/vcl/made_ahead.h"

namespace circsim {

void start_making_ahead() { MakeBesideToolkit(MadeAheadOf<World>()); }

std::unique_ptr<World> world_made_ahead() { return TakeOrMake(MadeAheadOf<World>()); }

bool world_ahead_waiting() { return MadeAheadOf<World>().Waiting(); }

}  // namespace circsim
