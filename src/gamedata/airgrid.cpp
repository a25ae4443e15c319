#include "gamedata/airgrid.h"

#include "core/program.h"
#include "gamedata/planes_table.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

namespace {

constexpr int kByteRows = static_cast<int>(AircraftRecord::kAircraftFileSize);
// Grid rows of the bytes the editor changes: row r holds record byte r - 1.
constexpr int kTypeFlagsRow = 5;
constexpr int kNationFlagsRow = 6;
constexpr int kYearRow = 9;

constexpr std::array<std::string_view, 8> kTypeCaptions{
    "Fighter", "Bomber", "Flyable", "Jet", "Twin engined", "Four engined", "Rocket (V1)", "German"};
constexpr std::array<std::string_view, 8> kNationCaptions{
    "British",   "American",     "Inline engine", "Not used",
    "Gear Back", "Gear Inwards", "Gear Outwards", "Nose wheel"};

const std::array<std::string_view, 30> kAircraftNames{
    "P-38H",   "P-38J",   "P-47C",   "P-47D",       "P-51B",   "P51-D",
    "B-17F",   "B-24D",   "B-26B",   "Hurricane",   "Spit Ia", "Spit IX",
    "Spit 14", "Typhoon", "Tempest", "Mosquito",    "Bf 109E", "Bf 109G",
    "Bf 109K", "Bf 110C", "Bf 110G", "Me-410",      "Fw 190A", "Fw 190D",
    "Me 262",  "Ju-88A",  "Ju-88C",  "Ju-87 Stuka", "He-111",  "V1 Doodlebug"};

constexpr const char* kYearNote =
    "The year setting can be changed  for online flying to make unused planes 1950 and "
    "therefore non-selectable. Then 1940 planes can be set to 1943 or later to avoid the 1940 "
    "online bug!";

// The sum of 2^i over the ticked boxes.
int flagsOf(const platform::ControlArray<platform::CheckBox>& boxes) {
    int flags = 0;
    boxes.forEach([&](int i, const platform::CheckBox& box) {
        if (box.ticked()) {
            flags |= 1 << i;
        }
    });
    return flags;
}

void showFlags(platform::ControlArray<platform::CheckBox>& boxes, int flags) {
    boxes.forEach([&](int i, platform::CheckBox& box) { box.setValue((flags >> i) & 1 ? 1 : 0); });
}

}  // namespace

const std::array<std::string_view, 30>& Airgrid::aircraftNames() {
    return kAircraftNames;
}

Airgrid::Airgrid(core::Program& program) : platform::Form(program, "Airgrid"), program_(program) {
    setCaption("Online Planes.dat binary editor");
    setFrame({.closeBox = true,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = false,
              .showInTaskbar = true});
    move(0, 0, 3840, 6480);

    List1.move(120, 120, 1815, 3015);

    // The boxes of the flags nobody edits lie on two hidden frames.
    F1.setVisible(false);
    F1.move(2040, 2040, 1575, 1095);
    F2.setVisible(false);
    F2.move(2040, 2040, 1575, 1095);
    int shownTop = 120;
    for (int i = 0; i < 8; ++i) {
        platform::CheckBox& box = Check1.add(i);
        box.setCaption(std::string(kTypeCaptions[static_cast<std::size_t>(i)]));
        if (i >= 3 && i <= 6) {
            box.placeIn(F1);
            box.move(0, 240 * (i - 3), 1575, 255);
        } else {
            box.move(2040, shownTop, 1575, 255);
            shownTop += 300;
        }
    }
    for (int i = 0; i < 8; ++i) {
        platform::CheckBox& box = Check2.add(i);
        box.setCaption(std::string(kNationCaptions[static_cast<std::size_t>(i)]));
        if (i >= 2) {
            box.placeIn(F2);
            box.move(0, 120 * (i - 2), 1575, 255);
        } else {
            box.move(2040, shownTop, 1575, 255);
            shownTop += 300;
        }
    }
    Check2[3].setEnabled(false);

    Label1.setVisible(false);
    if (program.edition().editorHasYearOptions()) {
        for (int i = 0; i < static_cast<int>(kYearOptions.size()); ++i) {
            platform::OptionButton& option = yopt.add(i);
            option.setCaption(std::string(kYearOptions[static_cast<std::size_t>(i)].caption));
            option.move(120 + 1860 * (i % 2), 3240 + 300 * (i / 2), 1695, 255);
        }
        Label1.setCaption(kYearNote);
        Label1.setWordWrap(true);
        Label1.move(120, 4560, 3495, 1335);
        Label1.setVisible(true);
    }

    // The byte grid holds the shown record; the player edits through the boxes and options
    // laid over it, so it stays hidden.
    G1.setVisible(false);
    G1.move(120, 120, 3495, 5775);
    G1.setCols(5);
    G1.setRows(kByteRows + 1);
    G1.setFixedRows(1);
    G1.setFixedCols(0);

    onLoad = [this] {
        const int widths[] = {390, 320, 320, 1200, 320};
        for (int c = 0; c < 5; ++c) {
            G1.setColWidth(c, widths[c]);
        }
        for (int r = 1; r <= kByteRows; ++r) {
            G1.setTextMatrix(r, 4, std::to_string(r));
        }
        for (std::string_view name : kAircraftNames) {
            List1.addItem(std::string(name));
        }
        recordShown_ = false;
    };
    List1.onClick = [this] { LoadPlanesRecord(); };
    Check1.onClick = [this](int i) { SetTypeFlags(i); };
    Check2.onClick = [this](int i) { SetNationFlags(i); };
    yopt.onClick = [this](int i) { SetYear(i); };
}

