#pragma once
// Infix signs to prefix notation on the text as a list of spliced bytes.
#include <string>

namespace geomsim {

// The text with every sign rewritten in prefix notation, as the plain
// form (rewrite_first_sign until none is left) gives it.
std::string spliced_function_notation(std::string s);

}  // namespace geomsim
