#include "gamedata/pmnuform.h"

#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

Pmnuform::Pmnuform(core::Program& program)
    : platform::Form(program, "Pmnuform"), program_(program) {
    setCaption("Bix's mnu reader");
    move(0, 0, 9600, 7200);

    MnuFrame.setCaption("Select Picplnb, Picplna, or Picplng.mnu to read/edit");
    MnuFrame.move(120, 120, 4095, 615);
    for (MenuNation nation : kMenuWriteOrder) {
        const int i = static_cast<int>(nation);
        platform::OptionButton& option = CountryBut.add(i);
        option.placeIn(MnuFrame);
        option.setCaption(std::string(menuLayout(nation).option));
        option.move(120 + 960 * i, 240, 855, 255);
    }
    CountryBut[0].setValue(true);

    hedlab.move(120, 840, 9255, 255);
    for (int k = 0; k < kMaxEntries; ++k) {
        const int top = 1200 + 420 * k;
        mlen.add(k).move(120, top, 375, 255);
        bmnutb.add(k).move(600, top, 2895, 315);
        position.add(k).move(3600, top, 5775, 255);
    }
    BMenRead.setCaption("Read");
    BMenRead.move(4440, 240, 1095, 375);
    hux.setCaption("Write");
    hux.move(5640, 240, 1095, 375);

    bmnutb.onChange = [this](int k) { UpdateMenuLength(k); };
    BMenRead.onClick = [this] { Pmensee(); };
    // "Write" has no action: the window is never shown, and writing is pmenwrite's.
}

MenuNation Pmnuform::selectedMenu() const {
    for (MenuNation nation : kMenuWriteOrder) {
        if (CountryBut[static_cast<int>(nation)].value()) {
            return nation;
        }
    }
    return MenuNation::British;
}

void Pmnuform::selectMenu(MenuNation nation) {
    CountryBut[static_cast<int>(nation)].setValue(true);
}

void Pmnuform::UpdateMenuLength(int index) {
    mlen[index].setCaption(std::to_string(bmnutb[index].text().size() + 1));
}

void Pmnuform::clearWindow() {
    for (int k = 0; k < kMaxEntries; ++k) {
        bmnutb[k].setText("");
        position[k].setCaption("");
        MenuTrailers[static_cast<std::size_t>(k)].clear();
    }
    hedlab.setCaption("");
    MenuHeader.clear();
}

bool Pmnuform::Pmensee() {
    clearWindow();
    menuRead_.reset();
    const MenuNation nation = selectedMenu();
    const std::string_view fileName = menuLayout(nation).fileName;
    auto file = platform::readFile(platform::joinPath(program_.state().EAWDir, fileName));
    auto menu = file ? readMenuFile(nation, *file) : platform::Result<MenuFile>(file.error());
    if (!menu) {
        program_.reportFileError("read " + std::string(fileName), menu.error().message);
        return false;
    }
    MenuHeader = menu->header;
    hedlab.setCaption(menuBytesCaption(menu->header));
    for (std::size_t k = 0; k < menu->entries.size(); ++k) {
        const MenuEntry& entry = menu->entries[k];
        const int i = static_cast<int>(k);
        MenuLengths[k] = static_cast<int>(entry.text.size() + 1);
        mlen[i].setCaption(std::to_string(MenuLengths[k]));
        bmnutb[i].setText(entry.text);
        MenuTrailers[k] = entry.trailer;
        position[i].setCaption(menuBytesCaption(entry.trailer));
    }
    menuRead_ = nation;
    return true;
}

// Policy: a menu file is replaced only by the menu that was read from it, with the texts the
// callers set since. The header and trailers in the window belong to the menu read last, so
// they are never written into another menu's file; a window whose read failed holds no menu
// at all. The whole new file is built and checked first - every text must fit its length
// byte - and then replaces the old one in a single step, so a refused or failed write leaves
// the game's menu as it was. A menu file that is not there is not created.
bool Pmnuform::pmenwrite() {
    const MenuNation nation = selectedMenu();
    const std::string fileName(menuLayout(nation).fileName);
    const std::string what = "write " + fileName;
    if (menuRead_ != nation) {
        program_.reportFileError(what, "The menu has not been read, so there is nothing to write.");
        return false;
    }
    const std::string path = platform::joinPath(program_.state().EAWDir, fileName);
    if (!platform::fileExists(path)) {
        program_.reportFileError(
            what, "The file is no longer in the EAW folder; it is not created anew.");
        return false;
    }
    MenuFile menu;
    menu.nation = nation;
    menu.header = MenuHeader;
    for (std::size_t k = 0; k < menuLayout(nation).entryCount; ++k) {
        menu.entries.push_back(MenuEntry{bmnutb[static_cast<int>(k)].text(), MenuTrailers[k]});
    }
    auto bytes = writeMenuFile(menu);
    platform::Status written =
        bytes ? platform::writeFileAtomically(path, *bytes) : platform::Status(bytes.error());
    if (!written) {
        program_.reportFileError(what, written.error().message);
        return false;
    }
    return true;
}

bool Pmnuform::setAircraftEntries(std::span<const std::string> names) {
    const MenuNation nation = selectedMenu();
    if (menuRead_ != nation) {
        program_.reportFileError("change " + std::string(menuLayout(nation).fileName),
                                 "The menu has not been read.");
        return false;
    }
    MenuFile menu;
    menu.nation = nation;
    for (std::size_t k = 0; k < menuLayout(nation).entryCount; ++k) {
        menu.entries.push_back(MenuEntry{bmnutb[static_cast<int>(k)].text(), MenuTrailers[k]});
    }
    if (auto status = setAircraftNames(menu, names); !status) {
        program_.reportFileError("change " + std::string(menuLayout(nation).fileName),
                                 status.error().message);
        return false;
    }
    for (std::size_t k = 0; k < menu.entries.size(); ++k) {
        bmnutb[static_cast<int>(k)].setText(menu.entries[k].text);
    }
    return true;
}

}  // namespace zek::gamedata
