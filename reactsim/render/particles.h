#pragma once
// The bubble set (TBuble) and the precipitate set (TDeposit) of a vessel:
// particles animated inside its work picture, one step per repaint.
#include <functional>
#include <vector>

#include "platform/vcl/graphics.h"
#include "reactsim/model/records.h"

namespace reactsim {

class TBuble {
public:
  static constexpr int ROOM = 600;
  static constexpr int CAP = 500;  // no emission while more are alive

  // rect: the work picture's rectangle; a, b: spare integers kept for the
  // document; particle: the colour of emitted particles; fill: of gas bubbles.
  TBuble(const TRect& rect, int a, int b, Colour particle, Colour fill);

  // The surface row: a rising bubble bursts within 5 pixels of it.
  void set_level(int y) { level_ = y; }
  void set_colour(Colour fill, Colour particle);
  void set_rect(const TRect& r) { rect_ = r; }
  // Bubbles from the bottom (source 0, 0; x_margin from the left, y_margin
  // up from the bottom) or from a tube's outlet (sx, sy), where they first
  // sink 12 pixels unless no_sinking is 1; kinds: sizes 1..kinds, speed by
  // size from base_speed. Acts on every third call only.
  void add_bubbles(int x_margin, int width, int no_sinking, int sy, int sx, int kinds, int base_speed, int count,
                   int y_margin);
  // count sparks at (x, y): mode 1 drops thrown up, 2 a ring, 3 slow embers.
  void add_burst(int count, int x, int mode, int y);
  // One step; while bubbles move, play() is called at most every 800 ms.
  void update(int now_ms);
  void draw(TCanvas& c) const;
  int alive() const { return static_cast<int>(p_.size()); }
  // Plays the bubbling sound.
  std::function<void()> play;

private:
  struct P {
    double x, y, heading, turn, speed, up, dx, change, life;
    int size, kind, sinking;
    Colour colour;
  };
  TRect rect_;
  int level_ = 0;
  int calls_ = 0;
  int source_x_ = 0, source_y_ = 0;
  int last_sound_ = -1000000;
  Colour particle_, fill_;
  std::vector<P> p_;
};

class TDeposit {
public:
  static constexpr int ROOM = 4000;  // no call adds beyond it
  static constexpr int CAP = 2000;   // no grains added while this many fall

  explicit TDeposit(const TRect& rect);

  // The colour of the liquid the grains fall in; running: whether the run
  // state is not 0 (the precipitate picture then keeps what it holds).
  void set_colour(Colour c, bool running);
  void set_rect(const TRect& r, bool running);
  // Both pictures filled with the set colour.
  void clear_bitmaps();
  void reset() { marked_ = false; }
  void add_grains(const Colour* colours, const double* weights, int y, int x, int n);
  void discard_grains();
  void fade(double f);
  void update();
  // Paints the grains into the scratch picture, lets them build up the
  // precipitate picture (at 2 % a frame while running) and puts that on c
  // at the rectangle's top-left.
  void draw(TCanvas& c, bool running);
  const TBitmap& settled() const { return settled_; }
  const TRect& rect() const { return rect_; }
  int falling() const { return static_cast<int>(g_.size()); }

private:
  struct G {
    double x, y, speed, direction, turn, life, decay, size;
    Colour colour;
  };
  void resize(bool running);
  TRect rect_;
  // A new set is white, the paper a pH card's drop lands on, until its
  // owner gives it a colour: drawn before then it leaves a card as it is.
  Colour colour_ = 0xffffff, previous_ = 0xffffff;
  bool marked_ = false;
  TBitmap scratch_, settled_;
  std::vector<G> g_;
};

}  // namespace reactsim
