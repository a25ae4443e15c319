/*
 * Plays clicks on the planes.dat editor and compares the file on disk byte by byte with what it
 * held before. A fixture puts a patterned file into the game folder, a slot is chosen in the list,
 * and clicks on check boxes or year options then change single bytes of that slot's record. The
 * tests also look at the form afterwards, since it shows the file again after a save. Failure
 * cases cover a missing, read-only or short file, and others cover editions with a reduced editor
 * or none.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/airgrid.h"
#include "gamedata/game_data_form_fixture.h"

namespace zek::gamedata {
namespace {

using test::GameDataFixture;

// The file is 4 bytes, then 30 records of 216 bytes, then the tail of 12: 4 + 6480 + 12 = 6496
// bytes.
constexpr std::size_t kRecordSize = 216;
constexpr std::size_t kTailSize = 12;

// Counted from 0: slot 0 starts at 4 and slot 16 at 4 + 216 * 16 = 3460.
std::size_t recordStart(int slot) {
    return 4 + kRecordSize * static_cast<std::size_t>(slot);
}

// A planes.dat whose every byte differs from its neighbours, with known flags and years:
// type flags 0x7A (Bomber and the four hidden bits), nation flags 0xFC (the six hidden
// bits), year 1939 + slot % 7 except slot 3, whose year byte 160 is no option, and twelve
// bytes after the last record.
std::string planesBytes() {
    std::string file(4 + 30 * kRecordSize + kTailSize, '\0');
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Neighbours differ by 37 modulo 256, so a write that lands one byte off changes a value
        // and is noticed.
        file[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    }
    for (int slot = 0; slot < 30; ++slot) {
        const std::size_t base = recordStart(slot);
        file[base] = static_cast<char>(slot);
        file[base + 4] = static_cast<char>(0x7A);
        file[base + 5] = static_cast<char>(0xFC);
        // Bytes 8 and 9 hold the year with the low byte first: 7 * 256 + 147 = 1939. Slot 16 has
        // 16 % 7 = 2, so its low byte is 149 and its year 1941.
        file[base + 8] = static_cast<char>(147 + slot % 7);
        file[base + 9] = 7;
    }
    // Has to follow the loop, which gives slot 3 a valid year first. With the high byte 7 the year
    // becomes 1952.
    file[recordStart(3) + 8] = static_cast<char>(160);
    return file;
}

struct ByteChange {
    std::size_t offset;
    int before;
    int after;
    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

// Lists differing bytes in file order over the length the two strings share. The casts to unsigned
// char report 0xFA as 250 and not as a negative number.
std::vector<ByteChange> changes(const std::string& before, const std::string& after) {
    std::vector<ByteChange> found;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) {
            found.push_back(
                {i, static_cast<unsigned char>(before[i]), static_cast<unsigned char>(after[i])});
        }
    }
    return found;
}

// Puts the file in place before a test asks for the editor, which edits it through the fixture's
// program.
struct EditorFixture : GameDataFixture {
    explicit EditorFixture(int edition = 45) : GameDataFixture(edition) {
        putGameFile("planes.dat", planesBytes());
    }
    Airgrid& editor() { return program.form<Airgrid>("Airgrid"); }
    // Selects in the list as a player would, so the form's own handlers load the record.
    void chooseSlot(int slot) {
        act([&] { editor().List1.playerSelect(slot); });
    }
};

// One click and the single byte it may change; recordByte counts from 0 within the record.
struct FieldEdit {
    const char* name;
    int slot;
    std::function<void(Airgrid&)> action;
    std::size_t recordByte;
    int before;
    int after;
};

TEST(AirgridForm, eachEditWritesExactlyItsOwnByte) {
    // A check box index is the bit it flips: Bomber is bit 1, so 0x7A becomes 0x78, and German is
    // bit 7, giving 0xFA. Check1 works on byte 4 and Check2 on byte 5. The year options run from
    // 1939 at index 0 to 1945 at index 6, while index 7 is 1950, stored as 158.
    const std::vector<FieldEdit> edits = {
        {"Fighter ticked for the Bf 109E", 16, [](Airgrid& e) { e.Check1[0].playerClick(); }, 4,
         0x7A, 0x7B},
        {"Bomber unticked", 0, [](Airgrid& e) { e.Check1[1].playerClick(); }, 4, 0x7A, 0x78},
        {"Flyable ticked", 12, [](Airgrid& e) { e.Check1[2].playerClick(); }, 4, 0x7A, 0x7E},
        {"German ticked", 27, [](Airgrid& e) { e.Check1[7].playerClick(); }, 4, 0x7A, 0xFA},
        {"British ticked", 9, [](Airgrid& e) { e.Check2[0].playerClick(); }, 5, 0xFC, 0xFD},
        {"American ticked", 5, [](Airgrid& e) { e.Check2[1].playerClick(); }, 5, 0xFC, 0xFE},
        {"1950 makes the slot unselectable", 16, [](Airgrid& e) { e.yopt[7].playerClick(); }, 8,
         149, 158},
        {"1942", 29, [](Airgrid& e) { e.yopt[3].playerClick(); }, 8, 148, 150},
        {"1939 on the slot with no year option", 3, [](Airgrid& e) { e.yopt[0].playerClick(); }, 8,
         160, 147},
    };
    for (const FieldEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // A new fixture per edit, so that no earlier click shows up in the comparison.
        EditorFixture f;
        f.chooseSlot(edit.slot);
        f.act([&] { edit.action(f.editor()); });
        const std::size_t offset = recordStart(edit.slot) + edit.recordByte;
        EXPECT_EQ(changes(planesBytes(), f.gameFile("planes.dat")),
                  (std::vector<ByteChange>{{offset, edit.before, edit.after}}));
        EXPECT_EQ(f.messageCount(), 0u);
        // The editor shows the file again: read and current value are the new byte.
        const int row = static_cast<int>(edit.recordByte) + 1;
        EXPECT_EQ(f.editor().G1.textMatrix(row, 1), std::to_string(edit.after));
        EXPECT_EQ(f.editor().G1.textMatrix(row, 2), std::to_string(edit.after));
        EXPECT_TRUE(f.editor().RecordShown());
    }
}

TEST(AirgridForm, hiddenFlagsSurviveEveryClickOfTheShownBoxes) {
    EditorFixture f;
    f.chooseSlot(20);
    f.act([&] {
        // Boxes 0 and 1 are clicked twice and cancel out, leaving bits 2 and 7: 0x7A becomes 0xFE.
        // Byte 5 gains bit 0 and becomes 0xFD.
        for (int i : {0, 1, 2, 7, 0, 1}) {
            f.editor().Check1[i].playerClick();
        }
        for (int i : {0, 1, 1}) {
            f.editor().Check2[i].playerClick();
        }
    });
    const std::string file = f.gameFile("planes.dat");
    // Fighter and Bomber clicked twice, Flyable and German once; British once, American twice.
    EXPECT_EQ(static_cast<unsigned char>(file[recordStart(20) + 4]), 0x7A | 0x04 | 0x80);
    EXPECT_EQ(static_cast<unsigned char>(file[recordStart(20) + 5]), 0xFC | 0x01);
    EXPECT_EQ(changes(planesBytes(), file).size(), 2u);
}

TEST(AirgridForm, loadingRecordsShowsThemAndWritesNothing) {
    EditorFixture f;
    // Loading sets check boxes and options from the record. If those settings counted as clicks,
    // the file would no longer equal its pattern after this walk through the slots.
    for (int slot = 0; slot < 30; ++slot) {
        f.chooseSlot(slot);
    }
    f.chooseSlot(16);
    EXPECT_EQ(f.gameFile("planes.dat"), planesBytes());
    EXPECT_EQ(f.messageCount(), 0u);

    Airgrid& e = f.editor();
    EXPECT_TRUE(e.RecordShown());
    EXPECT_EQ(e.Check1[0].value(), 0);
    EXPECT_EQ(e.Check1[1].value(), 1);
    // The hidden flags have boxes of their own: bit 3 is set in 0x7A.
    EXPECT_EQ(e.Check1[3].value(), 1);
    EXPECT_EQ(e.Check2[0].value(), 0);
    EXPECT_EQ(e.Check2[7].value(), 1);
    EXPECT_TRUE(e.yopt[2].value());
    // Row r: the file position counted from 1, the value as read and as current, byte r.
    const std::size_t start = recordStart(16);
    // Grid row 1 is record byte 0, at offset 3460, and shows position 3461. Row 5 is byte 4, whose
    // 0x7A reads 122 in decimal.
    EXPECT_EQ(e.G1.textMatrix(1, 0), std::to_string(start + 1));
    EXPECT_EQ(e.G1.textMatrix(168, 0), std::to_string(start + 168));
    EXPECT_EQ(e.G1.textMatrix(1, 1), "16");
    EXPECT_EQ(e.G1.textMatrix(5, 2), "122");
    EXPECT_EQ(e.G1.textMatrix(168, 4), "168");
}

TEST(AirgridForm, aYearThatIsNoOptionLeavesTheOptionsAsTheyWere) {
    EditorFixture f;
    f.chooseSlot(3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(f.editor().yopt[i].value());
    }
    // Slot 2 has the year 1941 and selects option 2. Slot 3 has no matching option, so that choice
    // stays on screen without being written.
    f.chooseSlot(2);
    f.chooseSlot(3);
    EXPECT_TRUE(f.editor().yopt[2].value());
    EXPECT_EQ(f.gameFile("planes.dat"), planesBytes());
}

TEST(AirgridForm, clicksBeforeAnySlotIsChosenWriteNothing) {
    EditorFixture f;
    f.act([&] {
        f.editor().Check1[0].playerClick();
        f.editor().Check2[1].playerClick();
        f.editor().yopt[7].playerClick();
    });
    EXPECT_EQ(f.gameFile("planes.dat"), planesBytes());
    EXPECT_EQ(f.messageCount(), 0u);
    EXPECT_FALSE(f.editor().RecordShown());
}

TEST(AirgridForm, aChangeMadeSinceTheRecordWasReadSurvivesTheNextEdit) {
    EditorFixture f;
    f.chooseSlot(5);
    // The aircraft installer rewrites the record while the editor shows it.
    std::string installed = f.gameFile("planes.dat");
    const std::size_t base = recordStart(5);
    // Flyable is set in the file while the editor still shows 0x7A.
    installed[base + 4] = static_cast<char>(0x7A | 0x04);
    installed[base + 36] = static_cast<char>(0x34);
    installed[base + 37] = static_cast<char>(0x12);
    installed[base + 100] = static_cast<char>(0xEE);
    f.putGameFile("planes.dat", installed);

    f.act([&] { f.editor().Check1[0].playerClick(); });
    f.act([&] { f.editor().yopt[6].playerClick(); });

    std::string expected = installed;
    // The click must add its bit to the byte now in the file: 0x7E becomes 0x7F. Writing back the
    // value read earlier, with Fighter added, would give 0x7B and lose Flyable. The bytes at 36,
    // 37 and 100 must come through both saves as well.
    expected[base + 4] = static_cast<char>(0x7A | 0x04 | 0x01);
    expected[base + 8] = static_cast<char>(153);
    EXPECT_EQ(f.gameFile("planes.dat"), expected);
    EXPECT_EQ(f.editor().Check1[2].value(), 1);  // shown from the file after the save
}

TEST(AirgridForm, aFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    {
        SCOPED_TRACE("planes.dat deleted while the editor is open");
        EditorFixture f;
        f.chooseSlot(7);
        std::remove(f.dir.path("EAW/planes.dat").c_str());
        f.act([&] { f.editor().Check1[0].playerClick(); });
        // A failed save must not create the file anew; it gives one message and the form stops
        // showing a record.
        EXPECT_FALSE(f.hasGameFile("planes.dat"));
        EXPECT_EQ(f.messageCount(), 1u);
        EXPECT_NE(f.lastMessage().find("planes.dat"), std::string::npos);
        EXPECT_FALSE(f.editor().RecordShown());
    }
    {
        SCOPED_TRACE("planes.dat read-only");
        EditorFixture f;
        f.chooseSlot(7);
        ASSERT_EQ(::chmod(f.dir.path("EAW/planes.dat").c_str(), 0444), 0);
        f.act([&] { f.editor().yopt[7].playerClick(); });
        EXPECT_EQ(f.gameFile("planes.dat"), planesBytes());
        EXPECT_EQ(f.messageCount(), 1u);
        // The editor shows the file as it is, not the refused value.
        EXPECT_TRUE(f.editor().yopt[0].value());
        // Row 9 is byte 8. Slot 7 has 7 % 7 = 0, hence 147 and the option for 1939.
        EXPECT_EQ(f.editor().G1.textMatrix(9, 2), "147");
    }
}

TEST(AirgridForm, aShortFileIsReportedAndNeverWritten) {
    GameDataFixture f;
    // Cut 100 bytes into the last record. Slot 2 lies wholly inside the remaining bytes, yet
    // choosing it is refused, so the length of the whole file counts.
    const std::string shortFile = planesBytes().substr(0, 4 + 29 * kRecordSize + 100);
    f.putGameFile("planes.dat", shortFile);
    auto& editor = f.program.form<Airgrid>("Airgrid");
    f.act([&] { editor.List1.playerSelect(2); });
    EXPECT_EQ(f.messageCount(), 1u);
    EXPECT_NE(f.lastMessage().find("too short"), std::string::npos);
    EXPECT_FALSE(editor.RecordShown());
    f.act([&] {
        editor.Check1[0].playerClick();
        editor.yopt[7].playerClick();
    });
    EXPECT_EQ(f.gameFile("planes.dat"), shortFile);
    // Still one message: with no record shown, the two clicks neither write nor report again.
    EXPECT_EQ(f.messageCount(), 1u);
}

TEST(AirgridForm, theEarlyEditorHasNoYearOptionsAndNoNote) {
    // Edition 7 still edits flags: the British box changes byte 5 even on slot 3, whose year fits
    // no option.
    EditorFixture f(7);
    EXPECT_EQ(f.editor().yopt.count(), 0);
    EXPECT_FALSE(f.editor().Label1.visible());
    f.chooseSlot(3);
    f.act([&] { f.editor().Check2[0].playerClick(); });
    EXPECT_EQ(changes(planesBytes(), f.gameFile("planes.dat")),
              (std::vector<ByteChange>{{recordStart(3) + 5, 0xFC, 0xFD}}));

    EditorFixture newest;
    EXPECT_EQ(newest.editor().yopt.count(), 8);
    EXPECT_EQ(newest.editor().yopt[7].caption(), "1950");
    EXPECT_TRUE(newest.editor().Label1.visible());
    EXPECT_NE(newest.editor().Label1.caption().find("changed  for online"), std::string::npos);
}

TEST(AirgridForm, editPlanesDatShowsTheEditorOnlyWhenTheGameHasTheFile) {
    GameDataFixture f;
    f.act([&] { OpenPlanesEditor(f.program); });
    EXPECT_FALSE(f.program.isLoaded("Airgrid"));

    // The name in capitals must be found too, so the lookup cannot depend on the case of the file
    // name.
    f.putGameFile("PLANES.DAT", planesBytes());
    f.act([&] { OpenPlanesEditor(f.program); });
    ASSERT_TRUE(f.program.isLoaded("Airgrid"));
    auto& editor = f.program.form<Airgrid>("Airgrid");
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.caption(), "Online Planes.dat binary editor");
    ASSERT_EQ(editor.List1.listCount(), 30);
    EXPECT_EQ(editor.List1.list(0), "P-38H");
    EXPECT_EQ(editor.List1.list(29), "V1 Doodlebug");
    EXPECT_EQ(editor.List1.listIndex(), -1);

    // Each opening starts with no aircraft chosen.
    f.act([&] { editor.List1.playerSelect(4); });
    f.act([&] { f.program.unload("Airgrid"); });
    f.act([&] { OpenPlanesEditor(f.program); });
    // The form is fetched again because the earlier reference was taken before the unload.
    EXPECT_EQ(f.program.form<Airgrid>("Airgrid").List1.listIndex(), -1);
    EXPECT_FALSE(f.program.form<Airgrid>("Airgrid").RecordShown());
    EXPECT_EQ(f.gameFile("PLANES.DAT"), planesBytes());
}

TEST(AirgridForm, theFirstEditionHasNoEditor) {
    GameDataFixture f(1);
    f.putGameFile("planes.dat", planesBytes());
    EXPECT_FALSE(f.program.isRegistered("Airgrid"));
    // The file exists, so it is the missing registration that keeps the editor closed, and the
    // call has to cope with that.
    f.act([&] { OpenPlanesEditor(f.program); });
    EXPECT_FALSE(f.program.isLoaded("Airgrid"));
}

}  // namespace
}  // namespace zek::gamedata
