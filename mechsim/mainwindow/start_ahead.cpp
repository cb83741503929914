#include "mechsim/mainwindow/start_ahead.h"

#include "mechsim/mainwindow/main_form.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/made_ahead.h"

namespace mechsim {

void start_making_ahead(const AnsiString& folder) {
  // The empty bench's picture, named first so that its load waits for it.
  NameBitmapsAhead({ground_picture_file(folder)});
  MakeBesideToolkit(MadeAheadOf<World>(), [] { ReadBitmapsAhead(); });
}

std::unique_ptr<World> world_made_ahead() { return TakeOrMake(MadeAheadOf<World>()); }

bool world_ahead_waiting() { return MadeAheadOf<World>().Waiting(); }

}  // namespace mechsim
