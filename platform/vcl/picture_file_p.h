#pragma once
// Reading and writing whole picture files for the codecs.
#include <cstdint>
#include <string>
#include <vector>

#include "vcl/ansistring.h"

namespace picture_file {

// The program's path (GBK, '\' or '/') as a path of this system.
std::string NativePath(const AnsiString& path);
// The whole file; EFOpenError when it cannot be opened or read.
std::vector<std::uint8_t> ReadAll(const AnsiString& path);
// Writes to a temporary file beside path and renames it over path;
// EFOpenError / EWriteError on failure, path untouched then.
void WriteAll(const AnsiString& path, const std::vector<std::uint8_t>& bytes);
// Lower-case extension with its dot (".bmp"), empty when none.
std::string Extension(const AnsiString& path);

}  // namespace picture_file
