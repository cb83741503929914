#pragma once
// Whole picture files for the codecs, on the layer's file helpers (program
// paths mapped onto the file system, atomic writes).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace picture_file {

// The whole file; EFOpenError naming the file when it cannot be read.
std::vector<std::uint8_t> ReadAll(const AnsiString& path);
// Writes through a temporary file renamed over path; the old file survives a
// failure.
void WriteAll(const AnsiString& path, const std::vector<std::uint8_t>& bytes);
// Lower-case extension with its dot (".bmp"), empty when none.
std::string Extension(const AnsiString& path);

}  // namespace picture_file
