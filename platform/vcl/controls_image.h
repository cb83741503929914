#pragma once
// Picture surfaces: TImage shows a picture the program draws on; TPaintBox
// asks the program to paint it (OnPaint) on a canvas backed by a bitmap.
#include "platform/vcl/controls.h"
#include "platform/vcl/picture.h"

class TImage : public TControl {
public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  // The picture shown; drawing on it (Picture->Bitmap->Canvas) shows at once.
  TPicture* const Picture;
  // The picture's canvas; an empty picture first gets the control's size.
  TCanvas* GetCanvas() const;
  VCL_RO_PROP(TImage, TCanvas*, Canvas);
  bool GetAutoSize() const { return auto_size_; }
  void SetAutoSize(bool v);
  bool GetStretch() const { return stretch_; }
  void SetStretch(bool v);
  bool GetCenter() const { return center_; }
  void SetCenter(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  VCL_PROP(TImage, bool, AutoSize);
  VCL_PROP(TImage, bool, Stretch);
  VCL_PROP(TImage, bool, Center);
  VCL_PROP(TImage, bool, Transparent);
  void DispatchPaint() override;
  // A new size may make the picture cover the control, or no longer.
  void DispatchResize() override;
  // While held, drawing on the picture does not ask for a repaint: the
  // program shows what it changed itself (RepaintRect or Repaint).
  void SetHoldChanges(bool v) { hold_changes_ = v; }
  // Puts at once only the part r of the picture on the screen (control
  // pixels; clipped to the control). The rest of the screen keeps what it
  // showed: the caller vouches that nothing else changed.
  void RepaintRect(const TRect& r);

protected:
  // Whether a paint covers the whole control, so that nothing beneath it need
  // be painted: an opaque picture at least the control's size, or stretched.
  virtual bool PaintCoversControl() const;
  // Tells the toolkit whether the control is opaque, as PaintCoversControl
  // says; a derived control whose answer changed calls it.
  void UpdateOpaque();

private:
  void PictureChanged();
  bool auto_size_ = false, stretch_ = false, center_ = false, transparent_ = false;
  bool hold_changes_ = false;
};

// Holds an image's changes for as long as it lives (see SetHoldChanges).
class HeldImageChanges {
public:
  explicit HeldImageChanges(TImage& image) : image_(image) { image_.SetHoldChanges(true); }
  ~HeldImageChanges() { image_.SetHoldChanges(false); }
  HeldImageChanges(const HeldImageChanges&) = delete;
  HeldImageChanges& operator=(const HeldImageChanges&) = delete;

private:
  TImage& image_;
};

class TPaintBox : public TControl {
public:
  explicit TPaintBox(TComponent* owner);
  ~TPaintBox() override;
  // Drawn on by OnPaint; it is cleared to Color before each paint and is
  // the size of the control.
  TCanvas* GetCanvas() const;
  VCL_RO_PROP(TPaintBox, TCanvas*, Canvas);
  TNotifyEvent OnPaint;
  void DispatchPaint() override;

private:
  TBitmap* surface_;
  bool painting_ = false;
};
