// Form translation from a language dictionary: by text id and by name, and
// back to the built-in texts.
#include <gtest/gtest.h>

#include "platform/lang/dictionary.h"
#include "platform/lang/form_translator.h"
#include "platform/lang/translate.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace {

// GoogleTest builds a new fixture for each test, so a translated form never carries over into the
// next one. Declaration order matters: form comes first because the controls take it as owner, and
// file and quit need their parent item to exist already.
struct TranslateFixture : ::testing::Test {
  TForm form{nullptr};
  TButton* button = new TButton(&form);
  TLabel* label = new TLabel(&form);
  TEdit* edit = new TEdit(&form);
  TRadioGroup* group = new TRadioGroup(&form);
  TMainMenu* menu = new TMainMenu(&form);
  TMenuItem* file = NewItem(menu->Items, "文件", {}, 0, "N1");
  TMenuItem* quit = NewItem(file, "退出", {}, 0, "N6");

  void SetUp() override {
    form.Name = "Form1";
    form.Caption = "力学";
    for (TControl* c : std::initializer_list<TControl*>{button, label, edit, group}) c->Parent = &form;
    button->Name = "Button1";
    button->Caption = "确定";
    label->Name = "Label1";
    label->Caption = "速度";
    label->Hint = "物体的速度";
    edit->Name = "Edit1";
    edit->Text = "12";
    group->Name = "RadioGroup1";
    group->Items->Add("左上对齐");
    group->Items->Add("居中");
    group->Items->Add("拉伸");
    file->SetTextId(TTextKind::Caption, 501);
    quit->SetTextId(TTextKind::Caption, 502);
  }
};

// Entries under [Texts] are found by text id, those under [TForm1] by component name. Item numbers
// count from 0, so Items.1 is "居中"; Items.0 has no entry, so the first item must keep its text.
const char kEnglish[] =
    "[Texts]\n"
    "501=&File\n"
    "[TForm1]\n"
    "Form1.Caption=Mechanics\n"
    "Button1.Caption=OK\n"
    "Label1.Hint=Speed of the body\n"
    "Edit1.Caption=must not replace typed text\n"
    "RadioGroup1.Items.1=Centre\n"
    "RadioGroup1.Items.2=Stretch\n";

TEST_F(TranslateFixture, ReplacesCaptionsHintsAndItemsItFinds) {
  auto dict = lang::Dictionary::FromBytes(kEnglish);
  // Six texts change: the form's and the button's captions, the label's hint, menu id 501 and two
  // radio items. The Edit1 entry adds nothing to the count.
  EXPECT_EQ(lang::TranslateForm(form, dict), 6);
  EXPECT_EQ(form.Caption(), "Mechanics");
  EXPECT_EQ(button->Caption(), "OK");
  EXPECT_EQ(file->Caption(), "&File");
  EXPECT_EQ(quit->Caption(), "退出");  // id 502 is not in the file
  EXPECT_EQ(label->Caption(), "速度");
  EXPECT_EQ(label->Hint(), "Speed of the body");
  EXPECT_EQ(edit->Text(), "12");
  ASSERT_EQ(group->Items->Count(), 3);
  EXPECT_EQ(group->Items->Strings(0), "左上对齐");
  EXPECT_EQ(group->Items->Strings(1), "Centre");
  EXPECT_EQ(group->Items->Strings(2), "Stretch");
}

TEST_F(TranslateFixture, TranslatingAgainStartsFromTheBuiltInTexts) {
  lang::TranslateForm(form, lang::Dictionary::FromBytes(kEnglish));
  group->ItemIndex = 1;
  // Only id 502 is counted; the texts that go back to the built-in ones change too but add
  // nothing.
  EXPECT_EQ(lang::TranslateForm(form, lang::Dictionary::FromBytes("[Texts]\n502=E&xit\n")), 1);
  EXPECT_EQ(form.Caption(), "力学");
  EXPECT_EQ(button->Caption(), "确定");
  EXPECT_EQ(file->Caption(), "文件");
  EXPECT_EQ(quit->Caption(), "E&xit");
  EXPECT_EQ(group->Items->Strings(1), "居中");
  EXPECT_EQ(group->ItemIndex, 1);  // the choice survives new item texts
}

}  // namespace

namespace {

class TAboutBox : public TForm {
public:
  explicit TAboutBox(TComponent* owner) : TForm(owner) {
    Name = "AboutBox";
    Caption = "关于";
    // Must be set before DoCreate(), which runs the handler; Name and the built-in Caption are in
    // place by then as well.
    OnCreate = [this](TObject*) { caption_at_create = Caption; };
    DoCreate();
  }
  AnsiString caption_at_create;
};

TEST(FormTranslation, FormsComeUpInTheActiveLanguageBeforeTheirCreationHandler) {
  lang::SetActive(lang::Dictionary::FromBytes("[TAboutBox]\nAboutBox.Caption=About\n"));
  TAboutBox english(nullptr);
  // The active dictionary is shared state, so it is reset before the second form is made and does
  // not reach later tests.
  lang::ResetActive();
  TAboutBox chinese(nullptr);
  EXPECT_EQ(english.caption_at_create, "About");
  EXPECT_EQ(chinese.caption_at_create, "关于");
}

}  // namespace
