#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "edition/edition.h"

namespace zek::campaign {

// A career save of the game (`*.sve` in `Savedata`) is read for three things: the pilot's name
// (from offset 5 up to the first zero byte) and the date of the next mission, a 16-bit year,
// a month byte (0 = January) and a day byte (0 = the 1st). The date lies at fixed offsets in
// the oldest editions and 7860 bytes before the end of the file in the newer ones.
//
// Policy: every field is read unsigned and only where the file holds it. A save too short for
// its date is listed with its name (when it has one) and no date; nothing is read past its end.

/// The date of a save's next mission, as stored.
struct CareerDate {
    unsigned year = 0;   ///< the calendar year, 0 to 65535
    unsigned month = 0;  ///< 0 = January; a byte above 11 names no month
    unsigned day = 0;    ///< the day of the month minus 1
};

/// What the selector reads of a career save.
struct CareerSave {
    std::string pilot;
    std::optional<CareerDate> date;
};

/// Reads a save's bytes by the edition's form. Nothing when the form has a size floor and the
/// file does not pass it (a file of 99999 bytes or less is no career save).
std::optional<CareerSave> readCareerSave(std::string_view bytes, CareerDateForm form,
                                         bool sizeFloor);

/// Reads the save at `path` as readCareerSave does; nothing when it cannot be read either.
std::optional<CareerSave> readCareerSaveFile(std::string_view path, CareerDateForm form,
                                             bool sizeFloor);

/// The date as the career panel shows it: "March  21,  1943" (no month name above 11).
std::string careerDateText(const CareerDate& date);

/// Month times 100 plus day: 220 for 21 March.
unsigned careerDayCode(const CareerDate& date);

/// The date code: (year - 1900) * 10000 plus the day code; 430220 for 21 March 1943.
long long careerDateCode(const CareerDate& date);

/// The season of a day code: "Winter" (to 20 March and from 21 December), "Spring", "Summer"
/// or "Autumn".
std::string_view seasonOfDayCode(unsigned dayCode);

/// Which handler names the career script: a click on a save or on a frontline file.
enum class CareerScriptFor { Save, Frontline };

/// The career script of a year and month: the year less 1900, "W" or "S", then ".TXT" for a
/// save and ".txt" for a frontline file. A save's November and December take "S", a
/// frontline file's "W".
std::string careerScriptName(long long yearLess1900, unsigned month, CareerScriptFor handler);

}  // namespace zek::campaign
