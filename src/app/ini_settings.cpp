/*
 * Carries the game's settings both ways between eaw.ini and the option controls. A click on an
 * option leads to inisave, which reads the template, gathers the options and the key-control
 * state, lets rebuildEawIni make the lines, puts the changed state back and writes the file and
 * the key-control byte. The start-up reading and the restore go the other way and set the controls
 * from a file. FormReady keeps the two apart: it is false while a file sets the controls, so their
 * clicks start no rebuild. The ini editor bypasses the rebuild, so text saved only to the game's
 * file is replaced by the next one.
 */
#include "app/ini_settings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/ini_read_back.h"
#include "app/ini_rebuild.h"
#include "app/key_controls.h"
#include "core/form_ready_pause.h"
#include "core/key_control_boxes.h"
#include "core/program.h"
#include "gamedata/key_control_byte.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::app {

namespace {

std::string gameIniPath(IniSettings& form) {
    return platform::joinPath(form.program().state().EAWDir, "eaw.ini");
}

std::string templatePath(IniSettings& form) {
    return platform::joinPath(form.program().state().ZEKDir, "eaw.ini");
}

// The template's lines, or the player is told why there are none.
platform::Result<std::vector<std::string>> readTemplate(IniSettings& form) {
    const std::string path = templatePath(form);
    // Tested apart from the read so that a missing template gets its own message. Both failures
    // promise an untouched eaw.ini, so a caller must stop before changing that file.
    if (!platform::fileExists(path)) {
        return platform::fail("The ZEK folder holds no template of eaw.ini:\r\n" + path +
                              "\r\nThe game's eaw.ini was left as it is.");
    }
    auto lines = platform::readLines(path);
    if (!lines) {
        return lines.error().withConsequence("\r\nThe game's eaw.ini was left as it is.");
    }
    return lines;
}

// The member of an option array that is selected, or -1.
int selectedMember(const IniSettings::Array<IniSettings::Option>& options) {
    int selected = -1;
    options.forEach([&selected](int index, const IniSettings::Option& option) {
        // The first selected member wins; later ones are ignored.
        if (selected < 0 && option.value()) {
            selected = index;
        }
    });
    return selected;
}

IniOptions optionsOnScreen(const IniSettings& form) {
    IniOptions options;
    options.resolution = selectedMember(form.general.Option2);
    // If either box is missing, both strings stay empty, so a width is not passed on without its
    // height.
    if (form.general.ScreenWidth.has(0) && form.general.ScreenWidth.has(1)) {
        options.pcWidth = form.general.ScreenWidth[0].text();
        options.pcHeight = form.general.ScreenWidth[1].text();
    }
    options.startOnGround = form.general.Check1.ticked();
    options.noAI = form.general.Check2.ticked();
    options.allowRespawn = form.general.Check3.ticked();
    options.night = form.general.Check12.ticked();
    options.syncRate = selectedMember(form.general.Option8);
    options.extraSquads = selectedMember(form.general.Option4);
    // The first edition's key-control boxes stand on its selection screen.
    if (const auto* boxes = form.window().port<core::KeyControlBoxes>()) {
        options.keyBoxes = boxes->tickedBoxes();
    }
    return options;
}

// Ignores -1 and an index the page does not have, so an index read from a file can be passed
// without a test.
void select(const IniSettings::Array<IniSettings::Option>& options, int index) {
    if (index >= 0 && options.has(index)) {
        options[index].setValue(true);
    }
}

// Needed before applyReadBack, which only ticks boxes and never unticks them. The loop ends at 6,
// so member 7 ("PC") keeps its value, as does the night box Check12.
void clearResolutionsAndBoxes(IniSettings& form) {
    for (int i = 0; i <= 6; ++i) {
        if (form.general.Option2.has(i)) {
            form.general.Option2[i].setValue(false);
        }
    }
    form.general.Check1.setValue(0);
    form.general.Check2.setValue(0);
    form.general.Check3.setValue(0);
}

// Sets only what the file turned on: a false flag or an index of -1 leaves its control as it was.
// Callers therefore clear the controls first, and hold FormReady false so that no rebuild runs
// from half-set options.
void applyReadBack(IniSettings& form, const IniReadBack& read) {
    select(form.general.Option2, read.resolution);
    if (read.startOnGround) {
        form.general.Check1.setValue(1);
    }
    if (read.noAI) {
        form.general.Check2.setValue(1);
    }
    if (read.allowRespawn) {
        form.general.Check3.setValue(1);
    }
    select(form.general.Option8, read.syncRate);
    select(form.general.Option4, read.extraSquads);
}

// A file whose key-control byte cannot be written is left as it is; the player is told the
// first time in the window's life.
void writeKeyControlByte(IniSettings& form, bool& warned) {
    const core::ModuleState& state = form.program().state();
    // An unticked Check4 writes 0, whatever KCNumber holds. Only the low eight bits reach the
    // files, so 300 would be written as 44.
    const int number = form.general.Check4.ticked() ? state.KCNumber : 0;
    const auto failures = gamedata::writeKeyControlByte(
        state.EAWDir, static_cast<std::uint8_t>(number & 0xFF), gamedata::KeyControlFiles::Both);
    if (!failures.empty() && !warned) {
        warned = true;
        form.program().warn("The key-control byte could not be written:\r\n" +
                            gamedata::describeFailures(failures) +
                            "\r\nThe file was left as it is.");
    }
}

// Start-up and restore choose their readers separately: an edition of the Common form gets Startup
// here and Restore in restoreReader, while one of the FirstEdition form gets
// SelectionScreenStartup here and FirstEditionRestore there.
IniReader startupReader(const Edition& edition) {
    return edition.iniReadForm() == IniReadForm::Common ? IniReader::Startup
                                                        : IniReader::SelectionScreenStartup;
}

IniReader restoreReader(const Edition& edition) {
    return edition.iniReadForm() == IniReadForm::FirstEdition ? IniReader::FirstEditionRestore
                                                              : IniReader::Restore;
}

// Compares the whole file with the joined lines. A failed read counts as a difference and goes on
// to the write, so the caller gets the write's error and not the read's.
platform::Status unchangedOrWritten(const std::string& path,
                                    const std::vector<std::string>& lines) {
    const std::string text = platform::joinLinesCrLf(lines);
    if (auto current = platform::readFile(path, platform::kTextFileLimit);
        current && *current == text) {
        return {};
    }
    return platform::writeFileAtomically(path, text);
}

}  // namespace

