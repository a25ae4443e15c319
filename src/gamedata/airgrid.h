#pragma once

#include <functional>
#include <string>

#include "gamedata/aircraft_record.h"
#include "platform/controls/controls.h"

namespace zek::core {
class Program;
}

namespace zek::gamedata {

/// The aircraft table editor "Online Planes.dat binary editor": for one aircraft slot at a
/// time the player ticks type and nation flags and picks a year, and every change goes into
/// the game folder's planes.dat at once. Each change writes only the bytes of its own field,
/// taken from the record as it stands on disk at that moment, so a change another part of
/// the program made to the record since the editor read it survives.
class Airgrid : public platform::Form {
  public:
    explicit Airgrid(core::Program& program);

    /// The 30 aircraft names of the slot list, slot 0 first.
    static const std::array<std::string_view, 30>& aircraftNames();

    platform::ListBox List1{*this, "List1"};
    platform::Frame F1{*this, "F1"};
    platform::Frame F2{*this, "F2"};
    platform::ControlArray<platform::CheckBox> Check1{*this, "Check1"};
    platform::ControlArray<platform::CheckBox> Check2{*this, "Check2"};
    platform::ControlArray<platform::OptionButton> yopt{*this, "yopt"};
    platform::Label Label1{*this, "Label1"};
    platform::Grid G1{*this, "G1"};

    /// Click of the slot list: shows the chosen slot's record. Writes nothing, although the
    /// boxes and options it sets raise their clicks.
    void LoadPlanesRecord();
    /// Click of a type-flag box: writes that flag into the shown record.
    void SetTypeFlags(int index);
    /// Click of a nation-flag box: writes that flag into the shown record.
    void SetNationFlags(int index);
    /// Click of a year option: writes the year into the shown record.
    void SetYear(int index);

    /// True while a record is shown and no record is being loaded.
    bool RecordShown() const { return recordShown_; }

  private:
    /// Writes one change into the slot's record on disk: reads the record as it now stands,
    /// applies `change`, writes the bytes of `field` alone, then shows the record again.
    void SaveRecord(AircraftField field, const std::function<void(AircraftRecord&)>& change);
    /// Shows the record of the chosen slot; tells the player when it cannot be read and
    /// `report` is set. False when no record is shown afterwards.
    bool showRecord(bool report);
    void clearRecord();
    std::string planesPath() const;

    core::Program& program_;
    bool recordShown_ = false;
};

/// The main window's "Edit Planes.dat": shows the editor when the game folder holds
/// planes.dat, otherwise tells the player that there is no table to edit.
void OpenPlanesEditor(core::Program& program);

}  // namespace zek::gamedata
