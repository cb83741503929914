// The audio output module (see audio_output.h): sounds through QSoundEffect.
#include "platform/sound/audio_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// The one sound playing; a new sound replaces it, as the system call does. A
// sound from memory plays from a private temporary file, removed when the
// next sound replaces it.
struct Player {
  std::unique_ptr<QSoundEffect> effect;
  std::unique_ptr<QTemporaryFile> held;
};

Player& player() {
  static Player p;
  return p;
}

bool present() {
  if (!QCoreApplication::instance()) return false;
  return !QMediaDevices::defaultAudioOutput().isNull();
}

void stop() {
  if (player().effect) player().effect->stop();
}

bool play(const char* file, const char* wav, std::size_t size, bool loop) {
  Player& p = player();
  if (!p.effect) p.effect = std::make_unique<QSoundEffect>();
  p.effect->stop();
  QString source;
  if (file) {
    source = QString::fromUtf8(file);
    p.held.reset();
  } else {
    auto held = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/sound-XXXXXX.wav");
    if (!held->open() || held->write(wav, qint64(size)) != qint64(size) || !held->flush()) return false;
    source = held->fileName();
    p.held = std::move(held);
  }
  p.effect->setSource(QUrl::fromLocalFile(source));
  p.effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  p.effect->play();
  return true;
}

void wait(int at_most_ms) {
  QSoundEffect* e = player().effect.get();
  if (!e) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(at_most_ms);
  bool started = false;
  while (std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    if (e->status() == QSoundEffect::Error) return;
    if (e->isPlaying()) started = true;
    else if (started) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool playing() {
  const QSoundEffect* e = player().effect.get();
  // A sound still loading has been asked for and will play.
  return e && (e->isPlaying() || e->status() == QSoundEffect::Loading);
}

constexpr LabAudioOutput OUTPUT = {LAB_AUDIO_OUTPUT_VERSION, present, play, stop, wait, playing};

}  // namespace

extern "C" __attribute__((visibility("default"))) const LabAudioOutput* lab_audio_output() { return &OUTPUT; }
