/*
 * Checks the 60-byte block that carries the aircraft of four AI roles, and its writing into the
 * game's mission files. Picks and AI codes both change the same four bytes, one per role, and
 * aiCodeOf reads those bytes back as eight digits. writeMissionFiles then lays the block over the
 * start of misn40.dat, misn43.dat, misn44.dat and misn45.dat, creating those that are missing.
 */
#include "folders/mission_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::TestDir;

// The size is passed along because the block is full of zero bytes, which would end a plain C
// string at once.
std::string asText(const MissionBytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The 60 bytes expected for the role aircraft given, every other byte as the start sets it.
std::string expectedBytes(int alliedFighter, int axisFighter, int alliedBomber, int axisBomber) {
    // The same pattern stands at 0 and at 40: a 2 first, the role bytes 4 and 5 further on, and
    // 255 at 12 and 13 further on. The first group holds the fighters, the second the bombers,
    // Allied before Axis in each.
    std::string bytes(60, '\0');
    bytes[0] = 2;
    bytes[12] = static_cast<char>(255);
    bytes[13] = static_cast<char>(255);
    bytes[40] = 2;
    bytes[52] = static_cast<char>(255);
    bytes[53] = static_cast<char>(255);
    bytes[4] = static_cast<char>(alliedFighter);
    bytes[5] = static_cast<char>(axisFighter);
    bytes[44] = static_cast<char>(alliedBomber);
    bytes[45] = static_cast<char>(axisBomber);
    return bytes;
}

TEST(MissionBytes, StartValues) {
    EXPECT_EQ(asText(initialMissionBytes()), expectedBytes(0, 0, 0, 0));
    EXPECT_EQ(aiCodeOf(initialMissionBytes()), "00000000");
}

TEST(MissionBytes, RoleCellsAndCodePositions) {
    struct Case {
        AiRole role;
        std::size_t offset;
        std::size_t position;
    };
    // Positions count from 1 and mark the first digit of a pair, and the code does not follow the
    // byte order. In 25071203 the 25 goes to byte 45, 07 to byte 44, 12 to byte 5 and 03 to byte
    // 4.
    const Case cases[] = {
        {AiRole::AlliedFighter, 4, 7},
        {AiRole::AlliedBomber, 44, 3},
        {AiRole::AxisFighter, 5, 5},
        {AiRole::AxisBomber, 45, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roleCell(c.role).offset(), c.offset);
        EXPECT_EQ(aiCodePosition(c.role), c.position);
    }
}

TEST(MissionBytes, FourPicksFillEveryRole) {
    MissionBytes bytes = initialMissionBytes();
    AiRole role = AiRole::AlliedFighter;
    // Each pick returns the role that comes next: Allied fighter, Allied bomber, Axis fighter,
    // Axis bomber. Slots 3, 7, 12 and 25 therefore come out in reverse as 25 07 12 03.
    for (std::size_t slot : {3, 7, 12, 25}) {
        auto next = pickPlane(bytes, role, slot);
        ASSERT_TRUE(next) << next.error().describe();
        role = *next;
    }
    EXPECT_EQ(role, AiRole::AxisBomber);  // the last role stays selected
    EXPECT_EQ(aiCodeOf(bytes), "25071203");
    EXPECT_EQ(asText(bytes), expectedBytes(3, 12, 7, 25));

    // A code whose first pair is below 10 still has 8 digits.
    MissionBytes single = initialMissionBytes();
    ASSERT_TRUE(pickPlane(single, AiRole::AxisBomber, 5));
    EXPECT_EQ(aiCodeOf(single), "05000000");
}

TEST(MissionBytes, PickBeyondTwoDigitsIsRefused) {
    MissionBytes bytes = initialMissionBytes();
    ASSERT_TRUE(pickPlane(bytes, AiRole::AlliedFighter, 99));
    // A role has only two digits in the AI code, so slot 100 could not be written there. The
    // refusal leaves the earlier pick of 99 and all other bytes unchanged.
    auto refused = pickPlane(bytes, AiRole::AlliedBomber, 100);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().describe().find("00 to 99"), std::string::npos);
    EXPECT_EQ(asText(bytes), expectedBytes(99, 0, 0, 0));
}

TEST(MissionBytes, ApplyAiCode) {
    struct Case {
        const char* code;
        std::string bytes;
    };
    // The pairs run from Axis bomber to Allied fighter, the reverse of the order of the arguments
    // here: 1x, 2y, 3z, 4w become 4, 3, 2, 1. A code cut short counts its missing pairs as 0.
    const Case cases[] = {
        {"25071203", expectedBytes(3, 12, 7, 25)},
        {"00000000", expectedBytes(0, 0, 0, 0)},
        {"99999999", expectedBytes(99, 99, 99, 99)},
        // The lenient reading: leading digits of each pair, 0 where there are none.
        {"1x2y3z4w", expectedBytes(4, 3, 2, 1)},
        {"abcd", expectedBytes(0, 0, 0, 0)},
        {"2507", expectedBytes(0, 0, 7, 25)},
    };
    for (const Case& c : cases) {
        MissionBytes bytes = initialMissionBytes();
        bytes[4] = 77;  // an earlier pick is overwritten
        ASSERT_TRUE(applyAiCode(bytes, c.code)) << c.code;
        EXPECT_EQ(asText(bytes), c.bytes) << c.code;
    }

    MissionBytes bytes = initialMissionBytes();
    // The second pair reads as -7, which is no slot. The first pair, 25, is fine but is not stored
    // either, so a refused code changes nothing.
    auto refused = applyAiCode(bytes, "25-71203");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().describe().find("25-71203"), std::string::npos);
    EXPECT_EQ(asText(bytes), expectedBytes(0, 0, 0, 0));
}

