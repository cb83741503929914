#include "platform/testing/sound.h"

namespace seam {

namespace {
SoundRecorder* current = nullptr;
}

SoundRecorder::SoundRecorder() : previous_(current) { current = this; }

SoundRecorder::~SoundRecorder() { current = previous_; }

SoundRecorder* SoundRecorder::Current() { return current; }

}  // namespace seam
