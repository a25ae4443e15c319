// zek_shots: renders the windows of every edition (or of the editions named) to PNG files,
// without a screen, so that all of them can be looked at in a minute.
//
//   zek_shots OUTDIR [ZEKSelectNN ...]

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "qtview/application_setup.h"
#include "window_shots.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: zek_shots OUTDIR [ZEKSelectNN ...]\n");
    return 2;
}

// "ZEKSelect07", "07" or "7": the edition's number, or 0.
int editionNumber(const std::string& name) {
    std::string digits = name;
    if (digits.rfind("ZEKSelect", 0) == 0) {
        digits = digits.substr(9);
    }
    if (digits.empty() || digits.size() > 2 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const int number = std::stoi(digits);
    for (int deliverable : zek::Edition::deliverables()) {
        if (deliverable == number) {
            return number;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Off screen unless told otherwise: the pictures are the same without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    zek::qtview::prepareQtApplication();
    QApplication app(argc, argv);
    zek::qtview::configureQtApplication(app);
    if (argc < 2) {
        return usage();
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    std::vector<int> numbers;
    for (int i = 2; i < argc; ++i) {
        const int number = editionNumber(argv[i]);
        if (number == 0) {
            std::fprintf(stderr, "zek_shots: no edition %s\n", argv[i]);
            return usage();
        }
        numbers.push_back(number);
    }
    if (numbers.empty()) {
        const auto all = zek::Edition::deliverables();
        numbers.assign(all.begin(), all.end());
    }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "zek_shots: cannot create %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "zek_shots: no temporary folder\n");
        return 1;
    }
    int pictures = 0;
    try {
        for (int number : numbers) {
            const zek::Edition edition(number);
            const int written = zek::shots::renderEdition(
                edition, std::filesystem::path(work.path().toStdString()) / edition.name(), outDir);
            std::printf("%s: %d pictures\n", edition.name().c_str(), written);
            pictures += written;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zek_shots: %s\n", error.what());
        return 1;
    }
    std::printf("%d pictures in %s\n", pictures, argv[1]);
    return 0;
}
