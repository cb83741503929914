#pragma once
// The magnifier window ("放大显示"): the 140 x 140 capture square about the
// magnifier's point, stretched over the window's largest square. It is the
// world's magnifier port: every solve refreshes the capture while it is shown.
#include "circsim/model/world.h"
#include "circsim/ports/neighbours.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/forms.h"

namespace circsim {

class TForm_big : public TForm, public MagnifierPort {
public:
  TForm_big(TComponent* owner, World& w);
  TPaintBox* PaintBox1;
  void Button1Click(TObject* sender);  // paints the capture
  void FormResize(TObject* sender);
  // The port.
  bool visible() override { return Visible; }
  void repaint(World& w) override;
  // Looks at canvas pixel (X, Y): the point is stored, the window shown and
  // the capture taken.
  void look_at(int X, int Y);

private:
  World& w_;
};

}  // namespace circsim
