/*
 * Keeps the applied LDR entries in order in memory, converts them to and from the lines of their
 * text file, and derives the page's options and description texts. Changes go through add and the
 * two removals, which report whether the list changed. Matching is an exact comparison throughout,
 * so the marks of the grid follow from contains alone. Nothing here reads or writes a file.
 */
#include "campaign/ldr_applied_list.h"

#include <algorithm>

#include "platform/files/text_file.h"

namespace zek::campaign {

LdrPageOptions ldrPageOptions(const Edition& edition) {
    LdrPageOptions options;
    if (!edition.hasLdrPage()) {
        return options;
    }
    const LdrPageForm form = edition.ldrPageForm();
    options.savesList = edition.createsLdrsLoadedFile();
    options.noDuplicates = edition.ldrListNoDuplicates();
    options.canTakeOff =
        form == LdrPageForm::V18 || form == LdrPageForm::V19 || form == LdrPageForm::Grid;
    options.createsFolder = edition.createsHexDumpFolder();
    return options;
}

AppliedLdrList AppliedLdrList::fromFileText(std::string_view bytes) {
    std::vector<std::string> entries;
    for (std::string& line : platform::splitLines(bytes)) {
        if (!line.empty()) {
            entries.push_back(std::move(line));
        }
    }
    return AppliedLdrList(std::move(entries));
}

std::string AppliedLdrList::fileText() const {
    return platform::joinLinesCrLf(entries_);
}

bool AppliedLdrList::contains(std::string_view entry) const {
    return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

bool AppliedLdrList::add(std::string_view entry, bool noDuplicates) {
    if (entry.empty() || (noDuplicates && contains(entry))) {
        return false;
    }
    entries_.emplace_back(entry);
    return true;
}

bool AppliedLdrList::removeLast(std::string_view entry) {
    const auto found = std::find(entries_.rbegin(), entries_.rend(), entry);
    if (found == entries_.rend()) {
        return false;
    }
    // base() of a reverse iterator points one past the element it refers to, so the iterator is
    // stepped once first. For A, B, A and entry A, found is the last A, base() of the next one is
    // index 2, and A, B remain.
    entries_.erase(std::next(found).base());
    return true;
}

bool AppliedLdrList::removeFirst(std::string_view entry) {
    const auto found = std::find(entries_.begin(), entries_.end(), entry);
    if (found == entries_.end()) {
        return false;
    }
    entries_.erase(found);
    return true;
}

std::vector<bool> appliedMarks(const AppliedLdrList& list, const std::vector<std::string>& files) {
    std::vector<bool> marks;
    marks.reserve(files.size());
    for (const std::string& file : files) {
        marks.push_back(list.contains(file));
    }
    return marks;
}

std::string descriptionPath(std::string_view ldrPath) {
    // X.LDR has 5 characters, so 2 are kept and "X." becomes X.txt. A path shorter than three
    // characters keeps nothing, which avoids an underflow of the unsigned size.
    const std::size_t keep = ldrPath.size() >= 3 ? ldrPath.size() - 3 : 0;
    return std::string(ldrPath.substr(0, keep)) + "txt";
}

std::string descriptionText(const std::optional<std::vector<std::string>>& lines) {
    if (!lines) {
        return std::string(kNoDescription);
    }
    return platform::joinLinesCrLf(*lines);
}

std::string ldrWarningText() {
    return "Warning!\r\n"
           "The locations contained in the '*.LDR' files are the ones in the US/English version "
           "of European Air War (V1.2)\r\n"
           "Do not try to apply them to V1.1, 1.2a, or different language versions of EAW.";
}

}  // namespace zek::campaign
