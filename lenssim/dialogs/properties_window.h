#pragma once
// The property form as a window: the rows the scene objects fill are shown
// in a value-list grid on the form's one page; colour rows show their colour
// as a swatch; OK hands the edited values back and closes only when the
// object accepts them.
#include <functional>
#include <memory>

#include "lenssim/ports/ports.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/page_control.h"
#include "platform/vcl/timer.h"
#include "platform/vcl/valuelist.h"

namespace lenssim {

// Whether part occurs in text, both lower-cased; false for an empty text.
bool ContainsText(const AnsiString& text, const AnsiString& part);

// What the ellipsis button of a row edits, told by the row's key.
enum class PropertyKey { Colour, Path, Font, Text, Other };
PropertyKey ClassifyPropertyKey(const AnsiString& key);

class PropertiesWindow : public TShowPropertiesFrm {
public:
  PropertiesWindow();
  ~PropertiesWindow() override;

  // Reads the rows back (the object's or the page's ApplyProperties); the
  // window stays open when it answers false.
  std::function<bool()> Apply;
  // The ellipsis button of a row (colour dialog, text editor, file dialog);
  // may change the value.
  std::function<void(const AnsiString& key, AnsiString& value)> EditButton;

  int ShowModal() override;
  // Called each time the form has been placed and sized on showing, with its
  // frame on the screen (the on-screen keyboard goes beside it).
  std::function<void(const TRect& frame)> Shown;

  // After the grid has drawn a cell: a colour row's value becomes a swatch.
  void ShowProperTiesListDrawCell(int col, int row, const TRect& rect);
  // Every 10 ms while shown: the current cell's swatch over its editor.
  void Timer1Timer();
  // Sizes the form to its keys and starts the timer; FormHide stops it.
  void FormShow();
  void FormHide();

  // The window and its controls, for the test hook acting as the user.
  TForm* Form() const { return made().form_.get(); }
  TValueListEditor* Grid() const { return made().grid_; }
  TPageControl* PageControl1() const { return made().pages_; }
  TTabSheet* ProPage() const { return made().page_; }
  TTimer* Timer1() const { return made().timer_; }
  TButton* OkButton() const { return made().ok_; }
  TButton* CancelButton() const { return made().cancel_; }

private:
  void build();
  const PropertiesWindow& made() const {
    const_cast<PropertiesWindow*>(this)->build();
    return *this;
  }
  void copy_back();
  // Value cell of a colour row.
  bool colour_cell(int col, int row) const;
  void paint_swatch(TCanvas* c, const TRect& cell, int right, int row) const;
  std::unique_ptr<TForm> form_;
  TPageControl* pages_ = nullptr;
  TTabSheet* page_ = nullptr;
  TValueListEditor* grid_ = nullptr;
  TButton* ok_ = nullptr;
  TButton* cancel_ = nullptr;
  TTimer* timer_ = nullptr;
  // The grid's colour at creation, the background of the timer's painting.
  TColor grid_colour_ = clBtnFace;
  // The current cell's swatch as the timer last painted it over the editor.
  struct PaintedSwatch {
    int col = -1, row = -1;
    TRect cell;
    AnsiString value;
    int width = 0, height = 0;
    bool operator==(const PaintedSwatch&) const = default;
  };
  PaintedSwatch swatch_;
};

}  // namespace lenssim
