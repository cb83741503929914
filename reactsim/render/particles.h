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
  static constexpr int CAP = 500;

  // rect: the work picture's rectangle; a, b: spare integers kept for the
  // document; particle: the colour of emitted particles; fill: of gas bubbles.
  TBuble(const TRect& rect, int a, int b, Colour particle, Colour fill);

  // The row where rising bubbles end (they die within 5 pixels of it).
  void set_level(int y) { level_ = y; }
  void set_colour(Colour fill, Colour particle);
  void set_rect(const TRect& r) { rect_ = r; }
  // Bubbles from the bottom (source 0, 0) or from a tube's outlet (sx, sy);
  // flag 0: they first sink 12 pixels below the outlet. Acts on every third
  // call only.
  void add_bubbles(int left, int width, int flag, int sy, int sx, int shape, int size, int count, int bottom_offset);
  // count particles at (x, y): kind 1 drops thrown up, 2 a ring, 3 slow.
  void add_burst(int count, int x, int kind, int y);
  // One step; while bubbles move, play() is called at most every 800 ms.
  void update(int now_ms);
  void draw(TCanvas& c) const;
  int alive() const { return static_cast<int>(p_.size()); }
  // Plays the bubbling sound.
  std::function<void()> play;

private:
  struct P {
    double x, y, dx, dy;
    int size, kind, life;
    Colour colour;
  };
  TRect rect_;
  int level_ = 0;
  int calls_ = 0;
  int last_sound_ = -1000000;
  Colour particle_, fill_;
  std::vector<P> p_;
};

class TDeposit {
public:
  static constexpr int ROOM = 4000;
  static constexpr int CAP = 2000;

  explicit TDeposit(const TRect& rect);

  // The colour of the liquid the grains settle in; running: whether a run
  // is going (the settled layer keeps its grains then).
  void set_colour(Colour c, bool running);
  void set_rect(const TRect& r, bool running);
  void reset() { marked_ = false; }
  void add_grains(const Colour* colours, const double* weights, int y, int x, int n);
  void discard_grains();
  void fade(double f);
  void update();
  // Draws the falling grains, settles them, and puts the settled layer on c
  // at the rectangle's top-left.
  void draw(TCanvas& c, bool running);
  const TBitmap& settled() const { return settled_; }
  const TRect& rect() const { return rect_; }
  int falling() const { return static_cast<int>(g_.size()); }

private:
  struct G {
    double x, y, dx, dy;
    int size, life;
    Colour colour;
  };
  TRect rect_;
  Colour colour_ = 0xffffff;
  bool marked_ = false;
  TBitmap settled_;
  std::vector<G> g_;
};

}  // namespace reactsim
