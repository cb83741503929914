#include "platform/win/sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/sound/audio_module.h"
#include "platform/sound/audio_output.h"
#include "platform/testing/sound.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/fileutils_p.h"
#include "platform/vcl/sysutils.h"

namespace {

// A sound held in memory is taken at its RIFF length, up to this size.
constexpr std::uint32_t MAX_MEMORY_WAVE_BYTES = 64u << 20;
// A synchronous sound is waited for its length and this much more at the
// most, and never longer than SYNC_WAIT_CAP_MS in all.
constexpr int SYNC_WAIT_SLACK_MS = 1000;
constexpr int SYNC_WAIT_CAP_MS = 60000;

std::uint32_t le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
}

bool riff_wave_header(const char* p) { return std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0; }

// The bytes of a WAV held in memory: the RIFF header and the length it gives.
std::string memory_wave(const char* p) {
  const std::uint32_t riff = le32(p + 4);
  const std::uint32_t size = riff > MAX_MEMORY_WAVE_BYTES - 8 ? MAX_MEMORY_WAVE_BYTES : riff + 8;
  return std::string(p, size);
}

std::string file_bytes(const AnsiString& name) {
  try {
    return ReadFileBytes(name);
  } catch (const Exception&) { return std::string(); }
}

// How long a WAV plays, from the byte rate of its "fmt " chunk and the size
// of its "data" chunk; 0 when either is missing.
int wave_length_ms(const std::string& wav) {
  std::uint32_t byte_rate = 0;
  std::uint64_t data = 0;
  std::size_t at = 12;
  while (at + 8 <= wav.size()) {
    const std::uint32_t size = le32(wav.data() + at + 4);
    const std::size_t body = at + 8;
    if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && size >= 12 && body + 12 <= wav.size())
      byte_rate = le32(wav.data() + body + 8);
    if (std::memcmp(wav.data() + at, "data", 4) == 0) data = std::min<std::uint64_t>(size, wav.size() - body);
    at = body + size + (size & 1);
  }
  if (byte_rate == 0) return 0;
  return int(std::min<std::uint64_t>(data * 1000 / byte_rate, SYNC_WAIT_CAP_MS));
}

int wait_limit_ms(int length_ms) { return std::min(length_ms + SYNC_WAIT_SLACK_MS, SYNC_WAIT_CAP_MS); }

std::chrono::steady_clock::time_point wait_deadline(int length_ms) {
  return std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_limit_ms(length_ms));
}

// The audio output is a module of its own (platform/sound/), loaded at the
// first sound; until then, and when it cannot be loaded, there is none.
bool audio_output_present() {
  const LabAudioOutput* out = AudioOutput();
  return out && out->present();
}

void device_stop() {
  if (const LabAudioOutput* out = LoadedAudioOutput()) out->stop();
}

// Plays the file, or the WAV bytes when `file` is null; false when the bytes
// could not be put where the output can read them.
bool device_play(const AnsiString* file, const std::string& wav, bool loop) {
  const LabAudioOutput* out = LoadedAudioOutput();
  if (!out) return true;
  if (file) return out->play(MapPath(*file).c_str(), nullptr, 0, loop);
  return out->play(nullptr, wav.data(), wav.size(), loop);
}

// Until the sound has started and ended, it fails to load, or the deadline.
void device_wait(int length_ms) {
  if (const LabAudioOutput* out = LoadedAudioOutput()) out->wait(wait_limit_ms(length_ms));
}

// A sound is playing now (one asked for and still loading counts).
bool sound_playing() {
  if (seam::FakeSoundOutput* fake = seam::FakeSoundOutput::Current()) return fake->Playing();
  if (!audio_output_present()) return false;
  const LabAudioOutput* out = LoadedAudioOutput();
  return out && out->playing();
}

void stop_sound() {
  if (seam::FakeSoundOutput* fake = seam::FakeSoundOutput::Current()) fake->Stop();
  else device_stop();
}

// Plays a checked sound (the file, or the WAV bytes when `file` is null). A
// synchronous sound is waited for; a looping one never is (it loops until
// stopped). Nothing where no audio output exists (a server, CI), and nothing
// is reported then.
void play(const AnsiString* file, std::string wav, unsigned flags) {
  const bool loop = (flags & SND_LOOP) != 0;
  const bool wait = !(flags & SND_ASYNC) && !loop;
  if (seam::FakeSoundOutput* fake = seam::FakeSoundOutput::Current()) {
    if (file) wav = file_bytes(*file);
    const int length = wave_length_ms(wav);
    fake->Play(std::move(wav), loop);
    if (!wait) return;
    const auto deadline = wait_deadline(length);
    while (fake->Playing() && std::chrono::steady_clock::now() < deadline) {}
    return;
  }
  if (!audio_output_present()) return;
  if (wait && file) wav = file_bytes(*file);
  if (!device_play(file, wav, loop) || !wait) return;
  device_wait(wave_length_ms(wav));
}

}  // namespace

bool IsWaveFile(const AnsiString& path) {
  // A pipe or a device named like a sound is no sound, and is not waited on.
  const int fd = fileimpl::OpenExistingFile(MapPath(path), O_RDONLY);
  if (fd < 0) return false;
  char head[12] = {};
  const bool whole = ::read(fd, head, sizeof head) == ssize_t(sizeof head);
  ::close(fd);
  return whole && riff_wave_header(head);
}

bool sndPlaySound(const char* name, unsigned flags) {
  if (seam::SoundRecorder* rec = seam::SoundRecorder::Current())
    rec->Record(name && !(flags & SND_MEMORY) ? AnsiString(name) : AnsiString(), flags);
  if (!name) {
    stop_sound();
    return true;
  }
  // Asked not to cut a sound off: refused while one plays.
  if ((flags & SND_NOSTOP) && sound_playing()) return false;
  if (flags & SND_MEMORY) {
    if (!riff_wave_header(name)) return false;
    play(nullptr, memory_wave(name), flags);
    return true;
  }
  if (!IsWaveFile(name)) return false;
  const AnsiString file(name);
  play(&file, std::string(), flags);
  return true;
}

bool PlaySound(const char* name, void*, unsigned flags) {
  if (flags & SND_PURGE) {
    stop_sound();
    return true;
  }
  return sndPlaySound(name, flags);
}
