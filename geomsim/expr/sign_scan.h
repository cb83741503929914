#pragma once
// The signs of an infix text and the operands around them: what both forms
// of the conversion to prefix notation scan for, and the plain form's one
// rewrite. Texts are GBK bytes; the two-byte signs start with LEAD.
#include <cstddef>
#include <string>

namespace geomsim::sign_scan {

using U8 = unsigned char;

inline constexpr U8 LEAD = 0xA1;
// Second bytes of the eleven two-byte signs.
inline constexpr U8 NE = 0xD9, EQUIV = 0xD4, APPROX = 0xD6, TO = 0xFA, PLUSMINUS = 0xC0, DOT = 0xA4, TIMES = 0xC1,
                    PERP = 0xCD, PARALLEL = 0xCE, CONG = 0xD5, SIMILAR = 0xD7;

bool is_sign_trail(U8 c);
bool pair_at(const std::string& s, std::size_t i, U8 trail);
// A two-byte sign starting at i.
bool two_byte_sign_at(const std::string& s, std::size_t i);
// A two-byte sign ending at i.
bool two_byte_sign_ending(const std::string& s, std::size_t i);

bool is_opener(char c);
bool is_closer(char c);

// The operand walks: left and right of a product, factorial, sign or relation.
enum class Walk { LeftMul, RightMul, LeftFac, RightSign, LeftRel, RightRel };

bool delimits(Walk w, const std::string& s, std::size_t i);
// Start of the left operand ending before `sign`.
std::size_t left_start(const std::string& s, std::size_t sign, Walk w);
// End (exclusive) of the right operand starting at `from`.
std::size_t right_end(const std::string& s, std::size_t from, Walk w);

struct Sign {
  std::size_t at = std::string::npos;
  std::size_t length = 1;
  const char* name = nullptr;
};

// A "+", "-" or "±" at i that signs its operand (pass 3).
bool is_operand_sign(const std::string& s, std::size_t i);
// The first sign of the pass (1 to 6), or at npos.
Sign find_sign(const std::string& s, int pass);

// One rewrite of the plain form: the first sign of the lowest pass. False
// when no sign is left.
bool rewrite_first_sign(std::string& s);

}  // namespace geomsim::sign_scan
