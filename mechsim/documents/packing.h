#pragma once
// Packing an experiment into a standalone program (the player stub
// "res\builder.dat" with the experiment appended) and the courseware
// package, which share the sound block: every sound the event programs play,
// taken from the folder of the current document.
//
// Packed program, from its first byte: the stub (L bytes); uint32 D and the
// D bytes of the document; the sound block (uint32 count, then per sound its
// name as a text, uint32 m and the m bytes of the file); 8 int32 compile
// settings; int32 frame-driver mode; uint32 L.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mechsim/ports/compile_settings.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// find_wav_file: the sound file that line k of program j plays: the name
// after "播放声音" or "playsnd" and the character after it, blanks skipped,
// up to the first ')' or blank; empty when the line plays none.
AnsiString find_wav_file(const World& w, int j, int k);
// The distinct names played by the programs, in the order of first use (at
// most 500).
std::vector<AnsiString> collect_sound_names(const World& w);

// The sound block of the programs' sounds, read from the folder of the
// current document. A name that is not a plain file name in that folder, or
// a file that cannot be read, is stored with length 0 and listed in `missing`.
std::string sound_block(const World& w, std::vector<AnsiString>* missing);

// The bytes after the stub.
std::string packed_payload(const World& w, const CompileSettings& settings, std::int32_t frame_driver_mode,
                           std::uint32_t stub_length, std::vector<AnsiString>* missing);

// Writes the packed program `target` from the stub at `stub_path`, through a
// temporary file, and reads it back to check it whole. False with `error`
// set when the stub cannot be read or the program not written.
bool pack_experiment(const World& w, const CompileSettings& settings, std::int32_t frame_driver_mode,
                     const AnsiString& stub_path, const AnsiString& target, std::vector<AnsiString>* missing,
                     AnsiString* error);

// Save_bianyi: the save dialog ("编译程序保存"), then the packed program from
// the program folder's "res\builder.dat"; "编译完成！" only for a whole
// result, the sounds it could not take are named otherwise.
void Save_bianyi(World& w, const CompileSettings& settings);

// What a packed program carries.
struct PackedExperiment {
  std::string document;
  std::vector<std::pair<AnsiString, std::string>> sounds;  // name, bytes
  CompileSettings settings;
  std::int32_t frame_driver_mode = 0;
  std::uint32_t stub_length = 0;
};
// The payload at the end of a packed program's bytes; false when the bytes
// end in no whole payload (the laboratory itself, or a damaged program).
bool read_packed_payload(const std::string& program, PackedExperiment& out);
// The payload of the running program, unpacked into a private folder of its
// own: the document (its path in `document_path`) and its sounds beside it.
bool unpack_own_payload(AnsiString& document_path, PackedExperiment* out = nullptr, bool* carried = nullptr);
// The same for any packed program. The folder is made in the temporary
// folder, or where that cannot be written in the session's runtime folder or
// the home folder; false when the program carries no payload or it could be
// written nowhere. `carried`, where given, tells whether the program ends in
// a whole payload (it is a packed lesson), whether or not it was unpacked.
bool unpack_payload(const AnsiString& program_path, AnsiString& document_path, PackedExperiment* out = nullptr,
                    bool* carried = nullptr);
// Removes the private folder that unpacking made for `document_path`, with
// everything in it, when the player ends. A document outside such a folder
// (not named "packed_..." in one of those folders) is left alone; false
// then, or when something could not be removed.
bool remove_unpacked_folder(const AnsiString& document_path);
// The lesson's name a packed program shows as its caption: its own file
// name without the extension.
AnsiString lesson_name_of(const AnsiString& program_path);

}  // namespace mechsim
