#pragma once

// A loaded selection screen over a small game folder and collection, and the game files of
// the Planes tab written from their formats: planes.dat (a 4-byte header, then 30 records of
// 216 bytes, the maximum fuel in bytes 36 and 37), pnames.str (the whole length, the count,
// an offset per name counted from byte 8, the names with their zero bytes), an aircraft file
// (its name, then 168 values, the first its slot) and a loadout patch (position, value).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/program.h"
#include "early/planes_page.h"
#include "early/screen_fixture.h"
#include "early/selection_screen.h"
#include "platform/controls/control_array.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::early::test {

inline std::string u32(std::size_t v) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return bytes;
}

/// planes.dat of 30 records; record s holds the byte (s + 1) everywhere but its fuel field.
inline std::string planesDat(const std::vector<int>& fuel = {}) {
    std::string bytes = u32(30);
    for (int s = 0; s < 30; ++s) {
        std::string record(216, static_cast<char>(s + 1));
        const int v = s < static_cast<int>(fuel.size()) ? fuel[static_cast<std::size_t>(s)] : 0;
        record[36] = static_cast<char>(v & 0xFF);
        record[37] = static_cast<char>((v >> 8) & 0xFF);
        bytes += record;
    }
    return bytes;
}

/// pnames.str holding these names, with the whole length in its first field.
inline std::string pnamesStr(const std::vector<std::string>& names) {
    std::string table;
    std::string text;
    for (const std::string& name : names) {
        table += u32(4 * names.size() + text.size());
        text += name;
        text += '\0';
    }
    const std::string body = u32(names.size()) + table + text;
    return u32(4 + body.size()) + body;
}

inline std::vector<std::string> stockNames() {
    std::vector<std::string> names;
    for (int s = 0; s < 30; ++s) {
        names.push_back("Stock" + std::to_string(s));
    }
    return names;
}

/// The 168 values of an aircraft file for `slot`: value k is (k * 3 + seed) mod 256, but
/// value 1 is the slot and values 37 and 38 the fuel.
inline std::vector<int> aircraftValues(int slot, int seed, int fuel = 500) {
    std::vector<int> values;
    for (int k = 1; k <= 168; ++k) {
        values.push_back((k * 3 + seed) % 256);
    }
    values[0] = slot;
    values[36] = fuel & 0xFF;
    values[37] = (fuel >> 8) & 0xFF;
    return values;
}

inline std::string aircraftFile(const std::string& name, const std::vector<int>& values) {
    std::string text = name + "\r\n";
    for (int v : values) {
        text += std::to_string(v) + "\r\n";
    }
    return text;
}

inline std::string valuesAsBytes(const std::vector<int>& values) {
    std::string bytes;
    for (int v : values) {
        bytes += static_cast<char>(v);
    }
    return bytes;
}

/// A selector of `edition` whose screen is loaded over a game folder and a collection.
struct PlanesScreen : LoadedScreen {
    explicit PlanesScreen(int edition,
                          const std::function<void(const zek::test::TestDir&)>& more = {}) {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        dir.createFile("ZEK/linkscreen", "");
        dir.createFile("ZEK/zek.ini", "Flight models:F\r\n");
        dir.createFile("ZEK/FoldersLoaded.txt", "");
        dir.createFile("ZEK/PlanesLoaded.txt", "");
        if (more) {
            more(dir);
        }
        load(edition);
    }
    PlanesPage& planes() const { return *screen().page<PlanesPage>(); }

    /// The FM/DMs page's entries as its page builder leaves them: a member per set and
    /// "Default EAW" last, the default loaded. Made here only while no page builds them.
    void fmEntries(const std::vector<std::string>& sets) {
        SelectionScreen& s = screen();
        std::vector<std::string> captions = sets;
        captions.emplace_back("Default EAW");
        if (s.findControl("Option3(0)") == nullptr) {
            options =
                std::make_unique<platform::ControlArray<platform::OptionButton>>(s, "Option3");
            for (std::size_t i = 0; i < captions.size(); ++i) {
                options->add(static_cast<int>(i)).setCaption(captions[i]);
            }
        }
        PageState& page = s.pageState(CategoryPage::Fm);
        page.PageHasFolders = !sets.empty();
        page.PageCount = static_cast<std::int16_t>(sets.size());
        page.PageCurrent = page.PageCount;
    }

    /// Runs the pick of FM/DMs entry `index` as the page's click does.
    void pickFm(int index) {
        program->dispatch([&] { screen().SelectFmFolder(index); });
    }
    void clickCell(int row, int col) {
        program->dispatch([&] { planes().G1.playerCell(row, col); });
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.messages()) {
            texts.push_back(m.text);
        }
        return texts;
    }

    std::unique_ptr<platform::ControlArray<platform::OptionButton>> options;
};

}  // namespace zek::early::test
