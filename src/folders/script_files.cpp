/*
 * Maps script names and edition options to folders, list patterns and bytes below the ZEK folder,
 * and reads, saves and deletes the files there. Listing and saving both take the package folder
 * from packageFolder, so a saved package lands where the list looks. The functions that take a
 * name test it with isPlainName before joining it to a folder. saveScript makes no such test and
 * takes a finished path, which scriptSavePath can supply.
 */
#include "folders/script_files.h"

#include "folders/script_items.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr std::string_view kCrLf = "\r\n";

platform::Error refusedName(std::string_view name) {
    if (name.empty()) {
        return platform::fail("Please type a name for the AutoScript first.");
    }
    return platform::fail("\"" + std::string(name) +
                          "\" cannot be the name of an AutoScript. Please type a file name "
                          "without \\ / : * ? \" < > |, other than \".\" or \"..\", that does "
                          "not end with a blank or a dot.");
}

}  // namespace

// The values fill the fields by position, so a field added or moved in ScriptOptions must move
// here too; two bools swapped would still compile.
ScriptOptions ScriptOptions::of(const Edition& edition) {
    return {edition.gupPackagesInOwnFolder(), edition.autoScriptKeepsAiAndKc(),
            edition.autoScriptRunner(), edition.gupCombinationQuiet(), edition.completeSetsForm()};
}

std::string autoscriptsFolder(std::string_view zekDir) {
    return platform::joinPath(zekDir, "Autoscripts");
}

std::string packageFolder(std::string_view zekDir, const ScriptOptions& options) {
    const std::string autoscripts = autoscriptsFolder(zekDir);
    return options.packagesInOwnFolder ? platform::joinPath(autoscripts, "GUPS") : autoscripts;
}

ScriptListView scriptListView(ScriptKind kind, std::string_view zekDir,
                              const ScriptOptions& options) {
    if (kind == ScriptKind::AllFiles) {
        return {autoscriptsFolder(zekDir), "*.*"};
    }
    if (!options.packagesInOwnFolder) {
        return {autoscriptsFolder(zekDir), "*.gup"};
    }
    // A package whose name starts with another letter, such as "X1.gup", is missing from this view
    // but matches the pattern of packageRunView.
    return {packageFolder(zekDir, options), "M*.gup;P*.gup"};
}

ScriptListView packageRunView(std::string_view zekDir, const ScriptOptions& options) {
    return {packageFolder(zekDir, options), "*.gup"};
}

platform::Result<std::string> scriptSavePath(std::string_view zekDir, std::string_view name,
                                             const ScriptOptions& options) {
    if (!platform::isPlainName(name)) {
        return refusedName(name);
    }
    // Only the last four characters count: "M1.Gup" gives ".GUP" and goes to the package folder,
    // "M1.gup.txt" gives ".TXT" and goes to Autoscripts.
    const bool package = platform::upperAnsi(platform::Right(name, 4)) == ".GUP";
    const std::string folder = package ? packageFolder(zekDir, options) : autoscriptsFolder(zekDir);
    return platform::joinPath(folder, name);
}

std::string scriptBytes(std::string_view text, const ScriptExtras& extras) {
    std::string bytes(text);
    // The line end is added even when the text already has one, so the extras start on a line of
    // their own: "F-Set" with AI code 12345678 becomes "F-Set", CR LF, "AI12345678", CR LF.
    bytes += kCrLf;
    if (extras.ai && extras.aiCode != "00000000") {
        bytes += "AI" + extras.aiCode;
        bytes += kCrLf;
    }
    // No value is left out here, unlike the AI code: an empty selection writes a bare "KC", for
    // which keyControlOfLine returns an empty string.
    if (extras.keyControl) {
        bytes += "KC" + extras.keyControlSelection;
        bytes += kCrLf;
    }
    return bytes;
}

platform::Status saveScript(std::string_view path, std::string_view bytes) {
    return platform::writeFileAtomically(path, bytes);
}

platform::Result<std::vector<std::string>> readScriptFile(std::string_view folder,
                                                          std::string_view name) {
    if (!platform::isPlainName(name)) {
        return platform::fail("\"" + std::string(name) + "\" is not the name of a script.");
    }
    auto bytes = platform::readFile(platform::joinPath(folder, name), platform::kTextFileLimit);
    if (!bytes) {
        return bytes.error();
    }
    return readScriptItems(*bytes);
}

platform::Result<std::vector<std::string>> readScript(std::string_view folder,
                                                      std::string_view name) {
    auto items = readScriptFile(folder, name);
    if (!items) {
        return items.error();
    }
    std::vector<std::string> entries;
    entries.reserve(items->size());
    for (const std::string& item : *items) {
        // Empty items stay as empty entries, so both lists have the same length and order;
        // replayEntries skips the empty ones.
        entries.push_back(scriptEntry(item));
    }
    return entries;
}

platform::Status deleteScript(std::string_view folder, std::string_view name) {
    // The test comes before the join because a name with a separator, such as "..\a.txt", could
    // otherwise reach a file outside the folder.
    if (!platform::isPlainName(name)) {
        return platform::fail("\"" + std::string(name) + "\" is not the name of a script.");
    }
    return platform::deleteFile(platform::joinPath(folder, name));
}

}  // namespace zek::folders
