#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"

namespace zek::campaign {

// The applied list of the LDR page: the LDR files whose records stand written into eaw.exe, in
// the order they were applied. The page lists bare file names of `ZEKHexDumps`; MoveIn lists
// the full path of each add-on LDR file it applied. Entries compare exactly, letter case
// included. `LDRsLoaded.txt` is its saved form: one entry a line, each ended by CR LF.

/// The name of the saved applied list in the EAW folder.
inline constexpr std::string_view kAppliedListFile = "LDRsLoaded.txt";
/// The EAW folder's subfolder holding the page's LDR files and their descriptions.
inline constexpr std::string_view kHexDumpFolder = "ZEKHexDumps";
/// The listing pattern of the page's LDR files.
inline constexpr std::string_view kLdrPattern = "*.LDR";

/// How the edition's page keeps its applied list.
struct LdrPageOptions {
    /// The list is saved in `LDRsLoaded.txt` and read back at start.
    bool savesList = false;
    /// An entry already listed is not added again.
    bool noDuplicates = false;
    /// An applied file can be taken off again.
    bool canTakeOff = false;
    /// The start-up creates `ZEKHexDumps` when the game folder has none.
    bool createsFolder = true;
};

/// The options of the edition's LDR page (all false without the page).
LdrPageOptions ldrPageOptions(const Edition& edition);

/// The applied list.
class AppliedLdrList {
  public:
    AppliedLdrList() = default;
    explicit AppliedLdrList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

    /// The list as `LDRsLoaded.txt` holds it: a line an entry; empty lines are no entries.
    static AppliedLdrList fromFileText(std::string_view bytes);
    /// `LDRsLoaded.txt` for the list: every entry followed by CR LF; "" for an empty list.
    std::string fileText() const;

    const std::vector<std::string>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    bool contains(std::string_view entry) const;

    /// Adds the entry at the end; with `noDuplicates` an entry already there is left as it
    /// stands. True when the list changed.
    bool add(std::string_view entry, bool noDuplicates);
    /// Removes the last occurrence of the entry (the page's take-off). True when one was there.
    bool removeLast(std::string_view entry);
    /// Removes the first occurrence of the entry (MoveOut's take-off). True when one was there.
    bool removeFirst(std::string_view entry);
    void clear() { entries_.clear(); }

    friend bool operator==(const AppliedLdrList&, const AppliedLdrList&) = default;

  private:
    std::vector<std::string> entries_;
};

/// For each file name of the page's listing, whether the list holds it exactly: the rows
/// painted cyan and the entries selected. Full paths and names in another letter case mark
/// nothing (and stay in the list).
std::vector<bool> appliedMarks(const AppliedLdrList& list, const std::vector<std::string>& files);

/// The description file of an LDR file: its path with the last three characters replaced by
/// "txt" (X.LDR and X.ldr both give X.txt).
std::string descriptionPath(std::string_view ldrPath);

/// The text shown for an LDR file: every line of its description followed by CR LF, or
/// kNoDescription when it has none.
std::string descriptionText(const std::optional<std::vector<std::string>>& lines);
inline constexpr std::string_view kNoDescription = "No description is available";

/// The warning above the page's list.
std::string ldrWarningText();

}  // namespace zek::campaign
