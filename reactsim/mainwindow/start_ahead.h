#pragma once
// What the laboratory reads while its main window is made, read beforehand
// on a thread of its own during the toolkit's start (StartBesideToolkit):
// the world with its two databases, then the pictures of the tool bar, the
// parts box and the start picture. Each is taken once by the window
// that needs it; where nothing was read ahead (the tests, a window made
// again) the window reads as it always did.
#include <memory>
#include <optional>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "reactsim/db/databases.h"
#include "reactsim/model/world.h"

namespace reactsim {

// Called before Application->Initialize.
void start_reading_ahead();

// The world made ahead with the reports of the two databases read from
// `folder` (the program's, without its last '/') and installed into it;
// else a new world, without them (the window reads them at its first show).
// Taken once.
struct DatabasesInstalled {
  AnsiString folder;
  DbReport yp, fcs;
};
struct WorldMadeAhead {
  std::unique_ptr<World> world;  // never null
  std::optional<DatabasesInstalled> databases;
};
WorldMadeAhead world_made_ahead();

// The files the main window reads as it is made and first shown: the tool
// bar's glyphs (main_form_menus.cpp), the part buttons' (main_form_parts.cpp)
// and the start picture.
std::vector<AnsiString> tool_glyph_files();
std::vector<AnsiString> part_glyph_files();
AnsiString start_picture_file(const AnsiString& folder);

}  // namespace reactsim
