#pragma once
// Test seam for sounds: while a SoundRecorder lives, every sound request
// (file name, empty for a stop or a sound in memory, and flags) is recorded.
// The request is still checked and answered as usual.
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace seam {

struct SoundRequest {
  AnsiString file;
  unsigned flags = 0;
};

class SoundRecorder {
public:
  SoundRecorder();
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  const std::vector<SoundRequest>& Requests() const { return requests_; }
  void Record(const AnsiString& file, unsigned flags) { requests_.push_back({file, flags}); }

  static SoundRecorder* Current();

private:
  std::vector<SoundRequest> requests_;
  SoundRecorder* previous_;
};

// Stands in for the audio output while it lives: every sound that would be
// played is kept (its WAV bytes and whether it loops), and a sound reports
// itself playing for the next `PlayingPolls` questions, so a caller that
// waits for the end can be seen to wait.
class FakeSoundOutput {
public:
  struct Sound {
    std::string wav;
    bool loop = false;
  };
  FakeSoundOutput();
  ~FakeSoundOutput();
  FakeSoundOutput(const FakeSoundOutput&) = delete;
  FakeSoundOutput& operator=(const FakeSoundOutput&) = delete;

  const std::vector<Sound>& Played() const { return played_; }
  // Questions Playing() answered true since the last sound started.
  int Polls() const { return polls_; }
  int Stops() const { return stops_; }
  int PlayingPolls = 3;

  void Play(std::string wav, bool loop);
  bool Playing();
  void Stop();

  static FakeSoundOutput* Current();

private:
  std::vector<Sound> played_;
  int left_ = 0;
  int polls_ = 0;
  int stops_ = 0;
  FakeSoundOutput* previous_;
};

}  // namespace seam
