/*
 * Turns clicks on the scripts page into script previews, replays, saves and deletions. A file
 * chosen in File10 is read into List2, and a replay takes its entries from List2, so a preview
 * must come before a run. A GUP run plans a series of packages from the code in Text5 and the
 * ticked options, then sends each through that same preview and replay. Panels and ports that an
 * edition may lack are tested for null before use.
 */
#include "folders/autoscript_page.h"

#include "core/program.h"
#include "folders/gup_packages.h"
#include "folders/script_list_view.h"
#include "folders/script_replay.h"
#include "folders/window_replay.h"

namespace zek::folders {

// The handlers keep `this`, and some a reference into `page.hostGup`, so this object and that
// panel must stay in place for as long as the controls can fire. `Check9_` is null when the window
// has no online port.
AutoScriptPart::AutoScriptPart(core::MainWindow& window, ScriptsPage& page)
    : core::Behaviour(window),
      page_(page),
      options_(ScriptOptions::of(window.program().edition())),
      online_(window.port<core::OnlineCode>()),
      Check9_(online_ != nullptr ? online_->associatedSkins() : nullptr) {
    // The flag keeps a selection made by `runPackage` from previewing here, since `runPackage`
    // previews for itself afterwards.
    page.File10.onClick = [this] {
        if (!choosingPackage_) {
            PreviewAutoScript();
        }
    };
    page.Command6.onClick = [this] { RunAutoScript(); };
    window.RunAutoScript.set([this] { RunAutoScript(); });
    page.Option5.onClick = [this](int index) { ShowScriptKind(index); };
    page.Command7.onClick = [this] { SaveAutoScript(); };
    if (page.Command4) {
        page.Command4->onClick = [this] { DeleteAutoScript(); };
    }
    if (window.program().edition().hasEarlyExitAndHelpLabel() && page.Label5.has(0)) {
        // The help over the editor goes away when clicked, until the window is loaded again.
        page.Label5.onClick = [this](int) { page_.Label5[0].setVisible(false); };
    }
    if (page.hostGup) {
        ScriptsPage::HostGupPanel& gup = *page.hostGup;
        gup.Check8.onClick = [this, &gup] { gup.Command19.setEnabled(gup.Check8.ticked()); };
        gup.Command19.onClick = [this] { LoadGupCombination(); };
        // The two skin boxes always agree.
        gup.Check10.onClick = [this, &gup] {
            if (Check9_ != nullptr) {
                Check9_->setValue(gup.Check10.value());
            }
        };
        if (Check9_ != nullptr) {
            Check9_->onClick = [this, &gup] { gup.Check10.setValue(Check9_->value()); };
        }
    }
    if (online_ != nullptr) {
        // The button follows the length of the code: "ABCD" enables it, while three or five
        // characters disable it.
        online_->handedGupCode().onChange = [this] {
            online_->doTheGups().setEnabled(online_->handedGupCode().text().size() == 4);
        };
        online_->doTheGups().onClick = [this] { DoTheGups(); };
        online_->handedAiCode().onChange = [this] {
            online_->doTheAis().setEnabled(online_->handedAiCode().text().size() == 8);
        };
    }
    window.autofart.set([this] { autofart(); });
}

// Clears List2 before anything can fail, so an empty selection or an unreadable file leaves
// nothing for `RunAutoScript` to replay.
void AutoScriptPart::PreviewAutoScript() {
    page_.List2.clear();
    const std::string name = page_.File10.fileName();
    if (name.empty()) {
        return;
    }
    auto entries = readScript(page_.File10.path(), name);
    if (!entries) {
        program().report(entries.error());
        return;
    }
    for (const std::string& entry : *entries) {
        page_.List2.addItem(entry);
    }
    // While Check8 is ticked a preview also rewrites the code in Text5, which is why `autofart`
    // takes its copy of the code before running packages.
    if (page_.hostGup && page_.hostGup->Check8.ticked()) {
        page_.hostGup->Text5.setText(gupCodeAfterPreview(page_.hostGup->Text5.text(), name));
    }
}

// Copies the entries out of List2 first, so the replay works from its own list whatever happens to
// the control meanwhile.
void AutoScriptPart::RunAutoScript() {
    std::vector<std::string> entries;
    for (int i = 0; i < page_.List2.listCount(); ++i) {
        entries.push_back(page_.List2.list(i));
    }
    WindowReplayTarget target(window_);
    replayEntries(entries, target, ReplayRules::autoScript(options_.runner, options_.keepsAiAndKc));
}

// Index 0 shows all scripts with the plain run button; another index shows GUP files and swaps in
// Command19 where the host panel exists.
void AutoScriptPart::ShowScriptKind(int index) {
    const ScriptKind kind = index == 0 ? ScriptKind::AllFiles : ScriptKind::GupFiles;
    showListView(program(), page_.File10, scriptListView(kind, program().state().ZEKDir, options_));
    page_.Command6.setVisible(kind == ScriptKind::AllFiles);
    if (page_.hostGup) {
        page_.hostGup->Check8.setValue(kind == ScriptKind::GupFiles ? 1 : 0);
        page_.hostGup->Command19.setVisible(kind == ScriptKind::GupFiles);
    }
}

ScriptExtras AutoScriptPart::savedExtras() const {
    ScriptExtras extras;
    if (!page_.scriptExtras) {
        return extras;
    }
    extras.ai = page_.scriptExtras->SaveAI.value() == 1;
    if (page_.missionMaker) {
        extras.aiCode = page_.missionMaker->Text4.text();
    }
    extras.keyControl = page_.scriptExtras->SaveKC.value() == 1;
    // The key-control selection is kept by its caption, as the replay looks it up.
    auto* choice = window_.port<core::KeyControlChoice>();
    // `line(i)` returning null marks the end of the choices; the first selected line wins, and
    // with none selected the selection stays at its default.
    for (int i = 0; choice != nullptr; ++i) {
        platform::OptionButton* line = choice->line(i);
        if (line == nullptr) {
            break;
        }
        if (line->value()) {
            extras.keyControlSelection = line->caption();
            break;
        }
    }
    return extras;
}

// The path is settled before anything is written, and a failure at either step leaves the file
// list unrefreshed.
void AutoScriptPart::SaveAutoScript() {
    auto path = scriptSavePath(program().state().ZEKDir, page_.Text1.text(), options_);
    if (!path) {
        program().warn(path.error().describe());
        return;
    }
    if (auto status = saveScript(*path, scriptBytes(page_.Text2.text(), savedExtras())); !status) {
        program().report(status.error());
        return;
    }
    page_.File10.refresh();
}

void AutoScriptPart::DeleteAutoScript() {
    const std::string name = page_.File10.fileName();
    if (!page_.Command4 || page_.File10.listIndex() < 0 || name.empty()) {
        return;
    }
    if (auto status = deleteScript(page_.File10.path(), name); !status) {
        program().report(status.error());
    }
    // Reached after a failed deletion too, so the list again shows what is on disk and the preview
    // is emptied either way.
    page_.File10.refresh();
    page_.List2.clear();
}

// Tests the options from 3 down to 1, so the highest index wins: with 1 and 3 both selected the
// result is 'D'. Zero means no season is selected or there is no online port.
char AutoScriptPart::seasonLetter() const {
    const auto selected = [this](int index) {
        const platform::OptionButton* option =
            online_ != nullptr ? online_->season(index) : nullptr;
        return option != nullptr && option->value();
    };
    if (selected(3)) {
        return 'D';
    }
    if (selected(2)) {
        return 'W';
    }
    if (selected(1)) {
        return 'S';
    }
    return 0;
}

// Selects the package by exact name with the click handler held off, then previews once and
// replays. The preview has to come first because it fills the List2 that the replay reads.
void AutoScriptPart::runPackage(const std::string& name) {
    platform::FileListBox& list = page_.File10;
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.list(i) == name) {
            choosingPackage_ = true;
            list.setListIndex(i);
            choosingPackage_ = false;
            break;
        }
    }
    PreviewAutoScript();
    RunAutoScript();
}