// The handlers and hooks set here capture this object, so it must live as long as the controls and
// the window can call them.
IniSettings::IniSettings(core::MainWindow& window, GeneralSettingsPage& general,
                         InvisiblesPage& hidden, KeyControls& keys)
    : core::Behaviour(window), general(general), hidden(hidden), keys_(keys) {
    window.inisave.set([this] { inisave(); });
    auto rebuildWhenReady = [this] {
        if (window_.FormReady) {
            inisave();
        }
    };
    general.Check1.onClick = rebuildWhenReady;
    general.Check2.onClick = rebuildWhenReady;
    general.Check3.onClick = rebuildWhenReady;
    general.Check12.onClick = rebuildWhenReady;
    general.Option2.onClick = [rebuildWhenReady](int) { rebuildWhenReady(); };
    general.Option4.onClick = [rebuildWhenReady](int) { rebuildWhenReady(); };
    // Needs no FormReady test of its own, because inisave starts with the same one.
    general.Option8.onClick = [this](int) { inisave(); };
    general.Command2.onClick = [this] { RestoreOriginalIni(); };
    window_.RestoreOriginalIni.set([this] { RestoreOriginalIni(); });
    general.IniEdit.onClick = [this] { ShowIniEditor(); };
    general.InSaver.onClick = [this] { SaveIniText(); };
    general.Frame21.onClick = [this] { HideIniEditor(); };
    general.Frame21.onDblClick = [this] { HideIniEditor(); };
}