std::string Airgrid::planesPath() const {
    return platform::joinPath(program_.state().EAWDir, "planes.dat");
}

void Airgrid::LoadPlanesRecord() {
    showRecord(true);
}

bool Airgrid::showRecord(bool report) {
    recordShown_ = false;
    auto slot = AircraftSlot::from(List1.listIndex());
    if (!slot) {
        clearRecord();
        return false;
    }
    auto file = platform::readFile(planesPath());
    auto table = file ? PlanesTable::parse(*file) : platform::Result<PlanesTable>(file.error());
    if (!table) {
        clearRecord();
        if (report) {
            program_.reportFileError("read planes.dat", table.error().message);
        }
        return false;
    }
    const std::size_t start = PlanesTable::recordOffset(*slot);
    const std::string_view bytes = table->record(*slot).bytes();
    for (int r = 1; r <= kByteRows; ++r) {
        const std::string value =
            std::to_string(static_cast<unsigned char>(bytes[static_cast<std::size_t>(r - 1)]));
        G1.setTextMatrix(r, 0, std::to_string(start + static_cast<std::size_t>(r)));
        G1.setTextMatrix(r, 1, value);
        G1.setTextMatrix(r, 2, value);
    }
    // The boxes and options raise their clicks while they are set; with no record shown
    // those clicks write nothing.
    showFlags(Check1, table->record(*slot).typeFlags());
    showFlags(Check2, table->record(*slot).nationFlags());
    // A year that is not one of the options leaves the options as they were.
    if (auto year = table->record(*slot).yearOptionIndex();
        year && yopt.has(static_cast<int>(*year))) {
        yopt[static_cast<int>(*year)].setValue(true);
    }
    recordShown_ = true;
    return true;
}

void Airgrid::clearRecord() {
    for (int r = 1; r <= kByteRows; ++r) {
        for (int c = 0; c < 3; ++c) {
            G1.setTextMatrix(r, c, "");
        }
    }
    showFlags(Check1, 0);
    showFlags(Check2, 0);
}

void Airgrid::SetTypeFlags(int index) {
    if (!recordShown_) {
        return;
    }
    G1.setTextMatrix(kTypeFlagsRow, 2, std::to_string(flagsOf(Check1)));
    const bool on = Check1[index].ticked();
    SaveRecord(AircraftField::TypeFlags,
               [&](AircraftRecord& record) { record.set(static_cast<TypeFlag>(index), on); });
}

void Airgrid::SetNationFlags(int index) {
    if (!recordShown_) {
        return;
    }
    G1.setTextMatrix(kNationFlagsRow, 2, std::to_string(flagsOf(Check2)));
    const bool on = Check2[index].ticked();
    SaveRecord(AircraftField::NationFlags,
               [&](AircraftRecord& record) { record.set(static_cast<NationFlag>(index), on); });
}

void Airgrid::SetYear(int index) {
    if (!recordShown_ || index < 0 || index >= static_cast<int>(kYearOptions.size())) {
        return;
    }
    G1.setTextMatrix(kYearRow, 2,
                     std::to_string(kYearOptions[static_cast<std::size_t>(index)].yearByte));
    SaveRecord(AircraftField::YearOption, [&](AircraftRecord& record) {
        (void)record.selectYearOption(static_cast<std::size_t>(index));
    });
}

// Policy: the editor never writes back the record as it read it. It reads the record as it
// stands on disk now, changes the one field the player touched (a single bit for a flag box,
// byte 8 for a year) and patches only that field's bytes. A change made to the record by the
// aircraft installer while the editor was open therefore survives, and nothing outside the
// field - the header, bytes 168 to 215, the other records - is ever written. A missing,
// locked or short planes.dat is reported and left as it is; the record is then shown again
// from the file, so the boxes never claim a value the file does not hold.
void Airgrid::SaveRecord(AircraftField field, const std::function<void(AircraftRecord&)>& change) {
    auto slot = AircraftSlot::from(List1.listIndex());
    if (!slot) {
        return;
    }
    const std::string path = planesPath();
    auto file = platform::readFile(path);
    auto table = file ? PlanesTable::parse(*file) : platform::Result<PlanesTable>(file.error());
    platform::Status written = table ? platform::Status() : platform::Status(table.error());
    if (table) {
        change(table->record(*slot));
        const BytePatch patch = table->fieldPatch(*slot, field);
        written = platform::patchFile(path, patch.offset, patch.bytes);
    }
    if (!written) {
        program_.reportFileError("change planes.dat", written.error().message);
    }
    showRecord(written.ok());
}

}  // namespace zek::gamedata
