#pragma once
// The frames of 输出动画 go to the one picture folder beside the program,
// where the video tool looks for them. While a copy of the program records, it
// holds a lock on picture.lock in the program folder, so that a second copy
// started from the same folder cannot record into the same frames at once.
// The system lets the lock go however the program ends.
#include <string>

namespace reactsim {

class RecordingClaim {
public:
  RecordingClaim() = default;
  ~RecordingClaim() { release(); }
  RecordingClaim(const RecordingClaim&) = delete;
  RecordingClaim& operator=(const RecordingClaim&) = delete;

  // False only when another copy holds the claim. A folder the lock file
  // cannot be made in is not claimed, and the frames' own writing then says
  // what went wrong.
  bool claim(const std::string& program_folder);
  void release();

private:
  int fd_ = -1;
};

}  // namespace reactsim