void IniSettings::inisave() {
    if (!window_.FormReady) {
        return;
    }
    // A template that cannot be read skips only the eaw.ini part; the key-control byte at the end
    // is still written.
    if (auto lines = readTemplate(*this); !lines) {
        program().warn(lines.error().describe());
    } else {
        KeyControlState kc;
        kc.applyRow = keys_.ApplyKCRow;
        // A caption on Label21 is the mark of a chosen line, so whatever empties that label also
        // drops the choice for the next rebuild.
        kc.lineChosen = !general.Label21.caption().empty();
        kc.line = keys_.chosenKeyControlLine();
        kc.origDisplayInfo = keys_.OrigDisplayInfo;
        kc.dispLab = hidden.DispLab.caption();
        kc.hudLab = hidden.HUDLab.caption();
        IniRebuild rebuilt = rebuildEawIni(std::move(*lines), optionsOnScreen(*this),
                                           IniRules::of(program().edition()), kc);
        // Stored back before the write is tried, so the apply request stays cleared and the labels
        // stay current even when eaw.ini cannot be written.
        keys_.ApplyKCRow = rebuilt.keyControl.applyRow;
        keys_.OrigDisplayInfo = rebuilt.keyControl.origDisplayInfo;
        hidden.DispLab.setCaption(rebuilt.keyControl.dispLab);
        hidden.HUDLab.setCaption(rebuilt.keyControl.hudLab);

        const std::string target = gameIniPath(*this);
        // A read-only mark set by an earlier rebuild has to come off before the write. It comes
        // off even when the text turns out unchanged, which is why makeReadOnly below also runs
        // after a rebuild that wrote nothing.
        if (platform::fileExists(target)) {
            (void)platform::clearAttributes(target);  // a failure shows in the write below
        }
        // Policy: a rebuild runs on every option click; a game folder whose eaw.ini cannot
        // be written at all tells the player once, not at every click.
        // A rebuild that leaves eaw.ini as it is writes nothing: a script that loads many
        // folders rebuilds it after each one.
        if (platform::Status written = unchangedOrWritten(target, rebuilt.lines); !written) {
            if (!iniWriteWarned_) {
                iniWriteWarned_ = true;
                program().report(written.error().withConsequence(
                    "\r\nThe game's eaw.ini was left as it is; the settings chosen "
                    "here reach the game only when it can be written."));
            }
        } else {
            // A success arms the warning again: of the results fail, fail, success, fail, the
            // first and the last failure are reported. The flag for the key-control byte is not
            // reset like this.
            iniWriteWarned_ = false;
            // The second edition keeps the game from changing its eaw.ini between rebuilds.
            if (program().edition().iniSaveMakesIniReadOnly()) {
                if (auto locked = platform::makeReadOnly(target); !locked) {
                    program().warn(locked.error().describe());
                }
            }
        }
    }
    writeKeyControlByte(*this, keyControlByteWarned_);
}

platform::Status IniSettings::readBackStartupIni() {
    // Holds FormReady false until the return and then gives it back its earlier value, so start-up
    // does not become ready too soon through this call.
    core::FormReadyPause pause(window_.FormReady, core::FormReadyPause::After::AsBefore);
    clearResolutionsAndBoxes(*this);
    // The defaults go in before the read, so they stand when the file cannot be read or names no
    // such value.
    select(general.Option4, 0);
    select(general.Option8, 0);
    auto lines = platform::readLines(gameIniPath(*this));
    if (lines) {
        applyReadBack(*this, readBackIni(*lines, startupReader(program().edition()),
                                         program().edition().syncOptionForm()));
    }
    if (!lines) {
        return lines.error();
    }
    return {};
}

