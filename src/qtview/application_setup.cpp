#include "qtview/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace zek::qtview {

void prepareQtApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void configureQtApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    // The windows were laid out for a small, narrow font: the first of these that the
    // desktop has comes closest.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    QApplication::setFont(font);
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace zek::qtview
