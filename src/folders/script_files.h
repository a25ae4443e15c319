#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "platform/result.h"

namespace zek::folders {

// The AutoScripts lie in the ZEK folder's "Autoscripts", the GUP packages in its subfolder
// "GUPS" (in the editions up to 24 October 2005 in "Autoscripts" itself). The script page
// lists one of them at a time.

/// The script page of one edition; each field is fed by the `Edition` predicate named.
struct ScriptOptions {
    bool packagesInOwnFolder = true;                           ///< gupPackagesInOwnFolder()
    bool keepsAiAndKc = false;                                 ///< autoScriptKeepsAiAndKc()
    AutoScriptRunner runner = AutoScriptRunner::Newest;        ///< autoScriptRunner()
    bool quietGupCombination = false;                          ///< gupCombinationQuiet()
    CompleteSetsForm completeSets = CompleteSetsForm::Newest;  ///< completeSetsForm()

    static ScriptOptions of(const Edition& edition);
};

/// ZEK folder + "\Autoscripts".
std::string autoscriptsFolder(std::string_view zekDir);
/// The folder of the GUP packages: "Autoscripts\GUPS", or "Autoscripts" itself.
std::string packageFolder(std::string_view zekDir, const ScriptOptions& options);

/// A file list's folder and pattern.
struct ScriptListView {
    std::string folder;
    std::string pattern;

    friend bool operator==(const ScriptListView&, const ScriptListView&) = default;
};

/// The two views of the script list: "All files" and "Gup files".
enum class ScriptKind { AllFiles, GupFiles };

/// What the script list shows in a view: every file of "Autoscripts"; or the M and P packages
/// of "GUPS" (where the packages lie in "Autoscripts", every ".gup" file there).
ScriptListView scriptListView(ScriptKind kind, std::string_view zekDir,
                              const ScriptOptions& options);

/// What the script list shows while a package run picks its packages: every ".gup" file of
/// the package folder.
ScriptListView packageRunView(std::string_view zekDir, const ScriptOptions& options);

/// Where "Save as an Autoscript" writes the script named `name`: a name ending ".GUP" in any
/// letter case goes into the package folder, any other into "Autoscripts". A name that is
/// not a plain file name (empty, "." or "..", a separator or another character a file name
/// cannot hold, a blank or dot at its end) is refused with the player's message.
platform::Result<std::string> scriptSavePath(std::string_view zekDir, std::string_view name,
                                             const ScriptOptions& options);

/// The lines an AutoScript may keep besides its text (one edition only): the AI code and the
/// key-control selection, each while its box is ticked.
struct ScriptExtras {
    bool ai = false;
    std::string aiCode;
    bool keyControl = false;
    std::string keyControlSelection;
};

/// The bytes saved for the editor's text: the text and CR LF; then, while asked for, a line
/// "AI" + the AI code (not for "00000000") and a line "KC" + the key-control selection.
std::string scriptBytes(std::string_view text, const ScriptExtras& extras = {});

/// Saves the script: replaces or creates the file at `path` atomically.
platform::Status saveScript(std::string_view path, std::string_view bytes);

/// The items of the script `name` in `folder`, in file order (`readScriptItems`). A name that
/// is not a plain file name, or a file that cannot be read (gone since it was listed, in use),
/// gives the player's message.
platform::Result<std::vector<std::string>> readScriptFile(std::string_view folder,
                                                          std::string_view name);

/// The entries of the script `name` in `folder`. A name that is not a plain file name, or a
/// file that cannot be read (gone since it was listed, in use), gives the player's message.
platform::Result<std::vector<std::string>> readScript(std::string_view folder,
                                                      std::string_view name);

/// Deletes the script `name` from `folder`; the player's message when it cannot be deleted.
platform::Status deleteScript(std::string_view folder, std::string_view name);

}  // namespace zek::folders
