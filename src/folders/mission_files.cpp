/*
 * Translates between the 8-digit AI code and the role cells of the 60-byte mission block, and
 * writes that block into the game folder. roleCell says where a role sits in the block and
 * aiCodePosition where it sits in the code; applyAiCode needs both to go from code to bytes, and
 * aiCodeOf goes back. No state is kept here: the caller owns the bytes. applyAiCode and pickPlane
 * refuse before they change a byte, whereas writeMissionFiles can stop with some files already
 * written.
 */
#include "folders/mission_files.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr std::array<AiRole, kAiRoleCount> kRoles = {AiRole::AlliedFighter, AiRole::AlliedBomber,
                                                     AiRole::AxisFighter, AiRole::AxisBomber};

// The AI code lists the roles in this order.
constexpr std::array<AiRole, kAiRoleCount> kCodeOrder = {
    AiRole::AxisBomber, AiRole::AlliedBomber, AiRole::AxisFighter, AiRole::AlliedFighter};

std::size_t indexOf(AiRole role) {
    return static_cast<std::size_t>(role);
}

}  // namespace

// As offsets the cells are 4, 44, 5 and 45; the Axis bomber, for example, is 2 * 20 + 5 = 45.
MissionCell roleCell(AiRole role) {
    switch (role) {
        case AiRole::AlliedFighter:
            return {0, 4};
        case AiRole::AlliedBomber:
            return {2, 4};
        case AiRole::AxisFighter:
            return {0, 5};
        case AiRole::AxisBomber:
            break;
    }
    return {2, 5};
}

// Must agree with kCodeOrder: entry n of that array starts at position 2 * n + 1, so the Allied
// bomber, entry 1, starts at 3. Otherwise a code made by aiCodeOf would be read back with its
// roles mixed up.
std::size_t aiCodePosition(AiRole role) {
    switch (role) {
        case AiRole::AxisBomber:
            return 1;
        case AiRole::AlliedBomber:
            return 3;
        case AiRole::AxisFighter:
            return 5;
        case AiRole::AlliedFighter:
            break;
    }
    return 7;
}

MissionBytes initialMissionBytes() {
    // The braces zero the whole block, so record 1 and the role cells need no further step.
    MissionBytes bytes{};
    for (std::size_t record : {std::size_t{0}, std::size_t{2}}) {
        const std::size_t start = record * kMissionRecordSize;
        bytes[start] = 2;
        bytes[start + 12] = 255;
        bytes[start + 13] = 255;
    }
    return bytes;
}

// The result is ordered by role number, not by place in the code: "01020304" gives {4, 2, 3, 1},
// with the Allied fighter first. A pair missing from a short code reads as 0.
platform::Result<std::array<int, kAiRoleCount>> aiCodeIndexes(std::string_view aiCode) {
    std::array<int, kAiRoleCount> indexes{};
    for (AiRole role : kRoles) {
        // Two characters read at most 99, so only a sign can take the value out of a byte.
        const double value =
            platform::Val(platform::Mid(aiCode, static_cast<long long>(aiCodePosition(role)), 2));
        if (value < 0) {
            return platform::fail("The AI code \"" + std::string(aiCode) +
                                  "\" is not 8 digits, so no aircraft can be set from it.");
        }
        indexes[indexOf(role)] = static_cast<int>(value);
    }
    return indexes;
}

platform::Status applyAiCode(MissionBytes& bytes, std::string_view aiCode) {
    // All four pairs are read before the first byte is stored, so a bad pair at the end cannot
    // leave half a code in the block.
    auto indexes = aiCodeIndexes(aiCode);
    if (!indexes) {
        return indexes.error();
    }
    for (AiRole role : kRoles) {
        bytes[roleCell(role).offset()] = static_cast<std::uint8_t>((*indexes)[indexOf(role)]);
    }
    return {};
}

std::string aiCodeOf(const MissionBytes& bytes) {
    std::string code;
    for (AiRole role : kCodeOrder) {
        // Two digits per role are enough because applyAiCode and pickPlane store no index above
        // 99.
        code += platform::twoDigits(bytes[roleCell(role).offset()]);
    }
    return code;
}

AiRole roleAfterPick(AiRole role) {
    switch (role) {
        case AiRole::AlliedFighter:
            return AiRole::AlliedBomber;
        case AiRole::AlliedBomber:
            return AiRole::AxisFighter;
        case AiRole::AxisFighter:
        case AiRole::AxisBomber:
            break;
    }
    return AiRole::AxisBomber;
}

platform::Result<AiRole> pickPlane(MissionBytes& bytes, AiRole role, std::size_t index) {
    // A byte could hold 100, but the third digit would not fit the role's pair in the code.
    if (index > kLargestAiIndex) {
        return platform::fail("Aircraft " + std::to_string(index) +
                              " cannot be chosen: the AI code holds the aircraft 00 to 99 only.");
    }
    bytes[roleCell(role).offset()] = static_cast<std::uint8_t>(index);
    return roleAfterPick(role);
}

std::vector<std::string> planeListOfCodes(std::span<const std::string> slotCodes) {
    std::vector<std::string> list;
    list.reserve(slotCodes.size());
    for (std::size_t k = 0; k < slotCodes.size(); ++k) {
        list.push_back(platform::twoDigits(static_cast<int>(k)) + ": " +
                       platform::upperAnsi(slotCodes[k]));
    }
    return list;
}

std::string roleLabel(const std::vector<std::string>& planeList, int index) {
    // A code can name an index up to 99 while the plane list is shorter, so an index past its end
    // is an ordinary case and gives an empty label.
    if (index < 0 || static_cast<std::size_t>(index) >= planeList.size()) {
        return {};
    }
    return planeList[static_cast<std::size_t>(index)];
}

platform::Status writeMissionFiles(std::string_view eawDir, const MissionBytes& bytes) {
    // The length is passed explicitly because the block is full of zero bytes, which would end a C
    // string early.
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (std::string_view name : kMissionFileNames) {
        if (auto status = platform::patchFile(platform::joinPath(eawDir, name), 0, data,
                                              platform::Growth::Allow);
            !status) {
            return status;
        }
    }
    return {};
}

}  // namespace zek::folders
