#pragma once
// The property dialogs of the resistance box, the sliding rheostat and the
// relay, on the shared frame (part_dialog_frame.h). The box and the
// rheostat solve the circuit while they are worked, so meters and lamps
// follow the dials and the slider; Cancel puts the record back as it was
// when the dialog opened.
#include <array>
#include <memory>

#include "circsim/dialogs/part_dialog_frame.h"

namespace circsim {

// The geometry of the resistance box's six dials, in the order hundredths,
// tenths, units, tens, hundreds, thousands: the top-left corner of each
// dial in the 360 x 240 dial picture, the click circle (the ellipse of the
// box (12, 12)-(107, 107)), the hub and the pointer tip of each digit,
// clockwise from 0 at the top (all relative to the dial's corner).
struct DialGeometry {
  static constexpr int DIALS = 6;
  static constexpr TPoint origin[DIALS] = {{0, 0}, {121, 0}, {238, 0}, {0, 116}, {121, 116}, {238, 116}};
  static constexpr TPoint hit_tl{12, 12}, hit_br{107, 107};
  static constexpr TPoint centre{59, 61};
  static constexpr TPoint tip[10] = {{58, 16},  {86, 25}, {101, 45}, {101, 78}, {86, 98},
                                     {58, 106}, {31, 97}, {16, 77},  {16, 44},  {31, 24}};
  static constexpr double weight[DIALS] = {0.01, 0.1, 1, 10, 100, 1000};
};

// The six digits of a resistance rounded to the hundredth; a value below 0
// shows as all zeros, one of 10000 or more (or not finite) as all nines.
std::array<int, DialGeometry::DIALS> dial_digits_of(double ohms);
// The dials' sum.
double dial_sum(const std::array<int, DialGeometry::DIALS>& digits);
// The dial whose click circle holds (x, y), -1 for none.
int dial_at(int x, int y);
// The dial faces without their picture: circles with the digits 0-9 at
// the tip points.
void draw_plain_dials(TCanvas& c);

// Resistance box "变阻箱" (type 14): the value is dialled; every click
// writes it into the part and solves.
class TForm12 : public TPartForm {
public:
  TForm12(TComponent* owner, World& w);
  ~TForm12() override;
  TImage* dial_image;  // the six dials, 360 x 240
  TEdit* Edit1;        // name
  TLabel* Label2;      // the value
  std::array<int, DialGeometry::DIALS> dial_digits{};
  double dial_value = 0;
  double value_at_open = 0;
  // Whether the dial picture was found (else plain circles are drawn).
  bool has_picture() const { return dial_picture_ != nullptr; }

  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  void BitBtn3Click(TObject* sender) override;
  // The left button turns a dial back one digit, any other forward.
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void draw_dials();

private:
  void show_value();
  std::unique_ptr<TBitmap> dial_picture_;
};

// Sliding rheostat "滑动变阻器" (type 12): total resistance, name and the
// slider as a whole percentage, which moves the part live.
class TForm7 : public TPartForm {
public:
  TForm7(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2;  // total resistance, name
  TLabel* Label5;        // slider position
  TTrackBar* TrackBar1;  // 0..100 %

  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  void BitBtn3Click(TObject* sender) override;
  // Stores the slider (and the resistance when it is a positive number)
  // and solves.
  void TrackBar1Change(TObject* sender);
  void PageControl1Change(TObject* sender) override;

private:
  FACT_HDBZQ& rheostat() { return w_.hdbzq_tab[static_cast<std::size_t>(slot_)]; }
  void set_slider(double ratio, double r_total);
  FACT_HDBZQ saved_;
  bool loading_ = false;
  // The user has moved the track bar since the dialog opened.
  bool slider_moved_ = false;
};

// Electromagnetic relay "电磁继电器" (type 81): coil resistance and
// pull-in current; nothing is written before OK.
class TForm22 : public TPartForm {
public:
  TForm22(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2;  // coil resistance, pull-in current
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;

private:
  FACT_dcjdq& relay() { return w_.dcjdq_tab[static_cast<std::size_t>(slot_)]; }
};

void register_adjustable_part_dialogs(PartDialogRegistry& registry);

}  // namespace circsim
