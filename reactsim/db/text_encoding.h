#pragma once
// The text of a file as the programs hold it (GBK). Lessons and databases
// are GBK, but a teacher who touched one up in another editor may have saved
// it as UTF-8, often with a byte-order mark in front.
#include <string>
#include <string_view>

namespace reactsim {

// bytes with a leading UTF-8 byte-order mark dropped and, when what is left
// has characters beyond ASCII and is well-formed UTF-8, turned into GBK.
// GBK texts stay as they are: Chinese in GBK is hardly ever well-formed
// UTF-8 beyond a character or two.
std::string gbk_text_of(std::string bytes);

}  // namespace reactsim