void IniSettings::RestoreOriginalIni() {
    // Unlike the start-up reading, this ends with FormReady true on every return, the early ones
    // included, even if it was false on entry.
    core::FormReadyPause pause(window_.FormReady, core::FormReadyPause::After::Ready);
    core::ModuleState& state = program().state();
    // The first edition's key-control boxes go back to enabled, last to first; with FormReady
    // false their clicks rebuild nothing. Done first, so a restore that finds no template
    // still leaves every key of the game's controls enabled on screen.
    if (auto* boxes = window_.port<core::KeyControlBoxes>()) {
        boxes->untickAll();
    }
    const std::string iniTemplate = templatePath(*this);
    const std::string gameIni = gameIniPath(*this);
    // Read before the copy, so an unreadable template stops the restore while the game's file is
    // still untouched. The same lines later set the options.
    auto lines = readTemplate(*this);
    if (!lines) {
        program().warn(lines.error().describe());
        return;
    }
    if (platform::fileExists(gameIni)) {
        (void)platform::clearAttributes(gameIni);  // a failure shows in the copy below
    }
    // A failed copy ends the restore here, before the program and the options are touched, so the
    // screen does not show settings that the game's file lacks.
    if (auto copied = platform::copyFile(iniTemplate, gameIni); !copied) {
        program().report(
            copied.error().withConsequence("\r\nThe game's eaw.ini was left as it is."));
        return;
    }

    if (program().edition().restoreIniAlsoRestoresExe()) {
        const std::string pristineExe = platform::joinPath(state.ZEKDir, "eaw.exe");
        const std::string gameExe = platform::joinPath(state.EAWDir, "eaw.exe");
        if (platform::fileExists(gameExe)) {
            (void)platform::clearAttributes(gameExe);
        }
        // A failure here is reported but does not end the restore: eaw.ini is already back, so the
        // options must still follow it. The record of applied patches is emptied only after a
        // successful copy, because otherwise the program in the game folder has not been replaced.
        if (auto copied = platform::copyFile(pristineExe, gameExe); !copied) {
            program().report(
                copied.error().withConsequence("\r\nThe game's eaw.exe was left as it is."));
        } else if (program().edition().exeRestoreForgetsLdr()) {
            // The pristine program holds none of the applied patches any more.
            const std::string applied = platform::joinPath(state.EAWDir, "LDRsLoaded.txt");
            if (platform::fileExists(applied)) {
                if (auto emptied = platform::writeFileAtomically(applied, ""); !emptied) {
                    program().warn(emptied.error().describe());
                }
            }
            // The LDR page's list and rows follow.
            window_.ForgetAppliedLdrs();
        }
    }

    clearResolutionsAndBoxes(*this);
    applyReadBack(*this, readBackIni(*lines, restoreReader(program().edition()),
                                     program().edition().syncOptionForm()));

    // Drops the key-control choice on screen, so the next inisave passes lineChosen as false and
    // does not apply the old line to the restored settings.
    general.Label21.setCaption("");
    general.Option13.forEach([](int, Option& option) { option.setValue(false); });
    general.Label40.setCaption("00");
}

void IniSettings::ShowIniEditor() {
    // The frame is shown and emptied before the file is tried, so a failure leaves an empty box
    // and not the text of an earlier showing.
    general.Frame21.setVisible(true);
    general.Text14.setText("");
    const std::string path = gameIniPath(*this);
    if (!platform::fileExists(path)) {
        program().warn("The game folder holds no eaw.ini:\r\n" + path);
        return;
    }
    auto lines = platform::readLines(path);
    if (!lines) {
        program().warn(lines.error().describe());
        return;
    }
    general.Text14.setText(platform::joinLinesCrLf(*lines));
}

// Each save ends the text with one more CR LF and shows it, so the box holds exactly what was
// written; with "Also in ZEK Directory" the template gets the text and one more CR LF again.
void IniSettings::SaveIniText() {
    // With "a" in the box, the game's file gets "a" and one CR LF. If the template is saved too,
    // it gets "a" and two, and the box then shows that longer text.
    const std::string text = general.Text14.text() + "\r\n";
    if (auto written = platform::writeFileAtomically(gameIniPath(*this), text); !written) {
        program().report(written.error().withConsequence("\r\nNothing was saved."));
        return;
    }
    general.Text14.setText(text);
    if (general.Check13.ticked()) {
        const std::string again = text + "\r\n";
        // The game's file is already saved at this point, so a failure here concerns the template
        // alone and the box keeps the text the game's file holds.
        if (auto written = platform::writeFileAtomically(templatePath(*this), again); !written) {
            program().report(
                written.error().withConsequence("\r\nThe template was left as it is."));
            return;
        }
        general.Text14.setText(again);
    }
}

// Nothing is saved on closing; the next ShowIniEditor replaces the box's text with the file's.
void IniSettings::HideIniEditor() {
    general.Frame21.setVisible(false);
}

}  // namespace zek::app
