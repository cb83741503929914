/*
 * Joins a viewer program and a document into one file and finds the document again from the file's
 * end. The last 4 bytes give the stub's length, which leads to the document's length, and the file
 * counts as packed only if all parts add up to its size. read_packed_payload runs the same search
 * over bytes in memory.
 */
#include "molecule/documents/packing.h"

#include <cstdint>

namespace molecule {
namespace {

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

std::uint32_t get32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  // Without the unsigned cast a byte of 0x80 or more could be sign-extended and spoil the higher
  // bits.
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

bool locate_packed_document(std::string_view trailer, std::uint64_t size, const PackedPeek& peek, std::uint64_t& offset,
                            std::uint64_t& length) {
  if (trailer.size() < PACKED_TRAILER_SIZE) return false;
  const std::uint64_t stub = packed_length(trailer);
  if (stub + 8 > size) return false;
  std::string head;
  if (!peek(stub, 4, head) || head.size() < 4) return false;
  const std::uint64_t document = packed_length(head);
  // For a stub of 1000 and a document of 50 the size must be 1058, and the document starts at
  // 1004. The sums are 64-bit, so two 32-bit lengths cannot wrap.
  if (stub + 4 + document + 4 != size) return false;
  offset = stub + 4;
  length = document;
  return true;
}

bool read_packed_payload(std::string_view file, std::string& document) {
  if (file.size() < PACKED_TRAILER_SIZE) return false;
  const PackedPeek peek = [file](std::uint64_t at, std::size_t n, std::string& out) {
    // Subtracting after the first test avoids `at + n`, which could overflow.
    if (at > file.size() || n > file.size() - at) return false;
    out.assign(file.substr(std::size_t(at), n));
    return true;
  };
  std::uint64_t offset = 0, length = 0;
  if (!locate_packed_document(file.substr(file.size() - PACKED_TRAILER_SIZE), file.size(), peek, offset, length))
    return false;
  document.assign(file.substr(std::size_t(offset), std::size_t(length)));
  return true;
}

}  // namespace molecule
