/*
 * Makes, splits and checks Magic Numbers, which are an optional 8-digit AI code, an optional
 * 4-digit GUP code and a tail whose length depends on the edition's form. makeMagicNumber joins
 * the host's choices into a number. In the other direction planAutoSetUp checks a clipboard text,
 * splits it and compares its parts with what the player has, and hands back a plan only when all
 * of them fit. tailLength is the measure that both directions share, so a new form has to start
 * there.
 */
#include "folders/magic_number.h"

#include <algorithm>

#include "folders/gup_packages.h"
#include "folders/mission_files.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

// The characters after the codes: none in the first form, the KC code in the second, the KC
// code and the season letter in the newest.
std::size_t tailLength(MagicNumberForm form) {
    switch (form) {
        case MagicNumberForm::V09:
            return 2;
        case MagicNumberForm::WithSeason:
            return 3;
        case MagicNumberForm::None:
        case MagicNumberForm::V08:
            break;
    }
    return 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// These lengths are the form's tail plus 4, 8 or 12, as isUsableClipboardNumber accepts them; for
// V09 that is 2 + 4, 2 + 8 and 2 + 12. Change them together with tailLength.
std::string lengthsText(MagicNumberForm form) {
    switch (form) {
        case MagicNumberForm::V08:
            return "4, 8 or 12 digits";
        case MagicNumberForm::V09:
            return "6, 10 or 14 digits";
        case MagicNumberForm::WithSeason:
            return "7, 11 or 15 characters, each but the last a digit";
        case MagicNumberForm::None:
            break;
    }
    return "";
}

}  // namespace

MagicNumberOptions MagicNumberOptions::of(const Edition& edition) {
    return {edition.magicNumberForm(), edition.magicNumberKeeps15()};
}

// Reverses seasonIndexOf for 0 to 3; another index, such as -1 for no choice, gives 'I'.
char seasonLetter(int seasonIndex) {
    switch (seasonIndex) {
        case 1:
            return 'S';
        case 2:
            return 'W';
        case 3:
            return 'D';
        default:
            return 'I';
    }
}

// The numbering follows the order "ISWD" that the start-up replay also uses. Lower-case letters
// are not recognised.
std::optional<int> seasonIndexOf(char letter) {
    switch (letter) {
        case 'I':
            return 0;
        case 'S':
            return 1;
        case 'W':
            return 2;
        case 'D':
            return 3;
        default:
            return std::nullopt;
    }
}

MagicNumberParts splitMagicNumber(std::string_view number, MagicNumberForm form) {
    MagicNumberParts parts;
    if (form == MagicNumberForm::None) {
        return parts;
    }
    const std::size_t tail = tailLength(form);
    // Taken before the length check, so even a number of a wrong length yields its last character,
    // whether or not that is a season letter.
    if (form == MagicNumberForm::WithSeason && !number.empty()) {
        parts.seasonLetter = number.back();
    }
    // The size is compared first because the unsigned subtraction would wrap around for a text
    // shorter than the tail.
    if (number.size() < tail || (number.size() - tail) % 4 != 0) {
        return parts;
    }
    const std::size_t body = number.size() - tail;
    if (tail >= 2) {
        parts.kcCode = std::string(number.substr(body, 2));
    }
    // The body's length alone tells which codes are present. "12345678901204S" has 15 characters
    // and a tail of 3, so its body is 12: AI code "12345678", GUP code "9012", KC code "04",
    // season 'S'. A body of 0 or above 12 leaves both codes empty.
    if (body == 4) {
        parts.gupCode = std::string(number.substr(0, 4));
    } else if (body == 8) {
        parts.aiCode = std::string(number.substr(0, 8));
    } else if (body == 12) {
        parts.aiCode = std::string(number.substr(0, 8));
        parts.gupCode = std::string(number.substr(8, 4));
    }
    return parts;
}

bool isUsableClipboardNumber(std::string_view text, MagicNumberForm form) {
    if (form == MagicNumberForm::None) {
        return false;
    }
    const std::size_t tail = tailLength(form);
    const std::size_t size = text.size();
    // Allows one to three groups of four before the tail, and the first test keeps the subtraction
    // from wrapping around.
    if (size < tail + 4 || size > tail + 12 || (size - tail) % 4 != 0) {
        return false;
    }
    // The season letter is never checked: a text of digits only passes too.
    const std::string_view checked =
        form == MagicNumberForm::WithSeason ? text.substr(0, size - 1) : text;
    return std::all_of(checked.begin(), checked.end(), isDigit);
}

// Works from the length alone, without knowing the form: the GUP code leads in the short numbers
// and follows the 8-digit AI code in the long ones. Lengths 8, 10 and 11 hold no GUP code and give
// an empty text.
std::string gupPartOf(std::string_view text) {
    switch (text.size()) {
        case 4:
            return std::string(text);
        case 6:
        case 7:
            return std::string(text.substr(0, 4));
        case 12:
        case 14:
            return std::string(text.substr(8, 4));
        default:
            return {};
    }
}

