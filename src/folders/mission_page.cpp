/*
 * Runs the mission-file maker on top of the byte functions. The grid MISN is the store of the 60
 * bytes: a change reads it with gridBytes, alters that copy and puts it back with showBytes. A
 * pick in the plane list updates grid, label and AI code but writes no file. ApplyAICode goes the
 * other way, from Text4 to the grid and on to the files, and DoTheAIs puts a handed-over code in
 * front of that path and refreshes the labels after it.
 */
#include "folders/mission_page.h"

#include <algorithm>

#include "core/online_code.h"
#include "core/program.h"
#include "gamedata/pnameform.h"
#include "platform/files/listing.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

// The roles in the order of their options and labels.
constexpr AiRole kRoles[] = {AiRole::AlliedFighter, AiRole::AlliedBomber, AiRole::AxisFighter,
                             AiRole::AxisBomber};

}  // namespace

MissionPart::MissionPart(core::MainWindow& window, ScriptsPage& page)
    : core::Behaviour(window), page_(*page.missionMaker) {
    // The grid starts from the bytes every mission file starts from; nothing resets it later,
    // not even "Reset All".
    showBytes(initialMissionBytes());
    page_.List6.onClick = [this] { PickMisnPlane(); };
    // The signal only empties the list; filling it again is left to FillMisnPlaneList, reached
    // through the window's hook or the update button.
    window.SkinListRebuilding.subscribe([this] { page_.List6.clear(); });
    page_.Command17.onClick = [this] { WriteMisnFiles(); };
    page_.Command18.onClick = [this] { ApplyAICode(); };
    if (auto* online = window.port<core::OnlineCode>()) {
        // MagicNumberPart presses this button after filling the hand-over box, so this handler is
        // the link between a Magic Number and the mission files.
        online->doTheAis().onClick = [this] { DoTheAIs(); };
    }
    if (page_.UpdatePlaneList) {
        page_.UpdatePlaneList->onClick = [this] { FillMisnPlaneList(); };
    }
    window.FillMisnPlaneList.set([this] { FillMisnPlaneList(); });
}

MissionBytes MissionPart::gridBytes() const {
    MissionBytes bytes{};
    for (std::size_t r = 0; r < kMissionRecordCount; ++r) {
        for (std::size_t c = 0; c < kMissionRecordSize; ++c) {
            // The cells hold only what the maker put there: list positions, 0, 2 and 255.
            const double value =
                platform::Val(page_.MISN.textMatrix(static_cast<int>(r), static_cast<int>(c)));
            // The clamp keeps the cast from wrapping: 256 would turn into 0, and is stored as 255
            // instead.
            bytes[r * kMissionRecordSize + c] =
                static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
        }
    }
    return bytes;
}

// Writes each byte as decimal text, which gridBytes reads back to the same value.
void MissionPart::showBytes(const MissionBytes& bytes) {
    for (std::size_t r = 0; r < kMissionRecordCount; ++r) {
        for (std::size_t c = 0; c < kMissionRecordSize; ++c) {
            page_.MISN.setTextMatrix(static_cast<int>(r), static_cast<int>(c),
                                     platform::CStr(bytes[r * kMissionRecordSize + c]));
        }
    }
}

void MissionPart::FillMisnPlaneList() {
    page_.List6.clear();
    core::Program& program = this->program();
    const std::string& eawDir = program.state().EAWDir;
    // A pnames.str that cannot be read leaves the list as empty as before: the slot codes
    // stand in for the names, as without the file.
    if (!platform::listFiles(eawDir, "pnames.str").empty() && program.isRegistered("Pnameform") &&
        program.form<gamedata::Pnameform>("Pnameform").LoadPnames()) {
        // Reached only when the file exists, the form is registered and LoadPnames reports
        // success; the slot codes must not be added to the list as well.
        return;
    }
    for (const std::string& entry : planeListOfCodes(program.state().AircraftCodes)) {
        page_.List6.addItem(entry);
    }
}

void MissionPart::PickMisnPlane() {
    const int index = page_.List6.listIndex();
    // A negative index means that no entry is selected. Cast to size_t it would become a huge
    // number and bring up pickPlane's refusal instead of being ignored.
    if (index < 0) {
        return;
    }
    // The loop index serves Option3, Label28 and kRoles alike, so their orders must match. With no
    // role selected the click does nothing.
    for (int i = 0; i < 4; ++i) {
        if (!page_.Option3[i].value()) {
            continue;
        }
        // From the initial grid, clicking entry 7 for the Allied fighter sets the byte at offset
        // 4, makes Text4 "00000007" and selects the Allied bomber next. On a refusal this copy is
        // dropped and the grid stays as it was.
        MissionBytes bytes = gridBytes();
        auto next = pickPlane(bytes, kRoles[i], static_cast<std::size_t>(index));
        if (!next) {
            program().warn(next.error().describe());
            return;
        }
        showBytes(bytes);
        page_.Label28[i].setCaption(page_.List6.list(index));
        page_.Option3[static_cast<int>(*next)].setValue(true);
        page_.Text4.setText(aiCodeOf(bytes));
        return;
    }
}

// Takes the grid, not Text4: a code typed into the box reaches the files only through ApplyAICode.
void MissionPart::WriteMisnFiles() {
    if (auto status = writeMissionFiles(program().state().EAWDir, gridBytes()); !status) {
        program().report(status.error());
    }
}

void MissionPart::ApplyAICode() {
    // Starting from the grid keeps the bytes outside the role cells. A refused code leaves both
    // grid and files alone.
    MissionBytes bytes = gridBytes();
    if (auto status = applyAiCode(bytes, page_.Text4.text()); !status) {
        program().warn(status.error().describe());
        return;
    }
    showBytes(bytes);
    WriteMisnFiles();
}

void MissionPart::DoTheAIs() {
    // Without the online code Text4 keeps its text, and that is what gets applied.
    if (auto* online = window_.port<core::OnlineCode>()) {
        page_.Text4.setText(online->handedAiCode().text());
    }
    ApplyAICode();
    if (program().edition().hasUpdatePlaneListButton()) {
        return;  // that edition shows the aircraft only when picked
    }
    std::vector<std::string> planes;
    for (int i = 0; i < page_.List6.listCount(); ++i) {
        planes.push_back(page_.List6.list(i));
    }
    // ApplyAICode returns nothing, so the code is read again here, both for the indexes and to
    // notice a refusal.
    auto indexes = aiCodeIndexes(page_.Text4.text());
    if (!indexes) {
        return;  // told by ApplyAICode
    }
    for (int i = 0; i < 4; ++i) {
        // The indexes are ordered by role number, hence the step through kRoles; an index beyond
        // the list blanks the label.
        page_.Label28[i].setCaption(
            roleLabel(planes, (*indexes)[static_cast<std::size_t>(kRoles[i])]));
    }
}

}  // namespace zek::folders
