#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/ldr_applied_list.h"
#include "campaign/ldr_page_files.h"
#include "campaign/target_panel.h"
#include "core/main_window.h"
#include "core/page.h"
#include "core/program.h"

namespace zek::campaign {

/// The "Eaw.exe modification page": the LDR files of the game folder's `ZEKHexDumps`, applied
/// to eaw.exe and taken off again one file at a time, the applied list (kept in
/// `LDRsLoaded.txt` where the edition saves it) and the target-area panel beside them. The
/// page owns the window's LDR hooks, so the add-on folders' LDR files enter and leave the same
/// list.
class LdrPage : public core::Page {
  public:
    LdrPage(core::MainWindow& window, core::PagePlace place);
    ~LdrPage() override;

    Frame ModPage{window_, "ModPage"};  // "Eaw.exe modification page"
    Label Label43{window_, "Label43"};  // the warning
    Label LdrHint{window_, "LdrHint"};  // "Click to load/unload"
    FileList File6{window_, "File6"};
    Grid LDRG{window_, "LDRG"};
    Array<Option> Option6{window_, "Option6"};
    List List7{window_, "List7"};  // the applied list
    Label DescText{window_, "DescText"};
    Label Label1a{window_, "Label1a"};
    Label Label2a{window_, "Label2a"};
    Label Label3a{window_, "Label3a"};
    Label Label4a{window_, "Label4a"};
    Label Label41{window_, "Label41"};       // the current file
    Button Command14{window_, "Command14"};  // "OK- modify!"
    Button LDRUnload{window_, "LDRUnload"};
    Button Command16{window_, "Command16"};  // "Clear (New exe loaded)"
    Button Command24{window_, "Command24"};  // "Refresh"
    /// The target-area panel, in the editions that have it.
    std::unique_ptr<TargetPanel> targets;

    /// Start-up: creates `ZEKHexDumps` and `LDRsLoaded.txt` when missing, reads the applied
    /// list, lists the LDR files and colours the rows that stand applied.
    void StartLdrPage();
    /// Applies the file named in Label41 ("OK- modify!").
    void ApplyLdrPatch();
    /// Takes the file named in Label41 off ("Unload"; the take-off of a toggle).
    void UnloadLdrPatch();
    /// A click on the grid: takes the row's file off when it is applied, else applies it.
    void ToggleLdrPatch(int row);
    /// A double-click on the file list: applies (or, where the edition toggles, takes off).
    void ToggleLdrFile();
    /// Shows the path and the description of entry `index` of the file list.
    void ShowLdrDescription(int index);
    /// "All" (0) shows every row, "Selected" (1) only the cyan ones.
    void FilterLdrRows(int index);
    /// "Clear (New exe loaded)": forgets the applied files without touching eaw.exe.
    void ClearLdrList();
    /// "Refresh": lists the folder again and rebuilds the grid from it.
    void RefreshLdrFiles();
    /// Paints every row by the applied list: cyan when applied, else white.
    void RefLDR();

    const AppliedLdrList& applied() const { return applied_; }

  private:
    void wire();
    void wireHooks();
    LdrPageFolders folders() const;
    std::string currentName() const;
    void showList();
    void showProgress(const std::string& ldrPath);
    void rebuildGrid();
    void report(const platform::Error& error);
    void filesApplied(const std::vector<std::string>& paths);
    void filesRemoved(const std::vector<std::string>& paths);
    void forgetAll();

    LdrPageOptions options_;
    AppliedLdrList applied_;
};

}  // namespace zek::campaign