MadeMagicNumber makeMagicNumber(const MagicNumberInputs& inputs,
                                const MagicNumberOptions& options) {
    MadeMagicNumber made;
    const std::string gup = gupPartOf(inputs.current);
    if (options.form == MagicNumberForm::WithSeason && options.keeps15 &&
        inputs.current.size() == 15) {
        // Policy: a full number keeps what the host handed out with it (GUP code, KC code,
        // season) and takes only the AI code picked since, whatever else changed meanwhile.
        made.number = inputs.aiCode + inputs.current.substr(8);
        // With AI code "11223344", "12345678901204S" has become "11223344901204S". Returning here
        // skips the split below, so made.parts keeps its initial value.
        made.keptTail = true;
        return made;
    }
    switch (options.form) {
        case MagicNumberForm::V08:
            if (inputs.choice != CodeChoice::GupCodeOnly) {
                made.number += inputs.aiCode;
            }
            if (inputs.choice != CodeChoice::AiCodeOnly) {
                made.number += gup;
            }
            break;
        case MagicNumberForm::V09:
        case MagicNumberForm::WithSeason:
            // Leaving out the "no aircraft" code shortens the number: GUP code "9012", KC code
            // "04" and season index 1 give the 7 characters "901204S".
            if (inputs.aiCode != kNoAiCode) {
                made.number += inputs.aiCode;
            }
            made.number += gup;
            made.number += inputs.kcCode;
            if (options.form == MagicNumberForm::WithSeason) {
                made.number += seasonLetter(inputs.seasonIndex);
            }
            break;
        case MagicNumberForm::None:
            break;
    }
    // Splitting the finished text gives the parts as a player's Auto Set-up would find them.
    made.parts = splitMagicNumber(made.number, options.form);
    return made;
}

int keyControlNumberOf(std::string_view number, MagicNumberForm form) {
    const std::size_t tail = tailLength(form);
    // A form without a tail has no key control, and 0 stands for that.
    if (tail == 0 || number.size() < tail) {
        return 0;
    }
    // The digits up to the season letter; a fraction (a last character ".") is dropped.
    const double value = platform::Val(number.substr(number.size() - tail));
    // The cap comes before the cast because converting a double beyond int's range is undefined.
    // "04S" gives 4.
    return value > 0 ? static_cast<int>(std::min(value, 1e9)) : 0;
}

platform::Result<AutoSetUpPlan> planAutoSetUp(std::string_view clipboard,
                                              const AutoSetUpLimits& limits,
                                              const MagicNumberOptions& options) {
    if (clipboard.empty()) {
        return platform::fail(
            "The clipboard holds no Magic Number. Copy the host's Magic Number, then click "
            "\"Auto Set-up\" again.");
    }
    // Must precede the next check, which also refuses this form but would have no lengths to name
    // in its message.
    if (options.form == MagicNumberForm::None) {
        return platform::fail("This edition takes no Magic Number.");
    }
    if (!isUsableClipboardNumber(clipboard, options.form)) {
        return platform::fail("The clipboard does not hold a Magic Number: a Magic Number has " +
                              lengthsText(options.form) + ". Nothing was set up.");
    }
    AutoSetUpPlan plan;
    plan.number = std::string(clipboard);
    const MagicNumberParts parts = splitMagicNumber(clipboard, options.form);
    // A last character that is no season letter has passed the check above and simply leaves the
    // plan without a season.
    if (parts.seasonLetter) {
        plan.season = seasonIndexOf(*parts.seasonLetter);
    }
    plan.gupCode = parts.gupCode;
    // A number with only an AI code asks for no reset, and neither does any number of the first
    // form.
    plan.reset = !plan.gupCode.empty() && options.form != MagicNumberForm::V08;
    plan.aiCode = parts.aiCode;
    plan.keyControl = keyControlNumberOf(clipboard, options.form);

    // A number equal to the count is still allowed: with 12 lines, 12 passes and 13 is refused. 0
    // passes too.
    if (plan.keyControl > limits.keyControlLines) {
        return platform::fail("The Magic Number " + plan.number + " asks for key control " +
                              std::to_string(plan.keyControl) + ", but the KC file offers " +
                              std::to_string(limits.keyControlLines) +
                              ". Nothing was set up: check that you have the host's add-on "
                              "collection.");
    }
    if (!plan.gupCode.empty()) {
        const std::vector<std::string> missing =
            missingGupPackages(limits.gupPackages, plan.gupCode);
        if (!missing.empty()) {
            const std::string names =
                missing.size() > 1
                    ? "packages " + missing.front() + "*.gup and " + missing.back() + "*.gup are"
                    : "package " + missing.front() + "*.gup is";
            return platform::fail("The Magic Number " + plan.number + " asks for GUP code " +
                                  plan.gupCode + ", but the GUP " + names +
                                  " missing. Nothing was set up: check that you have the host's "
                                  "add-on collection.");
        }
    }
    if (!plan.aiCode.empty()) {
        auto indexes = aiCodeIndexes(plan.aiCode);
        if (!indexes) {
            return indexes.error();
        }
        for (int index : *indexes) {
            // Aircraft indexes count from 0, so with 40 planes 39 is the last one accepted.
            if (index >= limits.planeCount) {
                return platform::fail(
                    "The Magic Number " + plan.number + " asks for aircraft " +
                    platform::twoDigits(index) + ", but the plane list holds " +
                    std::to_string(limits.planeCount) +
                    ". Nothing was set up: check that you have the host's add-on collection.");
            }
        }
    }
    // Every refusal above comes before any plan is handed out, which is what lets the messages say
    // that nothing was set up.
    return plan;
}

}  // namespace zek::folders
