#include "platform/win/sound.h"

#include <cstring>
#include <fstream>
#include <memory>

#include "platform/testing/sound.h"
#include "platform/vcl/fileutils.h"

#ifdef PLATFORM_HAS_MULTIMEDIA
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace {

#ifdef PLATFORM_HAS_MULTIMEDIA
// The one sound playing; a new sound replaces it, as the system call does.
std::unique_ptr<QSoundEffect>& current_effect() {
  static std::unique_ptr<QSoundEffect> effect;
  return effect;
}

bool audio_output_present() {
  if (!QCoreApplication::instance()) return false;
  return !QMediaDevices::defaultAudioOutput().isNull();
}

void stop_sound() {
  if (current_effect()) current_effect()->stop();
}

// Plays a checked WAV file; nothing where no audio output exists (a server,
// CI), and nothing is reported then.
void play_file(const AnsiString& name, unsigned flags) {
  if (!audio_output_present()) return;
  auto& effect = current_effect();
  if (!effect) effect = std::make_unique<QSoundEffect>();
  effect->stop();
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(MapPath(name))));
  effect->setLoopCount((flags & SND_LOOP) ? QSoundEffect::Infinite : 1);
  effect->play();
}
#else
void stop_sound() {}
void play_file(const AnsiString&, unsigned) {}
#endif

}  // namespace

bool IsWaveFile(const AnsiString& path) {
  std::ifstream in(MapPath(path), std::ios::binary);
  char head[12] = {};
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

bool sndPlaySound(const char* name, unsigned flags) {
  if (seam::SoundRecorder* rec = seam::SoundRecorder::Current())
    rec->Record(name && !(flags & SND_MEMORY) ? AnsiString(name) : AnsiString(), flags);
  if (!name) {
    stop_sound();
    return true;
  }
  if (flags & SND_MEMORY) {
    // Sounds held in memory are checked but not played.
    const char* p = name;
    return std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0;
  }
  if (!IsWaveFile(name)) return false;
  play_file(AnsiString(name), flags);
  return true;
}

bool PlaySound(const char* name, void*, unsigned flags) {
  if (flags & SND_PURGE) {
    stop_sound();
    return true;
  }
  return sndPlaySound(name, flags);
}
