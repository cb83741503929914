/*
 * Keeps one process-wide dictionary with its file extension and answers the translation calls from
 * it. The extension doubles as the in-use flag: empty at the start and after ResetActive, set by
 * SetActive.
 */
#include "platform/lang/translate.h"

#include "platform/vcl/fileutils.h"

namespace lang {
namespace {

struct ActiveLanguage {
  Dictionary dict;
  AnsiString ext;  // empty: the built-in texts
};

ActiveLanguage& active() {
  static ActiveLanguage a;
  return a;
}

}  // namespace

bool LoadProgramLanguage(const AnsiString& programName) {
  AnsiString name = programName.IsEmpty() ? ChangeFileExt(ExtractFileName(ProgramPath()), "") : programName;
  Dictionary d;
  // A failed load leaves the current language alone, so the result is still true if one was active
  // before.
  if (name.IsEmpty() || !d.LoadFromFile(ProgramFolder() + name + ".eng")) return IsActive();
  SetActive(std::move(d), ".eng");
  return true;
}

void SetActive(Dictionary dict, const AnsiString& ext) {
  active().dict = std::move(dict);
  // An empty ext must not be stored, as IsActive would then report the built-in texts.
  active().ext = ext.IsEmpty() ? AnsiString(".eng") : ext;
}

void ResetActive() { active() = ActiveLanguage{}; }

const Dictionary& Active() { return active().dict; }
bool IsActive() { return !active().ext.IsEmpty(); }
AnsiString LanguageExt() { return IsActive() ? active().ext : AnsiString(".chs"); }

AnsiString Translate(const AnsiString& id, const AnsiString& def) { return active().dict.Translate(id, def); }
AnsiString Translate(int id, const AnsiString& def) { return active().dict.Translate(id, def); }

}  // namespace lang
