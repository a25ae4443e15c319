// The selector program: one edition, drawn with Qt. Started with the game folder as its
// current directory; takes no arguments.

#include <QApplication>
#include <cstdio>
#include <exception>

#include "edition/edition.h"
#include "qtview/application_setup.h"
#include "qtview/qt_desktop.h"
#include "qtview/qt_view.h"
#include "selector/make_program.h"

namespace zek::programs {
extern const int kEditionNumber;
}  // namespace zek::programs

int main(int argc, char** argv) {
    zek::qtview::prepareQtApplication();
    QApplication app(argc, argv);
    zek::qtview::configureQtApplication(app);
    try {
        const zek::Edition edition(zek::programs::kEditionNumber);
        QApplication::setApplicationName(QString::fromStdString(edition.name()));
        zek::qtview::QtDesktop desktop;
        const auto program = zek::selector::makeProgram(edition, desktop);
        zek::qtview::QtView view(*program);
        program->start();
        if (program->ended() || desktop.endRequested()) {
            return 0;
        }
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The selector could not start: %s\n", error.what());
        return 1;
    }
}
