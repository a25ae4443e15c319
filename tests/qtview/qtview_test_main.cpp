// The Qt tests share one application object, made before any test runs.
#include <gtest/gtest.h>
#include <QApplication>

#include "qtview/application_setup.h"

int main(int argc, char** argv) {
    // The tests draw off screen, also when the build lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    }
    zek::qtview::prepareQtApplication();
    QApplication app(argc, argv);
    zek::qtview::configureQtApplication(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
