// An audio output module that plays nothing and notes every call instead, for
// the tests of how the platform finds, loads and drives the module (built
// with the tests only). lab_audio_recording() hands over the notes taken
// since it was last called, one line a call.
#include <string>

#include "platform/sound/audio_output.h"

namespace {

std::string notes;

bool present() {
  notes += "present\n";
  return true;
}

bool play(const char* file, const char* wav, std::size_t size, bool loop) {
  notes += file ? "play file " + std::string(file) : "play " + std::to_string(size) + " bytes " + std::string(wav, 4);
  notes += loop ? " looping\n" : "\n";
  return true;
}

void stop() { notes += "stop\n"; }

void wait(int at_most_ms) { notes += "wait at most " + std::to_string(at_most_ms) + " ms\n"; }

bool playing() {
  notes += "playing?\n";
  return false;
}

constexpr LabAudioOutput OUTPUT = {LAB_AUDIO_OUTPUT_VERSION, present, play, stop, wait, playing};

}  // namespace

extern "C" __attribute__((visibility("default"))) const LabAudioOutput* lab_audio_output() { return &OUTPUT; }

extern "C" __attribute__((visibility("default"))) const char* lab_audio_recording() {
  static std::string taken;
  taken.swap(notes);
  notes.clear();
  return taken.c_str();
}
