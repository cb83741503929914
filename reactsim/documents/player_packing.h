#pragma once
// Packing the experiment into a standalone player: the player program the
// laboratory ships (res/reactplay.tm) with the payload of player_payload.h
// appended, whose archive is the resource archive of the background mode in
// force and whose experiment is the bench's text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "reactsim/model/world.h"

namespace reactsim {

// program folder + "/res/reactplay.tm".
AnsiString player_stub_path(const AnsiString& program_folder);
// program folder + "/res/res001.obj" in background mode 1 (the shaded
// pictures), "/res/res002.obj" in mode 0 (the black-and-white ones).
AnsiString player_archive_path(const AnsiString& program_folder, int background_mode);

// A file of the archive that the laboratory keeps up to date beside it: the
// reagent and equation databases, which the database editors save into the
// program folder while the archive holds them as they shipped.
struct ArchiveUpdate {
  std::string entry;  // its name in the archive, "res/allyp.txt"
  AnsiString path;    // the file beside the program
};
// The two databases of program folder + "/res".
std::vector<ArchiveUpdate> player_database_files(const AnsiString& program_folder);
// The pictures the picture objects of `w` show, each once, under the names
// the player looks for them by (render/user_picture.h): the player finds
// them in its own folder wherever the teacher's files are.
std::vector<ArchiveUpdate> player_picture_files(const World& w);

// Writes the packed player `target`: the stub file, then the archive file
// and `experiment` as the payload. Every step is checked: the stub and the
// archive must be read whole, the payload must read back as the archive and
// the experiment, and the file must be written whole and made executable;
// a target that is the stub or the archive itself is refused. Each of
// `updates` whose file exists and differs from the archive's entry replaces
// that entry in the archive packed (the archive file stays as it is), so the
// player reads the databases the experiment was made with.
// False with `error` naming the file that failed; the target is then not
// written (a file there before stays as it was).
bool pack_player(const AnsiString& stub_path, const AnsiString& archive_path, std::string_view experiment,
                 const AnsiString& target, AnsiString& error, const std::vector<ArchiveUpdate>& updates = {});

}  // namespace reactsim