TEST(MissionBytes, PlaneListFromSlotCodes) {
    const std::vector<std::string> codes = {"p38h", "p38j", "Sp2a", "v1v1"};
    // The number is the slot counted from 00, always two digits here, and the code is put in
    // capitals.
    EXPECT_EQ(planeListOfCodes(codes),
              (std::vector<std::string>{"00: P38H", "01: P38J", "02: SP2A", "03: V1V1"}));
    std::vector<std::string> thirty(30, "h111");
    thirty.back() = "v1v1";
    const auto list = planeListOfCodes(thirty);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list[9], "09: H111");
    EXPECT_EQ(list[10], "10: H111");
    EXPECT_EQ(list.back(), "29: V1V1");
}

TEST(MissionBytes, RoleLabelsFromThePlaneList) {
    const std::vector<std::string> list = {"00: P38H", "01: P38J", "02: P47C"};
    EXPECT_EQ(roleLabel(list, 0), "00: P38H");
    EXPECT_EQ(roleLabel(list, 2), "02: P47C");
    // An index past the end, or -1, gives an empty label, as does an empty list.
    EXPECT_EQ(roleLabel(list, 3), "");
    EXPECT_EQ(roleLabel(list, -1), "");
    EXPECT_EQ(roleLabel({}, 0), "");
}

TEST(MissionFiles, WrittenInPlaceAndCreatedWhenMissing) {
    TestDir dir;
    std::string longFile(100, '\0');
    for (std::size_t i = 0; i < longFile.size(); ++i) {
        // The filler runs from A0 to AF, values that the mission block does not contain, so
        // overwritten and kept bytes cannot be confused.
        longFile[i] = static_cast<char>(0xA0 + i % 16);
    }
    dir.createFile("EAW/misn40.dat", longFile);
    dir.createFile("EAW/misn44.dat", "short");
    dir.createFile("EAW/MISN45.DAT", longFile);  // reached in any spelling

    MissionBytes bytes = initialMissionBytes();
    ASSERT_TRUE(applyAiCode(bytes, "25071203"));
    ASSERT_TRUE(writeMissionFiles(dir.path("EAW"), bytes));

    const std::string mission = expectedBytes(3, 12, 7, 25);
    // Only the first 60 bytes are replaced and the other 40 stay. A missing file, or one of 5
    // bytes, ends up exactly 60 long.
    EXPECT_EQ(dir.read("EAW/misn40.dat"), mission + longFile.substr(60));
    EXPECT_EQ(dir.read("EAW/misn43.dat"), mission);
    EXPECT_EQ(dir.read("EAW/misn44.dat"), mission);
    EXPECT_EQ(dir.read("EAW/MISN45.DAT"), mission + longFile.substr(60));
    // The file in capitals was found and reused; a second one in lower case would leave two rival
    // copies.
    EXPECT_FALSE(dir.exists("EAW/misn45.dat"));
}

TEST(MissionFiles, FailuresNameTheFile) {
    TestDir dir;
    // No game folder: nothing is created anywhere.
    auto missing = writeMissionFiles(dir.path("NoSuchFolder"), initialMissionBytes());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().describe().find("misn40.dat"), std::string::npos);
    EXPECT_FALSE(dir.exists("NoSuchFolder"));

    // A read-only file stops the work at that file and keeps its bytes.
    dir.createFile("EAW/misn43.dat", "game data");
    // The refusal rests on file permissions, so this needs a user who is bound by them, which root
    // is not.
    std::filesystem::permissions(
        dir.path("EAW/misn43.dat"),
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    auto readOnly = writeMissionFiles(dir.path("EAW"), initialMissionBytes());
    ASSERT_FALSE(readOnly);
    EXPECT_NE(readOnly.error().describe().find("misn43.dat"), std::string::npos);
    EXPECT_EQ(dir.read("EAW/misn43.dat"), "game data");
    // The files are written one after another with no undoing: misn40.dat already has its new
    // bytes when misn43.dat fails, and misn44.dat is never reached.
    EXPECT_EQ(dir.read("EAW/misn40.dat"), expectedBytes(0, 0, 0, 0));
    EXPECT_FALSE(dir.exists("EAW/misn44.dat"));
}

}  // namespace
}  // namespace zek::folders
