#pragma once
// The block in which a record carries a file's bytes: "res file", the kind
// text + ".res", the counts n (size div 1024) and m (size mod 1024), n lines
// of 2048 upper-case hexadecimal digits, one line of 2m digits.
#include <cstdint>
#include <vector>
#include "geomsim/model/line_cursor.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

using Bytes = std::vector<std::uint8_t>;

// Appends the block of the bytes.
void pack_media_bytes(const Bytes& bytes, const AnsiString& kind, TStringList* list);
// Appends the block of a file; an unreadable file shows message 421 and
// gives the block of no bytes, so the record stays readable.
void pack_media_file(const AnsiString& path, const AnsiString& kind, TStringList* list);

// Takes the block off the front of the list into bytes. False, with the
// list as it was, when the header is missing or damaged or the counts ask
// for more lines than the list holds. Otherwise exactly the block's lines
// are removed; a digit that is no upper-case hexadecimal digit (or a data
// line too short) shows message 427 once for the block and reads as 0.
bool unpack_media_bytes(TStringList* list, Bytes& bytes);
// The same at a cursor, which moves past the block only on success.
bool unpack_media_bytes(LineCursor& lines, Bytes& bytes);

// The block's line count for a size: 5 + size div 1024.
inline int media_block_lines(std::size_t size) { return 5 + int(size / 1024); }

}  // namespace geomsim
