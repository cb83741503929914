#pragma once
// Finding and loading the audio output module (audio_output.h). It is looked
// for beside the program (the folder of the running executable, whatever
// program folder the program has been given), then in the folder the build
// made it in (for a copy of a program kept elsewhere, such as a packed
// player), then on the library path. A
// module that cannot be loaded, or is of another version, leaves the program
// silent: one line on the standard error says why, once.
#include <string>

struct LabAudioOutput;

// The module, loaded at the first call; null when it cannot be. Null as
// well, without loading anything, while no toolkit application exists: there
// is nothing to play through then.
const LabAudioOutput* AudioOutput();
// The module when an earlier AudioOutput() has loaded it; never loads.
const LabAudioOutput* LoadedAudioOutput();

// Loads the module file at `path` (a bare file name is looked for on the
// library path); null with the reason in `error` when it cannot be used.
const LabAudioOutput* LoadAudioOutput(const std::string& path, std::string& error);
// Where AudioOutput() looks first: the module's file beside the executable.
std::string AudioModuleBesideProgram();

namespace seam {
// While it lives, AudioOutput() loads the module from `path` instead, at its
// first call as usual, and says why on the standard error if it cannot.
class AudioModuleAt {
public:
  explicit AudioModuleAt(std::string path);
  ~AudioModuleAt();
  AudioModuleAt(const AudioModuleAt&) = delete;
  AudioModuleAt& operator=(const AudioModuleAt&) = delete;

  const std::string& Path() const { return path_; }
  // The module loaded (null before the first call, or when it could not be).
  const LabAudioOutput* module = nullptr;
  bool tried = false;

private:
  std::string path_;
  AudioModuleAt* previous_;
};
}  // namespace seam
