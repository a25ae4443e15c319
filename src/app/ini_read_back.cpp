/*
 * Scans the lines of an eaw.ini and turns the ones it recognises into option numbers and flags.
 * readBackIni sends the two early readers to readBackEarly and reads for the other two itself;
 * both loops share the line tests above them. Each reading starts from an empty IniReadBack, and a
 * later matching line overrides an earlier one.
 */
#include "app/ini_read_back.h"

#include <cstddef>

#include "platform/text/basic.h"

namespace zek::app {

namespace {

// Only the first five characters count, so "WidthX=640" is a Width line too. The start-up readers
// need the exact case; the restores also accept "WIDTH=640".
bool isWidthLine(const std::string& line, IniReader reader) {
    const std::string head = platform::Left(line, 5);
    const bool exactCase =
        reader == IniReader::Startup || reader == IniReader::SelectionScreenStartup;
    return exactCase ? head == "Width" : platform::upperAnsi(head) == "WIDTH";
}

// InStr gives a position counted from 1, and 0 when the text is absent.
bool contains(const std::string& line, const char* text) {
    return platform::InStr(line, text) > 0;
}

// The option a sync line selects: the rates the rebuild writes for each option.
int syncRateOf(const std::string& line, SyncOptions sync) {
    if (sync == SyncOptions::FixedRates) {
        if (line == "AI_PlaneUpdateRate=350") {
            return 0;
        }
        if (line == "AI_PlaneUpdateRate=300") {
            return 1;
        }
        if (line == "AI_PlaneUpdateRate=200") {
            return 2;
        }
        return -1;
    }
    if (line == "AI_PlaneUpdateRate=200") {
        return 1;
    }
    if (line == "AI_PlaneUpdateRate=140") {
        return 2;
    }
    return -1;
}

// Returns -1 for a line that selects nothing. "ExtraSquads=5" selects 5 at start-up, but nothing
// in a restore, whose loop stops at 4.
int extraSquadsOf(const std::string& line, IniReader reader) {
    if (reader == IniReader::Restore || reader == IniReader::FirstEditionRestore) {
        for (int n = 0; n <= 4; ++n) {
            if (line == "ExtraSquads=" + platform::CStr(n)) {
                return n;
            }
        }
        return -1;
    }
    if (platform::Left(line, 12) != "ExtraSquads=") {
        return -1;
    }
    // The last character's value; a digit beyond the six options selects nothing.
    const auto n = static_cast<int>(platform::Val(platform::Right(line, 1)));
    // "ExtraSquads=12" gives 2, "ExtraSquads=7" gives -1, and "ExtraSquads=" gives 0 because Val
    // of "=" is 0.
    return n >= 0 && n <= 5 ? n : -1;
}

// The early screens' resolution tests, in their order: "1280" comes before "1600" and means
// 1280 x 960 unless the line after the Width line holds "1024".
int earlyResolution(const std::string& line, const std::string& next, int resolution) {
    if (contains(line, "640")) {
        resolution = 0;
    }
    if (contains(line, "800")) {
        resolution = 1;
    }
    if (contains(line, "1024")) {
        resolution = 2;
    }
    if (contains(line, "1152")) {
        resolution = 6;
    }
    if (contains(line, "1280")) {
        resolution = contains(next, "1024") ? 3 : 4;
    }
    if (contains(line, "1600")) {
        resolution = 5;
    }
    return resolution;
}

IniReadBack readBackEarly(const std::vector<std::string>& lines, IniReader reader) {
    IniReadBack read;
    const bool startup = reader == IniReader::SelectionScreenStartup;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (isWidthLine(line, reader)) {
            // The start-up always takes the next line; the restore only for "1280".
            const bool takesNext = startup || contains(line, "1280");
            std::string next;
            if (takesNext && i + 1 < lines.size()) {
                // Advancing the index consumes the line: a "StartOnGround=1" right after a Width
                // line at start-up is taken as its height and ticks nothing.
                next = lines[++i];
            }
            read.resolution = earlyResolution(line, next, read.resolution);
            continue;
        }
        if (line == "StartOnGround=1") {
            read.startOnGround = true;
        } else if (!startup && line == "NoAI=1") {
            read.noAI = true;
        } else if (!startup && line == "AllowRespawn=1") {
            read.allowRespawn = true;
        }
        if (const int squads = extraSquadsOf(line, reader); squads >= 0) {
            // Guarded by the test for -1, so an unrecognised line cannot erase an earlier
            // selection.
            read.extraSquads = squads;
        }
    }
    return read;
}

}  // namespace

IniReadBack readBackIni(const std::vector<std::string>& lines, IniReader reader, SyncOptions sync) {
    if (reader == IniReader::SelectionScreenStartup || reader == IniReader::FirstEditionRestore) {
        return readBackEarly(lines, reader);
    }
    IniReadBack read;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (isWidthLine(line, reader)) {
            if (contains(line, "640")) {
                read.resolution = 0;
            }
            if (contains(line, "800")) {
                read.resolution = 1;
            }
            if (contains(line, "1024")) {
                read.resolution = 2;
            }
            if (contains(line, "1152")) {
                read.resolution = 6;
            }
            if (contains(line, "1600")) {
                read.resolution = 5;
            }
            // Tested last because it moves on to the height line. A height with neither "960" nor
            // "1024" selects nothing, and the earlier value stands.
            if (contains(line, "1280")) {
                if (i + 1 == lines.size()) {
                    break;  // no height line follows: the reading ends
                }
                const std::string& height = lines[++i];
                if (contains(height, "960")) {
                    read.resolution = 4;
                }
                if (contains(height, "1024")) {
                    read.resolution = 3;
                }
            }
            continue;
        }
        if (line == "StartOnGround=1") {
            read.startOnGround = true;
        } else if (line == "NoAI=1") {
            read.noAI = true;
        } else if (line == "AllowRespawn=1") {
            read.allowRespawn = true;
        }
        // The restore skips this, so its syncRate stays -1 and the option on screen is left alone.
        if (reader == IniReader::Startup) {
            if (const int rate = syncRateOf(line, sync); rate >= 0) {
                read.syncRate = rate;
            }
        }
        if (const int squads = extraSquadsOf(line, reader); squads >= 0) {
            read.extraSquads = squads;
        }
    }
    return read;
}

}  // namespace zek::app
