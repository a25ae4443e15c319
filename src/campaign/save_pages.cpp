/*
 * Ties the campaign saves to the main window. At registration the save pages are added, and each
 * window gets a start-up step and, in editions that keep saves per campaign, the recovery and swap
 * handlers. A later change of campaign comes in through the swap handler, which exchanges the
 * folders in one of two ways, SD folders or campaign folders, as the edition decides. The start-up
 * reads the folder rows, so it must run after the window's own load step.
 */
#include "campaign/save_pages.h"

#include <memory>

#include "campaign/beginner_gup_page.h"
#include "campaign/campaign_change_recovery.h"
#include "campaign/campaign_saves.h"
#include "campaign/career_panel_page.h"
#include "campaign/seasonal_choices_page.h"
#include "campaign/set_save_folders.h"
#include "core/folder_rows.h"
#include "core/main_window.h"
#include "core/page_registry.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/files/work_record.h"

namespace zek::campaign {

namespace {

// The names of the folder rows, in list order.
std::vector<std::string> folderNames(const core::MainWindow& window) {
    // Rows count from 1, hence the loop's bounds; a window without folder rows gives an empty
    // list, and the start-up then makes no folders.
    std::vector<std::string> names;
    if (const auto* folders = window.port<core::FolderRows>()) {
        for (int r = 1; r <= folders->count(); ++r) {
            names.push_back(folders->name(r));
        }
    }
    return names;
}

}  // namespace

platform::Status SwapSetSaves(core::MainWindow& window, const std::string& from,
                              const std::string& to) {
    // Before the form is ready, or when the campaign stays the same, this is a success that
    // touches no folder and leaves the career list alone.
    if (!window.FormReady || from == to) {
        return {};
    }
    core::Program& program = window.program();
    const Edition& edition = program.edition();
    const auto& state = program.state();
    // The steps go into the record of the campaign change, when there is one.
    const auto step = [&state](int reached) {
        (void)platform::markWorkStep(state.ZEKDir, reached);
    };
    // Stays a success when the edition has neither kind of folder, so the steps below still run.
    platform::Status swapped;
    std::vector<platform::KeptBoth> kept;
    if (edition.hasSaveDataFolders()) {
        swapped = swapSetSaveFolders(state.EAWDir, from, to);
    } else if (edition.hasCampaignFolders()) {
        swapped = swapCampaignSaves(state.EAWDir, state.ZEKDir, from, to, step, &kept);
    }
    // Checked before the result, so the player is told of the items kept in both places even when
    // the switch failed.
    if (!kept.empty()) {
        program.warn(platform::describeKeptBoth(kept));
    }
    // The record reaches kSavesIn only after a successful switch; a failed one must not be marked
    // as having its saves in place.
    if (swapped) {
        step(kSavesIn);
    }
    // The saves may have changed: the career list is read again and shows no save's details.
    if (auto* career = window.page<CareerPanelPage>()) {
        career->ResetCareerList();
    }
    return swapped;
}

void startCampaignSaves(core::MainWindow& window) {
    core::Program& program = window.program();
    const Edition& edition = program.edition();
    const auto& state = program.state();
    if (edition.hasSaveDataFolders()) {
        // When the list cannot be read, an empty one is passed on, so no set counts as loaded.
        const auto loaded =
            platform::readLines(platform::joinPath(state.ZEKDir, "FoldersLoaded.txt"));
        const std::vector<std::string> problems = ensureSetSaveFolders(
            state.EAWDir, folderNames(window), loaded ? *loaded : std::vector<std::string>());
        // A folder that cannot be made is only a warning; the other folders and the page lists
        // still get their turn.
        for (const std::string& problem : problems) {
            program.warn(problem);
        }
    }
    if (edition.hasCampaignFolders()) {
        for (const std::string& name : folderNames(window)) {
            // Only names beginning "Q " or "Q-" get a folder; other add-ons are passed over.
            if (!takesSetSaveFolder(name)) {
                continue;
            }
            const std::string folder =
                platform::joinPath(state.ZEKDir, campaignSaveFolderName(name));
            if (platform::Status made = platform::createFolder(folder); !made) {
                program.warn(made.error().describe());
            }
        }
    }
    // Comes after the folders are made. Either page may be absent, so each is looked up and
    // tested.
    if (auto* career = window.page<CareerPanelPage>()) {
        career->pointLists();
    }
    if (auto* beginner = window.page<BeginnerGupPage>()) {
        beginner->pointLists();
    }
}

void registerSavePages(core::Program& program) {
    core::PageRegistry& pages = program.pages();
    pages.add(PageKind::SeasonalChoices, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<SeasonalChoicesPage>(window, place);
    });
    pages.add(PageKind::CareerPanel, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<CareerPanelPage>(window, place);
    });
    pages.add(PageKind::BeginnerGupPanel, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<BeginnerGupPage>(window, place);
    });
    pages.addBehaviour([](core::MainWindow& window) {
        const Edition& edition = window.program().edition();
        // Editions without either kind of folder leave both handlers unset.
        if (edition.hasSaveDataFolders() || edition.hasCampaignFolders()) {
            window.RecoverCampaignChange.set([&window](std::string& told) {
                const auto& state = window.program().state();
                told =
                    recoverCampaignChange(window.program().edition(), state.EAWDir, state.ZEKDir);
            });
            window.SwapSetSaves.set(
                [&window](const std::string& from, const std::string& to,
                          platform::Status& swapped) { swapped = SwapSetSaves(window, from, to); });
        }
        // The start-up of the saves follows the window's own, once the folder grid is filled.
        window.onLoad = [&window, before = std::move(window.onLoad)] {
            // The handler set earlier was moved into `before` and runs first; without this call
            // the window's own load step would be lost.
            if (before) {
                before();
            }
            startCampaignSaves(window);
        };
    });
}

}  // namespace zek::campaign
