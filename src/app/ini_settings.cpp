#include <cstdint>
#include <string>
#include <vector>

#include "app/ini_read_back.h"
#include "app/ini_rebuild.h"
#include "app/key_control_byte.h"
#include "app/zek_form.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::app {

namespace {

std::string gameIniPath(ZEKForm& form) {
    return platform::joinPath(form.program().state().EAWDir, "eaw.ini");
}

std::string templatePath(ZEKForm& form) {
    return platform::joinPath(form.program().state().ZEKDir, "eaw.ini");
}

// The template's lines, or the player is told why there are none.
platform::Result<std::vector<std::string>> readTemplate(ZEKForm& form) {
    const std::string path = templatePath(form);
    if (!platform::fileExists(path)) {
        return platform::fail("The ZEK folder holds no template of eaw.ini:\r\n" + path +
                              "\r\nThe game's eaw.ini was left as it is.");
    }
    auto lines = platform::readLines(path);
    if (!lines) {
        return platform::fail(lines.error().describe() +
                              "\r\nThe game's eaw.ini was left as it is.");
    }
    return lines;
}

// The member of an option array that is selected, or -1.
int selectedMember(const ZEKForm::Array<ZEKForm::Option>& options) {
    int selected = -1;
    options.forEach([&selected](int index, const ZEKForm::Option& option) {
        if (selected < 0 && option.value()) {
            selected = index;
        }
    });
    return selected;
}

IniOptions optionsOnScreen(const ZEKForm& form) {
    IniOptions options;
    options.resolution = selectedMember(form.Option2);
    if (form.ScreenWidth.has(0) && form.ScreenWidth.has(1)) {
        options.pcWidth = form.ScreenWidth[0].text();
        options.pcHeight = form.ScreenWidth[1].text();
    }
    options.startOnGround = form.Check1.ticked();
    options.noAI = form.Check2.ticked();
    options.allowRespawn = form.Check3.ticked();
    options.night = form.Check12.ticked();
    options.syncRate = selectedMember(form.Option8);
    options.extraSquads = selectedMember(form.Option4);
    return options;
}

void select(const ZEKForm::Array<ZEKForm::Option>& options, int index) {
    if (index >= 0 && options.has(index)) {
        options[index].setValue(true);
    }
}

void clearResolutionsAndBoxes(ZEKForm& form) {
    for (int i = 0; i <= 6; ++i) {
        if (form.Option2.has(i)) {
            form.Option2[i].setValue(false);
        }
    }
    form.Check1.setValue(0);
    form.Check2.setValue(0);
    form.Check3.setValue(0);
}

void applyReadBack(ZEKForm& form, const IniReadBack& read) {
    select(form.Option2, read.resolution);
    if (read.startOnGround) {
        form.Check1.setValue(1);
    }
    if (read.noAI) {
        form.Check2.setValue(1);
    }
    if (read.allowRespawn) {
        form.Check3.setValue(1);
    }
    select(form.Option8, read.syncRate);
    select(form.Option4, read.extraSquads);
}

// A file whose key-control byte cannot be written is left as it is; the player is told the
// first time in the window's life.
void writeKeyControlByte(ZEKForm& form) {
    const core::ModuleState& state = form.program().state();
    const int number = form.Check4.ticked() ? state.KCNumber : 0;
    const auto failures = app::writeKeyControlByte(
        state.EAWDir, static_cast<std::uint8_t>(number & 0xFF), KeyControlFiles::Both);
    if (!failures.empty() && !form.KeyControlByteWarned) {
        form.KeyControlByteWarned = true;
        form.program().warn("The key-control byte could not be written:\r\n" +
                            describeFailures(failures) + "\r\nThe file was left as it is.");
    }
}

}  // namespace

void ZEKForm::wireSettings() {
    auto rebuildWhenReady = [this] {
        if (FormReady) {
            inisave();
        }
    };
    Check1.onClick = rebuildWhenReady;
    Check2.onClick = rebuildWhenReady;
    Check3.onClick = rebuildWhenReady;
    Check12.onClick = rebuildWhenReady;
    Option2.onClick = [rebuildWhenReady](int) { rebuildWhenReady(); };
    Option4.onClick = [rebuildWhenReady](int) { rebuildWhenReady(); };
    Option8.onClick = [this](int) { inisave(); };
    Command2.onClick = [this] { RestoreOriginalIni(); };
    IniEdit.onClick = [this] { ShowIniEditor(); };
    InSaver.onClick = [this] { SaveIniText(); };
    Frame21.onClick = [this] { HideIniEditor(); };
    Frame21.onDblClick = [this] { HideIniEditor(); };
}

