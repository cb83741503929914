#pragma once
// Form translation: replaces the captions, hints and list items of a form,
// its controls and its menu items with the texts of a language dictionary.
//
// A text is found either by the numeric id the component bound to it
// (SetTextId; list items take consecutive ids) in the dictionary's texts, or
// else by the component's name in the form's section:
//
//   [TForm1]                 ; "T" + the form's Name unless a section is given
//   Form1.Caption=Mechanics
//   N1.Caption=&File
//   SpeedButton7.Hint=New experiment
//   RadioGroup1.Items.0=Top left
//
// The untranslated texts are kept at the first translation, so translating
// again (another language, or none) starts from them.
#include "platform/lang/dictionary.h"
#include "platform/vcl/ansistring.h"

class TForm;
class TComponent;

namespace lang {

// Translates with `dict`; returns how many texts were replaced.
int TranslateForm(TForm& form, const Dictionary& dict, const AnsiString& section = AnsiString());
// Translates with the active language (the built-in texts when none is active).
int TranslateForm(TForm& form);

}  // namespace lang
