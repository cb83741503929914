// The properties command on labels: the dialog each kind of label opens and
// what comes back into the label.
#include <gtest/gtest.h>

#include "geomsim/commands/properties.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// One object stands in for both dialog ports, and a counter per dialog shows which one a label
// opened.
struct LabelAnswers : PropertyDialogs, DialogsPort {
  int text_opened = 0, measurement_opened = 0, trace_opened = 0, formula_opened = 0;
  TextLabelRequest text_seen;
  bool accept = true;
  AnsiString answer_text = "新文字";
  void text_label(TextLabelRequest& q) override {
    ++text_opened;
    // The copy is taken before the reply overwrites the request, so it shows the preset text.
    text_seen = q;
    // The reply is filled in even when it will be cancelled, so the cancel case proves that a
    // changed request is dropped.
    q.text = answer_text;
    q.font_name = "黑体";
    q.font_height = -18;
    q.accepted = accept;
  }
  // Reports success without touching the label, so the label's text must be unchanged afterwards.
  bool measurement_label(World&) override {
    ++measurement_opened;
    return true;
  }
  bool edit_trace_point(World&) override {
    ++trace_opened;
    return true;
  }
  void formula_editor(World&, FormulaRequest& q) override {
    ++formula_opened;
    EXPECT_EQ(q.kind, FormulaRequest::EDIT_LABEL);
    // Replies with an empty formula to show that emptiness alone does not count as a cancel.
    q.text = "";
    q.accepted = accept;
  }
};

struct LabelPage {
  Page p;
  WindowRecorder window{*p.w};
  LabelAnswers dialogs;
  LabelPage() {
    // Both ports point into this object, so a LabelPage must not be copied or moved after it is
    // built.
    p.w->ports.property_dialogs = &dialogs;
    p.w->ports.dialogs = &dialogs;
  }
  Labels* label(int kind, const char* text, std::vector<Base_Transfer*> parents = {}) {
    auto* l = p.add(new Labels(*p.w, {0, 0}, text, kind), "标签1", std::move(parents));
    // Set directly so that each test starts from exactly this text, whatever the steps before made
    // of it.
    l->text = text;
    p.w->selected_list = {l};
    l->selected = true;
    return l;
  }
};

TEST(GeomsimLabelProperties, APlainTextLabelIsEditedInTheTextDialog) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    LabelPage t;
    t.dialogs.accept = accept;
    Labels* l = t.label(LABEL_TEXT, "旧文字");
    EXPECT_EQ(edit_properties(*t.p.w), accept ? PropertiesOutcome::changed : PropertiesOutcome::unchanged);
    EXPECT_EQ(t.dialogs.text_opened, 1);
    EXPECT_TRUE(t.dialogs.text_seen.existing);
    EXPECT_EQ(t.dialogs.text_seen.text, AnsiString("旧文字"));
    EXPECT_EQ(l->text, AnsiString(accept ? "新文字" : "旧文字"));
    EXPECT_EQ(t.window.snapshots, accept ? 1 : 0);
    if (accept) {
      ASSERT_TRUE(l->font);
      EXPECT_EQ(l->font->Name, AnsiString("黑体"));
      // In the VCL a negative Height gives the character height without internal leading, so the
      // sign must reach the font unchanged.
      EXPECT_EQ(l->font->Height, -18);
    }
  }
}

TEST(GeomsimLabelProperties, EachKindOpensItsOwnDialog) {
  struct Case {
    int kind;
    int trace_curve_type;  // 0: no parent
    int text, measurement, trace, formula;
  };
  // For a text label the type of its parent curve decides: 12 leads to the trace dialog and 4 to
  // none. Kind 9 opens nothing either.
  const Case cases[] = {
      {LABEL_MEASUREMENT, 0, 0, 1, 0, 0}, {LABEL_CALCULATION, 0, 0, 1, 0, 0},
      {LABEL_TEXT, 12, 0, 0, 1, 0},  // a trace point's label
      {LABEL_TEXT, 4, 0, 0, 0, 0},   // a trace line's or a locus's: none
      {LABEL_FORMULA, 0, 0, 0, 0, 1},     {9, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Joins both numbers into one, since the two LABEL_TEXT rows share a kind and differ only in
    // the curve type.
    SCOPED_TRACE(c.kind * 100 + c.trace_curve_type);
    LabelPage t;
    std::vector<Base_Transfer*> parents;
    if (c.trace_curve_type) {
      auto* curve = t.p.add(new Other_Curve(*t.p.w), "曲线1");
      curve->type = c.trace_curve_type;
      parents.push_back(curve);
    }
    Labels* l = t.label(c.kind, "AB=3.00", parents);
    // The outcome is kept for later because what it should be depends on which dialog the row
    // expects.
    const auto outcome = edit_properties(*t.p.w);
    EXPECT_EQ(t.dialogs.text_opened, c.text);
    EXPECT_EQ(t.dialogs.measurement_opened, c.measurement);
    EXPECT_EQ(t.dialogs.trace_opened, c.trace);
    EXPECT_EQ(t.dialogs.formula_opened, c.formula);
    if (c.formula) {
      EXPECT_EQ(l->text, AnsiString(""));  // an empty formula is kept
      EXPECT_EQ(outcome, PropertiesOutcome::changed);
    } else {
      // The measurement and trace dialogs take their own snapshot.
      EXPECT_EQ(outcome, PropertiesOutcome::unchanged);
      EXPECT_EQ(l->text, AnsiString("AB=3.00"));
    }
  }
}

}  // namespace
}  // namespace geomsim
