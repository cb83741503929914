/*
 * Keeps the requested sounds and imitates their length by counting questions instead of time.
 * Recorders and fake outputs form separate chains, each to be destroyed newest first.
 */
#include "platform/testing/sound.h"

#include <utility>

namespace seam {

namespace {
SoundRecorder* current = nullptr;
FakeSoundOutput* current_output = nullptr;
}  // namespace

SoundRecorder::SoundRecorder() : previous_(current) { current = this; }

SoundRecorder::~SoundRecorder() { current = previous_; }

SoundRecorder* SoundRecorder::Current() { return current; }

FakeSoundOutput::FakeSoundOutput() : previous_(current_output) { current_output = this; }

FakeSoundOutput::~FakeSoundOutput() { current_output = previous_; }

FakeSoundOutput* FakeSoundOutput::Current() { return current_output; }

void FakeSoundOutput::Play(std::string wav, bool loop) {
  played_.push_back({std::move(wav), loop});
  // With 3, Playing() is true three times, then false; changing PlayingPolls later affects only
  // the next Play().
  left_ = PlayingPolls;
  polls_ = 0;
}

bool FakeSoundOutput::Playing() {
  if (left_ <= 0) return false;
  --left_;
  ++polls_;
  return true;
}

void FakeSoundOutput::Stop() {
  left_ = 0;
  ++stops_;
}

}  // namespace seam
