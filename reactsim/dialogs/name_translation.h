#pragma once
// Reagent names and reaction conditions are stored in the databases' Chinese
// form ("H2O(液体)", "加热"); these four functions give the active language's
// display text and take it back. Every word goes through Translate(id, word),
// so with the built-in texts (".chs") each pair is the identity.
#include "platform/vcl/ansistring.h"

namespace reactsim {

// "H2O(液体)" -> the name with its state suffix (and a named reagent such as
// "淀粉") in the active language. A state part outside the seven suffixes
// leaves the name as it is.
AnsiString yp_name_to_lang(const AnsiString& name);
AnsiString yp_name_from_lang(const AnsiString& text);
// Every condition word replaced in table order, whole GBK characters
// matched; empty or a single blank gives "".
AnsiString condition_to_lang(const AnsiString& condition);
AnsiString condition_from_lang(const AnsiString& text);

// Replaces every occurrence of `from` in `text`, matched at GBK character
// boundaries, left to right without overlap.
AnsiString replace_gbk_words(const AnsiString& text, const AnsiString& from, const AnsiString& to);

}  // namespace reactsim