// Works in three stages: lists the packages, lets `planGupRun` order the steps, then carries them
// out. The plane list is hidden meanwhile and shown again at the end, even when the package view
// could not be shown.
void AutoScriptPart::autofart() {
    if (!page_.hostGup) {
        return;  // no GUP packages in this edition
    }
    ScriptsPage::HostGupPanel& gup = *page_.hostGup;
    platform::ListBox* planes = page_.missionMaker ? &page_.missionMaker->List6 : nullptr;
    if (planes != nullptr) {
        planes->setVisible(false);
    }
    const std::string code = gup.Text5.text();
    if (showListView(program(), page_.File10, packageRunView(program().state().ZEKDir, options_))) {
        // The names are copied before the first step, so the plan does not depend on File10 while
        // `runPackage` moves its selection.
        std::vector<std::string> packages;
        for (int i = 0; i < page_.File10.listCount(); ++i) {
            packages.push_back(page_.File10.list(i));
        }
        GupRun run;
        run.code = code;
        // Without a season letter `run.season` keeps its initial value.
        if (const char letter = seasonLetter(); letter != 0) {
            run.season = letter;
        }
        run.ignoreSeason = page_.Option9.has(0) && page_.Option9[0].value();
        run.terrain = gup.Check11.ticked();
        // Either skin box is enough, and Check9_ counts only where the window has it.
        run.unloadSkins = gup.Check10.ticked() || (Check9_ != nullptr && Check9_->ticked());
        for (const GupStep& step : planGupRun(packages, run)) {
            switch (step.kind) {
                case GupStep::Kind::RunPackage:
                    runPackage(step.package);
                    break;
                case GupStep::Kind::UntickTerrain:
                    gup.Check11.setValue(0);
                    break;
                case GupStep::Kind::UnloadSkins:
                    window_.Skinkill();
                    break;
                // Puts back the code read at the start, undoing what previews of the packages made
                // of it.
                case GupStep::Kind::RestoreCode:
                    gup.Text5.setText(code);
                    break;
            }
        }
    }
    window_.FillMisnPlaneList();
    if (planes != nullptr) {
        planes->setVisible(true);
    }
}

