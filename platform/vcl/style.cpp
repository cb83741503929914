#include "platform/vcl/style_p.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QStyle>
#include <QStyleOption>

namespace {

// The extension button's pictures, from the toolkit's own resources, each
// read as the PNG it is; an empty icon where they are not there.
QIcon ExtensionIcon(bool horizontal) {
  const char* const names[] = {"toolbar-ext-h-8", "toolbar-ext-h-16", "toolbar-ext-h-32"};
  const char* const rtl_names[] = {"toolbar-ext-h-rtl-8", "toolbar-ext-h-rtl-16", "toolbar-ext-h-rtl-32"};
  const char* const vertical[] = {"toolbar-ext-v-5", "toolbar-ext-v-10", "toolbar-ext-v-20"};
  const char* const* chosen = !horizontal ? vertical : QApplication::isRightToLeft() ? rtl_names : names;
  QIcon icon;
  for (int i = 0; i < 3; ++i) {
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(chosen[i]);
    if (!QFile::exists(path)) continue;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

// The plain frame the fusion style draws round scroll boxes and framed
// panels: a one-pixel outline, drawn as four filled strips. The style strokes
// it with a pen, pixel by pixel and each pixel clipped against the window's
// region: over a million instructions for a maximised bench's frame. Only
// where the strips give the same pixels (an opaque colour, no smoothing, no
// turning or scaling); false where the style must draw it itself.
bool FillPlainFrame(const QStyleOption* option, QPainter* p) {
  const QBrush& window = option->palette.window();
  if (window.style() == Qt::TexturePattern) return false;
  // The style's outline, a little lighter for a frame.
  const QColor colour = window.color().darker(140).lighter(108);
  if (colour.alpha() != 255 || p->testRenderHint(QPainter::Antialiasing) ||
      p->transform().type() > QTransform::TxTranslate)
    return false;
  const QRect r = option->rect;
  if (r.width() < 2 || r.height() < 2) return false;
  p->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  p->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
  p->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
  return true;
}

class ProgramStyle : public QProxyStyle {
public:
  explicit ProgramStyle(const QString& base)
      : QProxyStyle(base), fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}
  void drawPrimitive(PrimitiveElement which, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
    // A combo box's list has a frame of its own in that style.
    if (which == PE_Frame && fusion_ && !(widget && widget->inherits("QComboBoxPrivateContainer")) &&
        FillPlainFrame(option, p))
      return;
    QProxyStyle::drawPrimitive(which, option, p, widget);
  }
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
      QIcon& icon = which == SP_ToolBarHorizontalExtensionButton ? horizontal_ : vertical_;
      if (icon.isNull()) icon = ExtensionIcon(which == SP_ToolBarHorizontalExtensionButton);
      if (!icon.isNull()) return icon;
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }

private:
  const bool fusion_;
  mutable QIcon horizontal_, vertical_;
};

}  // namespace

void InstallProgramStyle() {
  // The style the toolkit chose (the desktop's, or the one the user asked
  // for), with the icons above.
  QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}
