#pragma once
// Packed viewers: the viewer program (the stub) with a document appended as
// stub, 4-byte document length, document, 4-byte stub length (both lengths
// little-endian). Started, a packed viewer finds its document at its end.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace molecule {

inline constexpr int MSG_PACK_FAILED = 40;  // "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。"
inline constexpr int MSG_PACK_DONE = 41;  // "编译已经完成。"

// The stub's length is the last 4 bytes of a packed viewer.
inline constexpr std::size_t PACKED_TRAILER_SIZE = 4;

std::string pack_viewer(std::string_view stub, std::string_view document);
// Reads `length` bytes at `offset` of a packed file; false past its end.
using PackedPeek = std::function<bool(std::uint64_t offset, std::size_t length, std::string& out)>;
// Where the document of a packed file of `size` bytes lies, from its last
// PACKED_TRAILER_SIZE bytes (`trailer`) and the length `peek` reads after
// the stub; false when the file carries none (its lengths do not add up to
// its size). A started viewer reads no more of itself than this.
bool locate_packed_document(std::string_view trailer, std::uint64_t size, const PackedPeek& peek, std::uint64_t& offset,
                            std::uint64_t& length);
// The document at the end of a packed file held whole, found as above.
bool read_packed_payload(std::string_view file, std::string& document);
// The little-endian 32-bit length at the start of `bytes` (4 bytes or more).
std::uint32_t packed_length(std::string_view bytes);

}  // namespace molecule
