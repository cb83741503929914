// The dialogs under a language file that gives their texts other words: the
// formula editor's OK judges the request it serves, not its caption, and the
// scan names a refused step by the field's own message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/lang/translate.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

// Makes the language file the active one for one test.
class LanguageFile {
public:
  explicit LanguageFile(const char* bytes) { lang::SetActive(lang::Dictionary::FromBytes(bytes)); }
  ~LanguageFile() { lang::ResetActive(); }
  LanguageFile(const LanguageFile&) = delete;
  LanguageFile& operator=(const LanguageFile&) = delete;
};

TEST(DialogsUnderALanguageFile, FormulaRequestsAreJudgedByTheirKindNotTheCaption) {
  // The calculation caption (18) differs from the text the OK check was once
  // compared with (226), and the function caption (20) from both.
  LanguageFile english("[Texts]\n18=Evaluate\n20=Function\n226=Calculation\n227=Unknown name\n");
  World w;
  Var* a = new Var(w, "a", VAR_CALCULATED);
  a->name = "a";
  w.object_list.push_back(a);
  DialogForms forms;
  seam::MessageBoxResponder boxes;
  std::vector<std::string> captions;
  std::string typed;
  seam::ModalDriver driver([&](TForm& f) {
    captions.push_back(f.Caption().str());
    auto& e = static_cast<Tformularymain&>(f);
    e.set_input(typed.c_str());
    e.BitBtn8Click(nullptr);
  });
  struct Case {
    FormulaRequest::Kind kind;
    const char* text;
    bool accepted;
    std::vector<AnsiString> variables;
    const char* message;  // null: none
  };
  const Case cases[] = {
      {FormulaRequest::CALCULATION, "x*2", false, {}, "Unknown name"},  // x is no variable of a calculation
      {FormulaRequest::CALCULATION, "", false, {}, "Unknown name"},
      {FormulaRequest::CALCULATION, "a+1", true, {"a"}, nullptr},
      {FormulaRequest::NEW_CURVE, "a*x", true, {"a"}, nullptr},
      {FormulaRequest::NEW_CURVE, "q*x", false, {}, "Unknown name"},
      {FormulaRequest::NEW_LABEL, "", true, {}, nullptr},  // a label takes an empty input
  };
  for (const Case& c : cases) {
    boxes.Clear();
    typed = c.text;
    FormulaRequest q;
    q.kind = c.kind;
    q.text = "kept";
    forms.formula_editor(w, q);
    EXPECT_EQ(q.accepted, c.accepted) << c.text;
    EXPECT_EQ(q.text, AnsiString(c.accepted ? c.text : "kept")) << c.text;
    if (c.accepted) { EXPECT_EQ(q.variables, c.variables) << c.text; }
    if (c.message) {
      ASSERT_EQ(boxes.Count(), 1) << c.text;
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message)) << c.text;
    } else {
      EXPECT_EQ(boxes.Count(), 0) << c.text;
    }
  }
  // A label request keeps the editor's own caption (19, not in the file).
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Evaluate", "Evaluate", "Evaluate", "Function", "Function", "公式编辑器"}));
}

TEST(DialogsUnderALanguageFile, ScanStepsNotAboveZeroGetTheirFieldsMessages) {
  LanguageFile english("[Texts]\n111=Bad scan step\n112=Bad jump step\n");
  seam::MessageBoxResponder boxes;
  testing::Page page;
  auto* f = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "x", 41, -2, 2, 1, 1), "f");
  auto* g = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "-x", 41, -2, 2, 1, 1), "g");
  TForm21 form(nullptr);
  form.prepare_open(*page.w, f, g);
  struct Case {
    const char* step;
    const char* jump;
    const char* message;  // null: scanned
  };
  const Case cases[] = {
      {"0", "0.1", "Bad scan step"},  {"-0.01", "0.1", "Bad scan step"}, {"x", "0.1", "Bad scan step"},
      {"0.01", "0", "Bad jump step"}, {"0.01", "-1", "Bad jump step"},   {"0.01", "", "Bad jump step"},
      {"0.01", "0.1", nullptr},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    form.Memo1->Lines->Clear();
    form.Edit1->Text = c.step;
    form.Edit2->Text = c.jump;
    form.BitBtn1Click(nullptr);
    if (c.message) {
      ASSERT_EQ(boxes.Count(), 1) << c.step << " " << c.jump;
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message)) << c.step << " " << c.jump;
      EXPECT_EQ(form.Memo1->Lines->Count(), 0) << c.step << " " << c.jump;
    } else {
      EXPECT_EQ(boxes.Count(), 0);
      EXPECT_EQ(form.Memo1->Lines->Count(), 1);
    }
  }
}

}  // namespace
}  // namespace geomsim
