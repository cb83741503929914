#include "platform/win/sound.h"

#include <cstring>
#include <fstream>

#include "platform/testing/sound.h"
#include "platform/vcl/fileutils.h"

bool IsWaveFile(const AnsiString& path) {
  std::ifstream in(MapPath(path), std::ios::binary);
  char head[12] = {};
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

bool sndPlaySound(const char* name, unsigned flags) {
  if (seam::SoundRecorder* rec = seam::SoundRecorder::Current())
    rec->Record(name && !(flags & SND_MEMORY) ? AnsiString(name) : AnsiString(), flags);
  if (!name) return true;  // stop: nothing is playing
  if (flags & SND_MEMORY) {
    const char* p = name;
    return std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0;
  }
  return IsWaveFile(name);
}

bool PlaySound(const char* name, void*, unsigned flags) {
  if (flags & SND_PURGE) return true;
  return sndPlaySound(name, flags);
}
