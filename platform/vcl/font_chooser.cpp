#include "platform/vcl/font_chooser_p.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/vcl/controls_p.h"

namespace {

// How far apart in grey the sample's text and ground stand at the least.
constexpr int kSampleContrast = 96;

struct NamedColour {
  TColor colour;
  const char16_t* name;
};

// In the order and with the names the system's font dialog lists them.
const NamedColour kColours[] = {
    {clBlack, u"黑色"},  {clMaroon, u"褐红色"},  {clGreen, u"绿色"},  {clOlive, u"橄榄色"},
    {clNavy, u"藏青色"}, {clPurple, u"紫色"},    {clTeal, u"深青色"}, {clGray, u"灰色"},
    {clSilver, u"银色"}, {clRed, u"红色"},       {clLime, u"酸橙色"}, {clYellow, u"黄色"},
    {clBlue, u"蓝色"},   {clFuchsia, u"紫红色"}, {clAqua, u"水绿色"}, {clWhite, u"白色"},
};

QIcon Swatch(const QColor& c) {
  QPixmap p(24, 12);
  p.fill(c);
  QPainter painter(&p);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, p.width() - 1, p.height() - 1);
  return QIcon(p);
}

}  // namespace

FontChooser::FontChooser(const TFont& font, const QString& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title.isEmpty() ? QStringLiteral("字体") : title);
  // The face as the font names it, where the system lists that name.
  QFont shown = ToQFont(font);
  const QString named = ToQ(font.Name);
  if (!named.isEmpty() && QFontDatabase::families().contains(named)) shown.setFamily(named);
  face_ = new QFontDialog(shown, this);
  face_->setWindowFlags(Qt::Widget);
  face_->setOptions(QFontDialog::NoButtons);
  face_->setSizeGripEnabled(false);  // the dialog around it is the window
  // Esc and Enter are the whole dialog's: left to the toolkit's part, they
  // would close that part alone and leave the window empty around it.
  face_->installEventFilter(this);
  first_face_ = face_->currentFont();
  colour_ = new QComboBox(this);
  const QRgb own = ToQColor(font.Color).rgb();
  first_colour_ = -1;
  for (const NamedColour& c : kColours) {
    const QColor q = ToQColor(c.colour);
    colour_->addItem(Swatch(q), QString::fromUtf16(c.name), QVariant::fromValue(static_cast<int>(c.colour)));
    if (first_colour_ < 0 && q.rgb() == own) first_colour_ = colour_->count() - 1;
  }
  if (first_colour_ < 0) {  // a colour of the font's own, kept as it is
    colour_->addItem(Swatch(QColor(own)), QStringLiteral("自定义"), QVariant::fromValue(static_cast<int>(font.Color)));
    first_colour_ = colour_->count() - 1;
  }
  colour_->setCurrentIndex(first_colour_);
  connect(colour_, &QComboBox::currentIndexChanged, this, [this] { ShowColourInSample(); });
  ShowColourInSample();
  auto* label = new QLabel(QStringLiteral("颜色(&C):"), this);
  label->setBuddy(colour_);
  auto* colour_row = new QHBoxLayout;
  colour_row->addWidget(label);
  colour_row->addWidget(colour_);
  colour_row->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(face_);
  layout->addLayout(colour_row);
  layout->addWidget(buttons);
}

QLineEdit* FontChooser::Sample() const {
  // The only line of the toolkit's part that stands in a group box of its own.
  for (QLineEdit* e : face_->findChildren<QLineEdit*>())
    if (qobject_cast<QGroupBox*>(e->parentWidget())) return e;
  return nullptr;
}

void FontChooser::ShowColourInSample() {
  QLineEdit* sample = Sample();
  if (!sample) return;
  QPalette p = sample->palette();
  const QColor text = ToQColor(static_cast<TColor>(colour_->currentData().toInt()));
  p.setColor(QPalette::Text, text);
  // A colour too near the line's own ground (white on white) is shown on
  // the opposite one, so that the sample can be read.
  const QColor ground = QApplication::palette(sample).color(QPalette::Base);
  const bool unreadable = std::abs(qGray(text.rgb()) - qGray(ground.rgb())) < kSampleContrast;
  p.setColor(QPalette::Base, !unreadable ? ground : qGray(ground.rgb()) > 127 ? QColor(Qt::black) : QColor(Qt::white));
  sample->setPalette(p);
}

bool FontChooser::eventFilter(QObject* watched, QEvent* e) {
  if (watched == face_ && e->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); return true;
        default: break;
      }
    }
  }
  return QDialog::eventFilter(watched, e);
}

void FontChooser::Apply(TFont& font) const {
  const QFont f = face_->currentFont();
  if (f.family() != first_face_.family()) font.Name = FromQ(f.family());
  // Points to pixels rounded, so that a font comes back the size it went in
  // (11 pixels show as 8 points, which are 10.7 pixels).
  font.Height = -(f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF() * 96 / 72)));
  const bool restyled = f.family() != first_face_.family() || f.weight() != first_face_.weight() ||
                        f.style() != first_face_.style() || f.styleName() != first_face_.styleName();
  const bool bold = restyled ? f.bold() : font.Style.Contains(fsBold);
  const bool italic = restyled ? f.italic() : font.Style.Contains(fsItalic);
  font.Style.Clear();
  if (bold) font.Style << fsBold;
  if (italic) font.Style << fsItalic;
  if (f.underline()) font.Style << fsUnderline;
  if (f.strikeOut()) font.Style << fsStrikeOut;
  if (colour_->currentIndex() != first_colour_) font.Color = static_cast<TColor>(colour_->currentData().toInt());
}
