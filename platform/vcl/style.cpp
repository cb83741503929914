#include "platform/vcl/style_p.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace {

// The extension button's pictures, from the toolkit's own resources, each
// read as the PNG it is when one is first wanted (drawn, or asked for its
// sizes): the button is made with every menu bar and tool bar, and shown only
// when their items do not fit, while the first picture read scans the
// toolkit's picture plug-ins (0.8 ms of every program's start).
class ExtensionIconEngine : public QIconEngine {
public:
  explicit ExtensionIconEngine(QStringList paths) : paths_(std::move(paths)) {}
  QIconEngine* clone() const override { return new ExtensionIconEngine(*this); }
  QString key() const override { return QStringLiteral("ExtensionIconEngine"); }
  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Read().paint(p, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Read().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Read().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Read().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Read().availableSizes(mode, state);
  }
  bool isNull() override { return paths_.isEmpty(); }

private:
  const QIcon& Read() {
    if (!read_) {
      read_ = true;
      for (const QString& path : paths_) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) icon_.addPixmap(QPixmap::fromImage(picture));
      }
    }
    return icon_;
  }

  QStringList paths_;
  bool read_ = false;
  QIcon icon_;
};

// An empty icon where the toolkit has none of the pictures.
QIcon ExtensionIcon(bool horizontal) {
  const char* const names[] = {"toolbar-ext-h-8", "toolbar-ext-h-16", "toolbar-ext-h-32"};
  const char* const rtl_names[] = {"toolbar-ext-h-rtl-8", "toolbar-ext-h-rtl-16", "toolbar-ext-h-rtl-32"};
  const char* const vertical[] = {"toolbar-ext-v-5", "toolbar-ext-v-10", "toolbar-ext-v-20"};
  const char* const* chosen = !horizontal ? vertical : QApplication::isRightToLeft() ? rtl_names : names;
  QStringList paths;
  for (int i = 0; i < 3; ++i) {
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(chosen[i]);
    if (QFile::exists(path)) paths.append(path);
  }
  return paths.isEmpty() ? QIcon() : QIcon(new ExtensionIconEngine(std::move(paths)));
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

// The control that has the keys is marked whenever it has them, not only
// after the keyboard moved them there: a teacher at a projector with only a
// keyboard sees from the first field of a dialog where a key will go. The
// style marks a focused button, check box or radio button only under the
// keyboard-change state; it is added to the caller's option while one control
// is drawn (the option is the caller's own, made for that drawing).
class FocusAlwaysShown {
public:
  explicit FocusAlwaysShown(const QStyleOption* option)
      : option_(const_cast<QStyleOption*>(option)), was_(option ? option->state : QStyle::State_None) {
    if (option_ && (was_ & QStyle::State_HasFocus)) option_->state |= QStyle::State_KeyboardFocusChange;
  }
  ~FocusAlwaysShown() {
    if (option_) option_->state = was_;
  }
  FocusAlwaysShown(const FocusAlwaysShown&) = delete;
  FocusAlwaysShown& operator=(const FocusAlwaysShown&) = delete;

private:
  QStyleOption* option_;
  QStyle::State was_;
};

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
    FocusAlwaysShown focus(option);
    QProxyStyle::drawPrimitive(which, option, p, widget);
  }
  void drawControl(ControlElement which, const QStyleOption* option, QPainter* p,
                   const QWidget* widget) const override {
    FocusAlwaysShown focus(option);
    QProxyStyle::drawControl(which, option, p, widget);
    // The style outlines a focused button as it does the default one; a
    // dotted frame inside tells the button the keys are on from 确定 that
    // Enter presses.
    if (which == CE_PushButton && option && (option->state & State_HasFocus)) {
      const QRect inside = subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(1, 1, -1, -1);
      p->save();
      p->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
      p->setBrush(Qt::NoBrush);
      p->drawRect(inside.adjusted(0, 0, -1, -1));
      p->restore();
    }
  }
  void drawComplexControl(ComplexControl which, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* widget) const override {
    FocusAlwaysShown focus(option);
    QProxyStyle::drawComplexControl(which, option, p, widget);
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
