/*
 * Reads and writes whole files byte for byte, in binary mode so that no line ends are translated.
 */
#include "platform/tests/text_tempdir.h"

#include <fstream>
#include <iterator>

std::string ReadRaw(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteRaw(const std::string& nativePath, const std::string& bytes) {
  std::ofstream out(nativePath, std::ios::binary);
  out << bytes;
}
