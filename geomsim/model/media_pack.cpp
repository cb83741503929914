/*
 * Turns a file's bytes into text lines of a record and back. Packing writes four header lines, the
 * full 1024-byte chunks and a remainder line; unpacking checks the counts against the lines left
 * before it decodes anything. The list version of unpacking runs the cursor version and then
 * removes what the cursor passed.
 */
#include "geomsim/model/media_pack.h"

#include "geomsim/model/record_lines.h"
#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

// High half first: byte 0x3F becomes "3F".
AnsiString hex_line(const std::uint8_t* data, std::size_t n) {
  std::string s(n * 2, '0');
  for (std::size_t i = 0; i < n; ++i) {
    s[2 * i] = HEX[data[i] >> 4];
    s[2 * i + 1] = HEX[data[i] & 15];
  }
  return AnsiString(std::move(s));
}

int digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void pack_media_bytes(const Bytes& bytes, const AnsiString& kind, TStringList* list) {
  // 2500 bytes give n = 2 and m = 452, so the block has 7 lines.
  const std::size_t n = bytes.size() / 1024, m = bytes.size() % 1024;
  list->Add("res file");
  list->Add(kind + ".res");
  list->Add(IntToStr(int(n)));
  list->Add(IntToStr(int(m)));
  for (std::size_t k = 0; k < n; ++k) list->Add(hex_line(bytes.data() + k * 1024, 1024));
  // Added even when m is 0, as an empty line, because the reader counts on n + 5 lines.
  list->Add(hex_line(bytes.data() + n * 1024, m));
}

void pack_media_file(const AnsiString& path, const AnsiString& kind, TStringList* list) {
  Bytes bytes;
  try {
    const std::string read = ReadFileBytes(path);
    bytes.assign(read.begin(), read.end());
  } catch (const Exception&) { ShowMessage(Translate(421, "保存资源文件时数据错误.")); }
  pack_media_bytes(bytes, kind, list);
}

bool unpack_media_bytes(TStringList* list, Bytes& bytes) {
  LineCursor lines(*list);
  const bool ok = unpack_media_bytes(lines, bytes);
  // After a failure the position is still 0, so nothing is dropped.
  drop_front_lines(list, lines.position());
  return ok;
}

bool unpack_media_bytes(LineCursor& list, Bytes& bytes) {
  if (list.remaining() < 4) return false;
  int n, m;
  if (!read_int(list.peek(2), n) || !read_int(list.peek(3), m)) return false;
  if (n < 0 || m < 0 || m >= 1024) return false;
  // Widened to 64 bits so that a huge n cannot overflow the sum and pass the check.
  if (std::int64_t(n) + 5 > list.remaining()) return false;
  Bytes out;
  out.reserve(std::size_t(n) * 1024 + std::size_t(m));
  bool bad = false;
  auto decode = [&](const std::string& line, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const int hi = 2 * i < line.size() ? digit(line[2 * i]) : -1;
      const int lo = 2 * i + 1 < line.size() ? digit(line[2 * i + 1]) : -1;
      if (hi < 0 || lo < 0) bad = true;
      out.push_back(std::uint8_t(((hi < 0 ? 0 : hi) << 4) | (lo < 0 ? 0 : lo)));
    }
  };
  for (int k = 0; k < n; ++k) decode(list.peek(4 + k).str(), 1024);
  decode(list.peek(4 + n).str(), std::size_t(m));
  list.skip(n + 5);
  if (bad) ShowMessage(Translate(427, "释放资源文件时数据错误."));
  // The caller's bytes change only here, after the whole block is decoded.
  bytes = std::move(out);
  return true;
}

}  // namespace geomsim
