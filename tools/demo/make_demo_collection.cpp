// zek_demo_collection: writes a demo game folder (EAW) and add-on collection (ZEK) for trying
// the selector out, or checks one written before.
//
//   zek_demo_collection OUTDIR [--first-start] [--edition ZEKSelectNN]
//       write OUTDIR/EAW and OUTDIR/ZEK afresh
//   zek_demo_collection --check OUTDIR [--first-start] [--edition ZEKSelectNN]
//       check them; exit code 1 on any fault
//
// Without --first-start the game folder gets LastZEKDir naming the collection, so the selector
// starts straight into its main window; with it, the folder locator asks for the folders.
// The tree takes the form the edition reads (ZEKSelect45 when none is named): where its GUP
// packages lie, how its music sets and campaign folders look, what its complete sets are.

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo_collection.h"
#include "edition/edition.h"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: zek_demo_collection OUTDIR [--first-start] [--edition ZEKSelectNN]\n"
                 "       zek_demo_collection --check OUTDIR [--first-start] "
                 "[--edition ZEKSelectNN]\n";
    return 2;
}

void generate(const fs::path& outDir, bool firstStart, const zek::Edition& edition) {
    using namespace zek::demo;
    fs::create_directories(outDir);
    // Only the two folders the demo owns are replaced; anything else in OUTDIR stays.
    fs::remove_all(outDir / "EAW");
    fs::remove_all(outDir / "ZEK");

    DemoTree tree;
    buildGameFolder(tree, edition);
    buildCollection(tree, edition);
    if (!firstStart) {
        // The state a previous run with this collection leaves: the collection's path, nothing
        // loaded, no LDR file applied.
        const fs::path zek = fs::absolute(outDir / "ZEK").lexically_normal();
        tree.addText("EAW/LastZEKDir", {zek.string()});
        tree.addBinary("EAW/LDRsLoaded.txt", "");
        tree.addText("ZEK/FoldersLoaded.txt", {""});
    }
    tree.writeTo(outDir);
}

}  // namespace

int main(int argc, char** argv) {
    bool firstStart = false;
    bool check = false;
    zek::Edition edition(zek::Edition::kLast);
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--first-start") {
            firstStart = true;
        } else if (arg == "--edition") {
            const auto named = i + 1 < argc ? zek::Edition::fromName(argv[++i]) : std::nullopt;
            if (!named || !named->isDeliverable()) {
                std::cerr << "zek_demo_collection: --edition needs the name of a built edition, "
                             "ZEKSelect01 to ZEKSelect45\n";
                return usage();
            }
            edition = *named;
        } else if (arg == "--check") {
            check = true;
        } else if (arg.starts_with("-")) {
            return usage();
        } else {
            folders.emplace_back(arg);
        }
    }
    if (folders.size() != 1) {
        return usage();
    }
    const fs::path outDir = folders.front();
    try {
        if (check) {
            const int faults =
                zek::demo::checkDemoCollection(outDir, firstStart, edition, std::cerr);
            if (faults > 0) {
                std::cerr << faults << " fault(s) in the demo collection at " << outDir.string()
                          << "\n";
                return 1;
            }
            std::cout << "demo collection at " << outDir.string() << " is sound for "
                      << edition.name() << "\n";
            return 0;
        }
        generate(outDir, firstStart, edition);
        std::cout << "demo for " << edition.name() << "\n"
                  << "demo game folder: " << (outDir / "EAW").string() << "\n"
                  << "demo collection:  " << (outDir / "ZEK").string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zek_demo_collection: " << e.what() << "\n";
        return 1;
    }
}