// Wraps `autofart` for the button: the caption changes only for the run and is then put back,
// unless the edition runs quietly. The loaded list is written once, after the whole run.
void AutoScriptPart::LoadGupCombination() {
    if (!page_.hostGup || !page_.hostGup->Check8.ticked()) {
        return;
    }
    const bool quiet = options_.quietGupCombination;
    const std::string caption = window_.caption();
    if (!quiet) {
        window_.setCaption(std::string(kGupRunCaption));
    }
    autofart();
    if (!quiet && page_.magicNumber) {
        // Copied after the run, so Text8 shows the code the run left in Text5.
        page_.magicNumber->Text8.setText(page_.hostGup->Text5.text());
    }
    window_.WriteFoldersLoaded();
    if (!quiet) {
        window_.setCaption(caption);
    }
    // `autofart` switched File10 to the package view, so the GUP pattern is set again for the
    // player.
    page_.File10.setPattern(
        scriptListView(ScriptKind::GupFiles, program().state().ZEKDir, options_).pattern);
}

// The handed code must reach Text5 before `autofart`, which reads its code from there. Check8 is
// not consulted on this route.
void AutoScriptPart::DoTheGups() {
    if (online_ != nullptr && page_.hostGup) {
        page_.hostGup->Text5.setText(online_->handedGupCode().text());
    }
    autofart();
}

}  // namespace zek::folders
