#pragma once
// The keyword pass over the stored programs: the Chinese words and the
// user's decimal separator into the words the interpreter reads. A document
// that has just been read goes through it once.
#include "mechsim/model/program_tables.h"

namespace mechsim {

void translate_program_keywords(allcx& tab);

}  // namespace mechsim