void ZEKForm::inisave() {
    if (!FormReady) {
        return;
    }
    if (auto lines = readTemplate(*this); !lines) {
        program().warn(lines.error().describe());
    } else {
        KeyControlState kc;
        kc.applyRow = ApplyKCRow;
        kc.lineChosen = !Label21.caption().empty();
        kc.line = chosenKeyControlLine();
        kc.origDisplayInfo = OrigDisplayInfo;
        kc.dispLab = DispLab.caption();
        kc.hudLab = HUDLab.caption();
        IniRebuild rebuilt =
            rebuildEawIni(*lines, optionsOnScreen(*this), IniRules::of(program().edition()), kc);
        ApplyKCRow = rebuilt.keyControl.applyRow;
        OrigDisplayInfo = rebuilt.keyControl.origDisplayInfo;
        DispLab.setCaption(rebuilt.keyControl.dispLab);
        HUDLab.setCaption(rebuilt.keyControl.hudLab);

        const std::string target = gameIniPath(*this);
        if (platform::fileExists(target)) {
            (void)platform::clearAttributes(target);  // a failure shows in the write below
        }
        if (auto written = platform::writeLines(target, rebuilt.lines); !written) {
            program().warn(written.error().describe() +
                           "\r\nThe game's eaw.ini was left as it is.");
        }
    }
    writeKeyControlByte(*this);
}

platform::Status ZEKForm::readBackStartupIni() {
    const bool ready = FormReady;
    FormReady = false;
    clearResolutionsAndBoxes(*this);
    select(Option4, 0);
    select(Option8, 0);
    auto lines = platform::readLines(gameIniPath(*this));
    if (lines) {
        applyReadBack(
            *this, readBackIni(*lines, IniReader::Startup, program().edition().syncOptionForm()));
    }
    FormReady = ready;
    if (!lines) {
        return lines.error();
    }
    return {};
}

void ZEKForm::RestoreOriginalIni() {
    FormReady = false;
    core::ModuleState& state = program().state();
    CopySource = templatePath(*this);
    CopyTarget = gameIniPath(*this);
    auto lines = readTemplate(*this);
    if (!lines) {
        program().warn(lines.error().describe());
        FormReady = true;
        return;
    }
    if (platform::fileExists(CopyTarget)) {
        (void)platform::clearAttributes(CopyTarget);  // a failure shows in the copy below
    }
    if (auto copied = platform::copyFile(CopySource, CopyTarget); !copied) {
        program().warn(copied.error().describe() + "\r\nThe game's eaw.ini was left as it is.");
        FormReady = true;
        return;
    }

    if (program().edition().restoreIniAlsoRestoresExe()) {
        CopySource = platform::joinPath(state.ZEKDir, "eaw.exe");
        CopyTarget = platform::joinPath(state.EAWDir, "eaw.exe");
        if (platform::fileExists(CopyTarget)) {
            (void)platform::clearAttributes(CopyTarget);
        }
        if (auto copied = platform::copyFile(CopySource, CopyTarget); !copied) {
            program().warn(copied.error().describe() + "\r\nThe game's eaw.exe was left as it is.");
        } else if (program().edition().exeRestoreForgetsLdr()) {
            // The pristine program holds none of the applied patches any more.
            const std::string applied = platform::joinPath(state.EAWDir, "LDRsLoaded.txt");
            if (platform::fileExists(applied)) {
                if (auto emptied = platform::writeFileAtomically(applied, ""); !emptied) {
                    program().warn(emptied.error().describe());
                }
            }
        }
    }

    clearResolutionsAndBoxes(*this);
    applyReadBack(*this,
                  readBackIni(*lines, IniReader::Restore, program().edition().syncOptionForm()));

    Label21.setCaption("");
    Option13.forEach([](int, Option& option) { option.setValue(false); });
    Label40.setCaption("00");
    FormReady = true;
}

void ZEKForm::ShowIniEditor() {
    Frame21.setVisible(true);
    Text14.setText("");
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
    Text14.setText(platform::joinLinesCrLf(*lines));
}

// Each save ends the text with one more CR LF and shows it, so the box holds exactly what was
// written; with "Also in ZEK Directory" the template gets the text and one more CR LF again.
void ZEKForm::SaveIniText() {
    const std::string text = Text14.text() + "\r\n";
    if (auto written = platform::writeFileAtomically(gameIniPath(*this), text); !written) {
        program().warn(written.error().describe() + "\r\nNothing was saved.");
        return;
    }
    Text14.setText(text);
    if (Check13.ticked()) {
        const std::string again = text + "\r\n";
        if (auto written = platform::writeFileAtomically(templatePath(*this), again); !written) {
            program().warn(written.error().describe() + "\r\nThe template was left as it is.");
            return;
        }
        Text14.setText(again);
    }
}

void ZEKForm::HideIniEditor() {
    Frame21.setVisible(false);
}

}  // namespace zek::app
