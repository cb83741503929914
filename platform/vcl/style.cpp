#include "platform/vcl/style_p.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QStyle>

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

class ProgramStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
      QIcon& icon = which == SP_ToolBarHorizontalExtensionButton ? horizontal_ : vertical_;
      if (icon.isNull()) icon = ExtensionIcon(which == SP_ToolBarHorizontalExtensionButton);
      if (!icon.isNull()) return icon;
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }

private:
  mutable QIcon horizontal_, vertical_;
};

}  // namespace

void InstallProgramStyle() {
  // The style the toolkit chose (the desktop's, or the one the user asked
  // for), with the icons above.
  QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}
