/*
 * Rewrites the captions, hints and items of a form and everything beneath it from a dictionary.
 * TranslateForm settles the section and lists the components, then TranslateComponent treats them
 * one by one and its counts are summed. The default texts are stored on the components themselves,
 * so they outlast the call.
 */
#include "platform/lang/form_translator.h"

#include <vector>

#include "platform/lang/translate.h"
#include "platform/vcl/forms.h"

namespace lang {
namespace {

const char* KindName(TTextKind k) {
  switch (k) {
    case TTextKind::Caption: return "Caption";
    case TTextKind::Hint: return "Hint";
    default: return "Items";
  }
}

void Collect(TComponent* c, std::vector<TComponent*>& out) {
  out.push_back(c);
  for (int i = 0; i < c->GetComponentCount(); ++i) Collect(c->Components(i), out);
}

int TranslateComponent(TComponent* c, const Dictionary& dict, const AnsiString& section) {
  int replaced = 0;
  for (TTextKind kind : {TTextKind::Caption, TTextKind::Hint, TTextKind::Items}) {
    if (!c->DefaultsCaptured(kind)) {
      c->DefaultTexts(kind) = c->GetTexts(kind);
      c->DefaultsCaptured(kind) = true;
    }
    const std::vector<AnsiString>& defaults = c->DefaultTexts(kind);
    if (defaults.empty()) continue;
    // Work starts from the defaults, so a text this dictionary lacks goes back to its default even
    // if an earlier language had replaced it.
    std::vector<AnsiString> texts = defaults;
    const int id = c->TextId(kind);
    const AnsiString key = c->GetName() + "." + KindName(kind);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const AnsiString* found = nullptr;
      // A bound id rules out the name lookup, even when the dictionary has no such text. With id
      // 100, item 2 asks for 102.
      if (id > 0) found = dict.FindText(AnsiString(id + static_cast<int>(i)));
      else if (!c->GetName().IsEmpty() && !section.IsEmpty())
        found = dict.Find(section, kind == TTextKind::Items ? key + "." + AnsiString(static_cast<int>(i)) : key);
      if (found) {
        texts[i] = *found;
        ++replaced;
      }
    }
    if (texts != c->GetTexts(kind)) c->SetTexts(kind, texts);
  }
  return replaced;
}

}  // namespace

int TranslateForm(TForm& form, const Dictionary& dict, const AnsiString& section) {
  // An unnamed form without a given section gets an empty one, which leaves only the lookup by id.
  const AnsiString sec = !section.IsEmpty()         ? section
                         : form.GetName().IsEmpty() ? AnsiString()
                                                    : AnsiString("T") + form.GetName();
  std::vector<TComponent*> all;
  Collect(&form, all);
  int replaced = 0;
  for (TComponent* c : all) replaced += TranslateComponent(c, dict, sec);
  return replaced;
}

int TranslateForm(TForm& form) { return TranslateForm(form, Active()); }

}  // namespace lang
