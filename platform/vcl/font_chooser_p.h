// The font dialog: the toolkit's choice of face, style and size, with the
// colour list of the system the programs came from below it (its sixteen
// colours, and the font's own colour where it is none of them).
#pragma once

#include <QDialog>
#include <QFont>

#include "platform/vcl/graphics.h"

class QComboBox;
class QFontDialog;
class QLineEdit;

class FontChooser : public QDialog {
public:
  FontChooser(const TFont& font, const QString& title, QWidget* parent);

  // The font chosen, written into `font`; its colour changes only where the
  // user chose another one, and so do its face and its weight and slant: a
  // face the system shows under another family (an alias, or one it does not
  // have) stays the name it was, with the style the family could not show.
  void Apply(TFont& font) const;

  QFontDialog* FacePart() const { return face_; }
  QComboBox* ColourList() const { return colour_; }
  // The toolkit's sample line, written in the colour chosen below it.
  QLineEdit* Sample() const;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void ShowColourInSample();
  QFontDialog* face_;
  QComboBox* colour_;
  int first_colour_ = 0;
  QFont first_face_;  // what the toolkit's part showed as it opened
};
