#pragma once
// Test seam for sounds: while a SoundRecorder lives, every sound request
// (file name, empty for a stop or a sound in memory, and flags) is recorded.
// The request is still checked and answered as usual.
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

}  // namespace seam
