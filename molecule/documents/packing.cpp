#include "molecule/documents/packing.h"

#include <cstdint>

namespace molecule {
namespace {

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

std::uint32_t get32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(s[at + std::size_t(i)])) << (8 * i);
  return v;
}

}  // namespace

std::uint32_t packed_length(std::string_view bytes) { return bytes.size() < 4 ? 0 : get32(bytes, 0); }

std::string pack_viewer(std::string_view stub, std::string_view document) {
  std::string out;
  out.reserve(stub.size() + document.size() + 8);
  out.append(stub);
  put32(out, std::uint32_t(document.size()));
  out.append(document);
  put32(out, std::uint32_t(stub.size()));
  return out;
}

bool read_packed_payload(std::string_view file, std::string& document) {
  if (file.size() < 8) return false;
  const std::uint64_t stub = get32(file, file.size() - 4);
  if (stub + 8 > file.size()) return false;
  const std::uint64_t length = get32(file, std::size_t(stub));
  if (stub + 4 + length + 4 != file.size()) return false;
  document.assign(file.substr(std::size_t(stub) + 4, std::size_t(length)));
  return true;
}

}  // namespace molecule
