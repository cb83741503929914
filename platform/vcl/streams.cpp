/*
 * Moves bytes to and from files and memory through Read, Write and Seek; the TStream helpers are
 * built on these, so they work alike on both kinds of stream. Read and Write report a short count,
 * which ReadBuffer and WriteBuffer turn into an exception. A file made with fmCreate stays in
 * temp_ until Commit puts it over target_ or Discard removes it. A non-empty temp_ means that is
 * still open; afterwards fd_ is -1.
 */
#include "platform/vcl/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/fileutils_p.h"

// ---- TStream ----

std::int64_t TStream::Size() {
  std::int64_t pos = Seek(0, soCurrent);
  std::int64_t end = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return end;
}

void TStream::ReadBuffer(void* buffer, int count) {
  if (count < 0 || Read(buffer, count) != count) throw EReadError("读取数据流出错");
}

void TStream::WriteBuffer(const void* buffer, int count) {
  if (count < 0 || Write(buffer, count) != count) throw EWriteError("写入数据流出错");
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
  // Zero asks for the whole source; Size puts the position back at 0 for the loop.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  char buf[65536];
  std::int64_t left = count;
  while (left > 0) {
    // 150000 bytes go as 65536, 65536 and 18928. The minimum is taken in 64 bits, so the cast
    // cannot cut a large count.
    int n = static_cast<int>(std::min<std::int64_t>(left, sizeof buf));
    source.ReadBuffer(buf, n);
    WriteBuffer(buf, n);
    left -= n;
  }
  return count;
}

std::string TStream::ReadRest() {
  std::string out;
  char buf[65536];
  for (;;) {
    int n = Read(buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// ---- TFileStream ----

TFileStream::TFileStream(const AnsiString& fileName, unsigned mode)
    : fileName_(fileName), uncaught_(std::uncaught_exceptions()) {
  std::string path = MapPath(fileName);
  // Share bits lie below the mask: fmCreate with fmShareExclusive is 0xFF10 and still gives
  // 0xFF00.
  if ((mode & 0xFF00) == fmCreate) {
    target_ = fileimpl::ResolveTarget(path);
    fd_ = fileimpl::CreateTempBeside(target_, temp_);
    if (fd_ < 0) throw EFCreateError("无法创建文件“" + fileName.str() + "”：" + fileimpl::ErrorText(errno));
    return;
  }
  int flags = O_RDONLY;
  switch (mode & 3) {
    case fmOpenWrite: flags = O_WRONLY; break;
    case fmOpenReadWrite: flags = O_RDWR; break;
    default: break;
  }
  fd_ = fileimpl::OpenExistingFile(path, flags);
  const int err = errno;
  if (fd_ < 0) throw EFOpenError("无法打开文件“" + fileName.str() + "”：" + fileimpl::ErrorText(err));
}

TFileStream::~TFileStream() {
  // The count is compared with the one at construction, not with zero: a stream made while another
  // exception unwinds starts at 1 and still commits, and only a further exception discards it. A
  // failed Commit is swallowed, as a destructor must not throw.
  if (!temp_.empty()) {
    // Unwinding from a failure: keep the old file.
    if (std::uncaught_exceptions() > uncaught_) Discard();
    else try {
        Commit();
      } catch (const Exception&) {}
  }
  if (fd_ >= 0) ::close(fd_);
}

void TFileStream::Commit() {
  if (temp_.empty()) return;
  // The members give up the descriptor and the name before FinishTemp runs, so the destructor
  // neither commits again nor closes the descriptor a second time.
  int fd = fd_;
  fd_ = -1;
  std::string temp = std::move(temp_);
  temp_.clear();
  if (int err = fileimpl::FinishTemp(fd, temp, target_))
    throw EWriteError("无法写入文件“" + fileName_.str() + "”：" + fileimpl::ErrorText(err));
}

void TFileStream::Discard() {
  if (temp_.empty()) return;
  ::close(fd_);
  fd_ = -1;
  unlink(temp_.c_str());
  temp_.clear();
}

int TFileStream::Read(void* buffer, int count) {
  if (fd_ < 0 || count <= 0) return 0;
  char* p = static_cast<char*>(buffer);
  int done = 0;
  while (done < count) {
    // One call may move fewer bytes than asked, so the loop goes on from done; EINTR only means
    // trying again.
    ssize_t n = ::read(fd_, p + done, static_cast<std::size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

int TFileStream::Write(const void* buffer, int count) {
  if (fd_ < 0 || count <= 0) return 0;
  const char* p = static_cast<const char*>(buffer);
  int done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, p + done, static_cast<std::size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (fd_ < 0) return 0;
  int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t r = lseek(fd_, static_cast<off_t>(offset), whence);
  return r < 0 ? Position() : static_cast<std::int64_t>(r);
}

void TFileStream::SetSize(std::int64_t size) {
  if (fd_ < 0 || size < 0 || ftruncate(fd_, static_cast<off_t>(size)) != 0)
    throw EWriteError("无法写入文件“" + fileName_.str() + "”：" + fileimpl::ErrorText(errno));
  // ftruncate leaves the offset alone. Cut to 40 with the position at 100, the next write would
  // leave a gap, so the position goes to 40.
  if (Position() > size) Seek(size, soBeginning);
}

// ---- TMemoryStream ----

int TMemoryStream::Read(void* buffer, int count) {
  if (count <= 0 || pos_ >= Size()) return 0;
  int n = static_cast<int>(std::min<std::int64_t>(count, Size() - pos_));
  std::memcpy(buffer, data_.data() + pos_, static_cast<std::size_t>(n));
  pos_ += n;
  return n;
}

int TMemoryStream::Write(const void* buffer, int count) {
  if (count <= 0) return 0;
  std::int64_t end = pos_ + count;
  // The vector grows with zeros: 4 bytes held, position 10 and 3 written give 13 bytes, of which 4
  // to 9 are zero.
  if (end > Size()) data_.resize(static_cast<std::size_t>(end));
  std::memcpy(data_.data() + pos_, buffer, static_cast<std::size_t>(count));
  pos_ = end;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? pos_ : Size();
  std::int64_t p = base + offset;
  if (p >= 0) pos_ = p;  // beyond the end is allowed; a write there fills with zeros
  return pos_;
}

void TMemoryStream::SetSize(std::int64_t size) {
  data_.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, size)));
  if (pos_ > Size()) pos_ = Size();
}

void TMemoryStream::Clear() {
  data_.clear();
  pos_ = 0;
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName) {
  std::string bytes = ReadFileBytes(fileName);
  data_.assign(bytes.begin(), bytes.end());
  pos_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  // Takes the whole source whatever its position; data_ changes only once the reading is over.
  source.SetPosition(0);
  std::string bytes = source.ReadRest();
  data_.assign(bytes.begin(), bytes.end());
  pos_ = 0;
}

void TMemoryStream::SaveToFile(const AnsiString& fileName) const {
  WriteFileAtomically(fileName, std::string_view(data_.data(), data_.size()));
}

void TMemoryStream::SaveToStream(TStream& dest) const {
  if (!data_.empty()) dest.WriteBuffer(data_.data(), static_cast<int>(data_.size()));
}
