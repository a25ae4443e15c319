#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "gamedata/menu_file.h"
#include "platform/controls/controls.h"

namespace zek::core {
class Program;
}

namespace zek::gamedata {

/// The hidden working copy of one aircraft menu ("Bix's mnu reader"): the option buttons
/// choose the menu, `Pmensee` reads it into the window, callers set entry texts through the
/// text boxes, and `pmenwrite` writes it back. It is never shown.
class Pmnuform : public platform::Form {
  public:
    static constexpr int kMaxEntries = 11;

    explicit Pmnuform(core::Program& program);

    platform::Frame MnuFrame{*this, "MnuFrame"};
    platform::ControlArray<platform::OptionButton> CountryBut{*this, "CountryBut"};
    platform::Label hedlab{*this, "hedlab"};
    platform::ControlArray<platform::Label> mlen{*this, "mlen"};
    platform::ControlArray<platform::TextBox> bmnutb{*this, "bmnutb"};
    platform::ControlArray<platform::Label> position{*this, "position"};
    platform::CommandButton BMenRead{*this, "BMenRead"};
    platform::CommandButton hux{*this, "hux"};

    /// The 35 header bytes of the last menu read, one character per byte.
    std::string MenuHeader;
    /// The trailer bytes of each entry of the last menu read (15, or 17 for the entry before
    /// the last); empty for entries the menu does not have.
    std::array<std::string, kMaxEntries> MenuTrailers{};
    /// The length byte of each entry as read.
    std::array<int, kMaxEntries> MenuLengths{};

    /// Reads the menu file of the selected option into the window. A missing, short or
    /// malformed file is reported to the player and leaves the window empty, and a later
    /// `pmenwrite` writes nothing. True when the menu was read.
    bool Pmensee();
    /// Replaces the menu file of the selected option with the window's content: the header
    /// and trailers as read, and the entries' current texts. Writes only over the menu that
    /// the last `Pmensee` read, and only a file that exists; every entry is checked before the
    /// file is touched (a text of more than 254 characters is refused, never cut), and the
    /// new file replaces the old one whole. Anything refused is reported and the file stays as
    /// it was. True when the file was written.
    bool pmenwrite();
    /// Change of an entry's text box: its length label follows the text (characters + 1).
    void UpdateMenuLength(int index);

    /// The menu the selected option stands for.
    MenuNation selectedMenu() const;
    /// Selects the option of a menu.
    void selectMenu(MenuNation nation);
    /// Sets every aircraft entry of the menu read last to the name of its slot
    /// (`names[slot]`); the nation and EXIT entries keep their texts. Every name is checked
    /// first: one that cannot be an entry is reported and no text is changed. True when set.
    bool setAircraftEntries(std::span<const std::string> names);

  private:
    void clearWindow();

    core::Program& program_;
    // The menu whose file the window holds; none before a read or after one that failed.
    std::optional<MenuNation> menuRead_;
};

}  // namespace zek::gamedata
