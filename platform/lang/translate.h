#pragma once
// The program's active language and the translation call every text passes
// through: Translate(id, default) gives the active language file's text for
// the id, or the default (the built-in Chinese text) when there is none.
#include "platform/lang/dictionary.h"
#include "platform/vcl/ansistring.h"

namespace lang {

// Loads "<program folder><programName>.eng" when it exists and makes it the
// active language; returns whether a language file is now in use. A missing
// file leaves the built-in texts. Without a name, the executable's name.
bool LoadProgramLanguage(const AnsiString& programName = AnsiString());
// Makes dict the active language (ext names it, e.g. ".eng").
void SetActive(Dictionary dict, const AnsiString& ext = ".eng");
// Back to the built-in texts.
void ResetActive();

const Dictionary& Active();
// Whether a language file is in use (the filter's Active).
bool IsActive();
// ".chs" for the built-in texts, else the language file's extension.
AnsiString LanguageExt();

AnsiString Translate(const AnsiString& id, const AnsiString& def);
AnsiString Translate(int id, const AnsiString& def);

}  // namespace lang

using lang::Translate;
