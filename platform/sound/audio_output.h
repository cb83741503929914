#pragma once
// The audio output module: the one place that plays sounds through Qt
// Multimedia, built as a shared library of its own (liblab_audio.so, put
// beside every program) and loaded by platform/win/sound.cpp when a program
// first plays a sound. Qt Multimedia and the sound system's libraries (some
// twenty of them) are thus loaded by the programs that play a sound, when they
// play it, and never at start-up.
//
// The module hands out one table of plain functions; LAB_AUDIO_OUTPUT_VERSION
// changes whenever the table does, and a module of another version is not
// used.
#include <cstddef>

#define LAB_AUDIO_MODULE_FILE "liblab_audio.so"
#define LAB_AUDIO_OUTPUT_ENTRY "lab_audio_output"

constexpr unsigned LAB_AUDIO_OUTPUT_VERSION = 2;

struct LabAudioOutput {
  unsigned version;
  // True when a default audio output exists (and the toolkit's application
  // does, which the output needs).
  bool (*present)();
  // Plays the file (a native path), or the `size` WAV bytes at `wav` when
  // `file` is null; one sound at a time, a new one replacing the last. False
  // when the bytes could not be put where the output reads them.
  bool (*play)(const char* file, const char* wav, std::size_t size, bool loop);
  void (*stop)();
  // Returns once the sound playing has started and ended, failed to load, or
  // after `at_most_ms`.
  void (*wait)(int at_most_ms);
  // True from play until the sound has ended, failed to load or been
  // stopped (a looping sound until stopped).
  bool (*playing)();
};

// The module's one exported function.
extern "C" {
using LabAudioOutputEntry = const LabAudioOutput* (*)();
}
