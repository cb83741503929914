#pragma once
// Byte streams: the abstract TStream, files (TFileStream) and memory
// (TMemoryStream). Positions and sizes are 64-bit; counts are int as the
// programs pass them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

// Open modes. One access mode (or fmCreate) may be or-ed with one share mode;
// the share modes are accepted and ignored (one program, one user).
enum : unsigned {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

class TStream : public TObject {
public:
  // Reads up to count bytes; returns how many were read (0 at the end).
  virtual int Read(void* buffer, int count) = 0;
  // Writes count bytes; returns how many were written.
  virtual int Write(const void* buffer, int count) = 0;
  // Moves the position; returns the new position.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  std::int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t pos) { Seek(pos, soBeginning); }
  virtual std::int64_t Size();
  virtual void SetSize(std::int64_t size) = 0;

  // Exactly count bytes or EReadError "Stream read error" / EWriteError
  // "Stream write error"; nothing is half-done silently.
  void ReadBuffer(void* buffer, int count);
  void WriteBuffer(const void* buffer, int count);
  // Copies count bytes from source's position (0: the whole source from its
  // start); returns the number copied.
  std::int64_t CopyFrom(TStream& source, std::int64_t count);

  // The bytes from the position to the end, as one string.
  std::string ReadRest();
};

// A file on disk. Paths are program paths (GBK, '\\' or '/' separators),
// mapped with MapPath. Failures to open raise EFOpenError (EFCreateError for
// fmCreate) naming the file.
//
// fmCreate writes into a temporary file beside the target; Commit() (or the
// destructor, when no exception is in flight) flushes it to disk and renames
// it over the target, so a failed or interrupted write leaves the old file.
// Call Commit() where a failure must be reported: it raises EWriteError. A
// handler that catches a failure of the writing and still holds the stream
// calls Discard() before letting it go.
class TFileStream : public TStream {
public:
  TFileStream(const AnsiString& fileName, unsigned mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;

  // fmCreate only: finish the file (no-op otherwise, and when done already).
  void Commit();
  // fmCreate only: drop what was written and keep the old file.
  void Discard();

  const AnsiString& FileName() const { return fileName_; }

private:
  AnsiString fileName_;
  std::string target_;  // native path the temporary file replaces
  std::string temp_;    // native path of the temporary file (fmCreate)
  int fd_ = -1;
  int uncaught_ = 0;
};

// A growable block of bytes in memory.
class TMemoryStream : public TStream {
public:
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override { return static_cast<std::int64_t>(data_.size()); }
  void SetSize(std::int64_t size) override;

  void* Memory() { return data_.data(); }
  const void* Memory() const { return data_.data(); }
  const std::vector<char>& Bytes() const { return data_; }
  void Clear();

  // Replace the contents with the file or the rest of a stream; position 0.
  void LoadFromFile(const AnsiString& fileName);
  void LoadFromStream(TStream& source);
  // Write the whole contents (atomically, for files).
  void SaveToFile(const AnsiString& fileName) const;
  void SaveToStream(TStream& dest) const;

private:
  std::vector<char> data_;
  std::int64_t pos_ = 0;
};
