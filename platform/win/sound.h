#pragma once
// Sounds. A sound is checked (the file must exist and be a RIFF WAVE file;
// with SND_MEMORY, the bytes given must start with a RIFF WAVE header) and
// played through the audio output module (platform/sound/, Qt Multimedia,
// loaded at the first sound played), one at a time. Without SND_ASYNC the call
// returns when the sound has ended (bounded by the sound's length; a looping
// sound is never waited for). Where no audio output exists the check is all
// that happens, at once, and nothing is reported; where the module cannot be
// loaded (the build has no Qt Multimedia, the file is missing) the same, after
// one line on the standard error.
#include "platform/vcl/ansistring.h"

enum : unsigned {
  SND_SYNC = 0x0000,
  SND_ASYNC = 0x0001,
  SND_NODEFAULT = 0x0002,
  SND_MEMORY = 0x0004,
  SND_LOOP = 0x0008,
  SND_NOSTOP = 0x0010,
  SND_PURGE = 0x0040,
  SND_FILENAME = 0x00020000,
};

// Plays a WAV file (or stops the sound playing when name is null); true when
// the sound was accepted. With SND_NOSTOP a sound is refused (false) while
// another plays, instead of cutting it off.
bool sndPlaySound(const char* name, unsigned flags);
bool PlaySound(const char* name, void* module, unsigned flags);
// True when the file exists and starts with a RIFF WAVE header.
bool IsWaveFile(const AnsiString& path);
