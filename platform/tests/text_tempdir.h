#pragma once
// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/vcl/ansistring.h"

class TempDir {
public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lab-text-XXXXXX").string();
    char* p = mkdtemp(tmpl.data());
    path_ = p ? std::string(p) + "/" : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Native path of a name inside the folder (ASCII names only).
  std::string native(const std::string& name) const { return path_ + name; }
  AnsiString path(const std::string& name) const { return AnsiString(path_ + name); }
  const std::string& folder() const { return path_; }

private:
  std::string path_;
};

// The raw bytes of a native file ("" when missing).
std::string ReadRaw(const std::string& nativePath);
void WriteRaw(const std::string& nativePath, const std::string& bytes);
