#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zek::core {

/// The loaded state as the main window holds it, part by part as FoldersLoaded.txt keeps
/// them. The folder subsystem writes the file from it in the edition's order; each part is
/// filled by the subsystem whose page holds it.
struct LoadedState {
    /// The names of the folder grid's loaded rows, in grid order.
    std::vector<std::string> folders;
    /// The names of the loaded skins, in the skin grid's order.
    std::vector<std::string> skins;
    /// The installed alternative aircraft, in grid order; empty while their frame is hidden.
    std::vector<std::string> aircraft;
    /// The Magic Number box's text, as typed or made.
    std::string magicNumber;
    /// The season choice's letter: 'I' (ignore), 'S', 'W' or 'D'.
    char season = 'I';
    bool expertsInterface = false;
};

/// What the start-up replay takes from FoldersLoaded.txt.
struct LoadedReplay {
    /// Every line other than an empty one and "EI", whole, in file order. Each marks the
    /// folder rows and aircraft rows of that exact name and the skins it ends with; the Magic
    /// Number line is among them and usually marks nothing.
    std::vector<std::string> names;
    /// The last line whose number is above 0: the Magic Number with its season letter.
    std::optional<std::string> magicNumber;
    bool expertsInterface = false;
    /// What the window's loaded list shows until the next write: each name and a CR LF.
    std::string loadedList;
};

/// True when a replayed line marks the skin of that name: the line ends with the name.
inline bool skinMatchesLine(std::string_view line, std::string_view skinName) {
    return line.ends_with(skinName);
}

/// The loaded list as the window shows it after a write or the start-up replay.
struct ShownLoadedList {
    /// Each loaded name and a CR LF, the Magic Number line last.
    std::string_view list;
    /// The host's GUP code, which names the packages loaded with the list; "" where the
    /// window has none.
    std::string_view gupCode;
};

/// One subsystem's part of the loaded state: it adds its part when the file is written and
/// marks its own rows and sets its own controls when the start-up replays the file. The
/// folder subsystem keeps the sequence, the file and the folder grid's rows; it calls every
/// source in the order they registered, after its own part.
class LoadedStateSource {
  public:
    virtual ~LoadedStateSource() = default;
    /// The file is about to be written: adds this subsystem's part to `state`, which holds the
    /// loaded folders already.
    virtual void contribute(LoadedState& state) = 0;
    /// The start-up replay, after the folder grid's rows are marked: marks what the lines name
    /// of this subsystem's and sets its controls; moves no file.
    virtual void replay(const LoadedReplay& replay) = 0;
    /// The loaded list has been written or replayed: shows it where this subsystem does.
    virtual void show(const ShownLoadedList& shown) { (void)shown; }
};

/// The loaded-state sources of a window, in the order they registered (the order in which the
/// subsystems attach their behaviours).
class LoadedStateSources {
  public:
    void add(LoadedStateSource& source) { sources_.push_back(&source); }
    const std::vector<LoadedStateSource*>& all() const { return sources_; }

  private:
    std::vector<LoadedStateSource*> sources_;
};

}  // namespace zek::core
