/*
 * Builds one panel of size buttons for each part with sizes, all at construction, and shows one at
 * a time. open_for() moves the wanted panel to the top of the form and the others down out of
 * view. A click hides the form and passes the size to on_choose; losing activation hides it too.
 */
#include "reactsim/mainwindow/sub_vessel_form.h"

#include "platform/vcl/sysutils.h"

namespace reactsim {

TSub_Vessel_Form::TSub_Vessel_Form(TComponent* owner) : TForm(owner) {
  Name = "Sub_Vessel_Form";
  BorderStyle = bsNone;
  FormStyle = fsStayOnTop;
  Caption = "";
  int number = 0;
  for (const PaletteGroup& g : palette_groups())
    for (const PaletteButton& part : g.buttons) {
      if (part.sizes.empty()) continue;
      int width = 0, height = 0;
      size_palette_extent(part, width, height);
      auto* panel = new TPanel(this);
      panel->Name = AnsiString("Panel_sizes") + IntToStr(++number);
      panel->Parent = this;
      panel->BevelOuter = bvNone;
      panel->Caption = "";
      panel->SetBounds(0, 80, width, height);
      const int bh = part.sizes.front().type == 287 ? 60 : 30;
      for (std::size_t i = 0; i < part.sizes.size(); ++i) {
        // The click handler keeps this pointer, so the palette's tables must stay in place while
        // the form lives.
        const SizeChoice* choice = &part.sizes[i];
        auto* b = new TSpeedButton(this);
        b->Name = panel->Name + "_" + IntToStr(static_cast<int>(i) + 1);
        b->Parent = panel;
        b->Flat = true;
        b->Hint = choice->hint;
        b->ShowHint = true;
        // Sizes show their figure; styles a short mark of their number.
        AnsiString text = choice->hint;
        // A hint with "ml" and variant 250 shows 250, variant 1000 shows 100; the third style
        // shows 3.
        if (text.Pos("ml")) text = IntToStr(static_cast<int>(choice->variant == 1000 ? 100 : choice->variant));
        else text = IntToStr(static_cast<int>(i) + 1);
        b->Caption = text;
        b->SetBounds(static_cast<int>(i) * 30, 0, 30, bh);
        b->OnClick = [this, choice](TObject*) {
          Hide();
          if (on_choose) on_choose(*choice);
        };
      }
      // Both lists grow together, so one index serves for part and panel.
      parts_.push_back(&part);
      panels_.push_back(panel);
    }
  OnDeactivate = [this](TObject*) { Hide(); };
}

// Compares addresses: a copy of a palette button finds no panel.
TPanel* TSub_Vessel_Form::panel_of(const PaletteButton& part) const {
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i] == &part) return panels_[i];
  return nullptr;
}

void TSub_Vessel_Form::open_for(const PaletteButton& part, PalettePoint at) {
  TPanel* mine = panel_of(part);
  if (!mine) return;
  int width = 0, height = 0;
  size_palette_extent(part, width, height);
  SetBounds(at.left, at.top, width, height);
  // Parks the panel opened before, below the tallest buttons of 60.
  for (TPanel* p : panels_) p->Top = 80;
  mine->SetBounds(0, 0, width, height);
  Show();
}

}  // namespace reactsim
