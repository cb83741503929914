/*
 * Copies a C string into a fixed buffer whole or not at all.
 */
#include "common/io/command_line_copy.h"

#include <cstring>

namespace common {

bool copy_command_line(char* buffer, std::size_t size, const char* text) {
  if (!buffer || size == 0) return false;
  buffer[0] = '\0';
  if (!text) return true;
  const std::size_t n = std::strlen(text);
  // The terminator needs a byte too: 8 bytes hold at most 7 characters.
  if (n >= size) return false;
  std::memcpy(buffer, text, n + 1);
  return true;
}

}  // namespace common
