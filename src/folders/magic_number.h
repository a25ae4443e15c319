#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "platform/result.h"

namespace zek::folders {

// The Magic Number hands a host's online set-up to the guests as one line of text, read from
// left to right: the AI code (8 digits; left out while it is "00000000"), the GUP code
// (4 digits; present when a GUP combination was loaded), the KC code (2 digits) and the season
// letter ("I", "S", "W" or "D"). The newest form therefore has 3, 7, 11 or 15 characters, a
// length that leaves 3 when divided by 4. The first online edition had neither KC code nor
// season letter (4, 8 or 12 digits), the next one no season letter (6, 10 or 14 digits).

/// How the Magic Number is made and taken apart in one edition; each field is fed by the
/// `Edition` predicate named.
struct MagicNumberOptions {
    MagicNumberForm form = MagicNumberForm::WithSeason;  ///< magicNumberForm()
    /// A 15-character number keeps its GUP code, KC code and season letter when it is made
    /// again; only its AI code is replaced.
    bool keeps15 = true;  ///< magicNumberKeeps15()

    static MagicNumberOptions of(const Edition& edition);
};

/// The AI code that sets no AI aircraft.
inline constexpr std::string_view kNoAiCode = "00000000";

/// The season letter of a season choice index: 1 "S", 2 "W", 3 "D", anything else "I".
char seasonLetter(int seasonIndex);
/// The season choice index of a letter: "I" 0, "S" 1, "W" 2, "D" 3 (exact case); none for
/// any other character.
std::optional<int> seasonIndexOf(char letter);

/// What a number carries, by its length.
struct MagicNumberParts {
    std::string aiCode;   ///< 8 characters, or "" when the number carries no AI code
    std::string gupCode;  ///< 4 characters, or "" when it carries no GUP code
    /// The two characters before the season letter (the last two in the form without season
    /// letter); "" when the length does not fit the form or the form has no KC code.
    std::string kcCode;
    /// The last character, in the form with the season letter; none otherwise.
    std::optional<char> seasonLetter;
};

/// Takes a number apart as the start-up replay and "Auto Set-up" do. In the newest form:
/// length 7 carries the GUP code (characters 1-4), 11 the AI code (1-8), 15 both (AI code 1-8,
/// GUP code 9-12); every length leaving 3 when divided by 4 carries the KC code in the two
/// characters before the last; the last character is the season letter, whatever it is.
/// Nothing is checked: the parts are the characters at their places.
MagicNumberParts splitMagicNumber(std::string_view number, MagicNumberForm form);

/// True when the clipboard's text is a number that "Auto Set-up" accepts: 7, 11 or 15
/// characters, each but the last a digit (the season letter is not checked); in the earlier
/// forms 6, 10 or 14 digits, or 4, 8 or 12 digits.
bool isUsableClipboardNumber(std::string_view text, MagicNumberForm form);

/// The GUP code kept from the number being made again, by the box's length: the whole text
/// at 4 (a bare GUP code), the first 4 characters at 6 or 7, characters 9 to 12 at 12 or 14;
/// "" otherwise.
std::string gupPartOf(std::string_view text);

/// Which codes the first online edition puts into the number (its options "Both", "Gup Code
/// only" and "AI Code only").
enum class CodeChoice { Both, GupCodeOnly, AiCodeOnly };

/// What "Load and Copy to clipboard" starts from.
struct MagicNumberInputs {
    std::string current;                   ///< the Magic Number box `Text8`
    std::string aiCode;                    ///< the AI code box `Text4`
    std::string kcCode;                    ///< the KC code label `Label40`
    int seasonIndex = 1;                   ///< the selected season option (`Option9`), -1 for none
    CodeChoice choice = CodeChoice::Both;  ///< the first online edition only
};

/// The number made, and what the maker does with it next.
struct MadeMagicNumber {
    std::string number;  ///< for `Text8` and the clipboard
    /// True when a 15-character number kept its GUP code, KC code and season letter and only
    /// took the current AI code: the maker applies that AI code to the mission files and hands
    /// nothing over.
    bool keptTail = false;
    /// Otherwise the hand-over: a GUP code goes into `Text6`; an AI code into `Text7`, and
    /// "Do the AIs" runs.
    MagicNumberParts parts;
};

/// Makes the Magic Number. A 15-character box (where the edition keeps it) takes the AI code
/// in place of its first 8 characters. Otherwise the number is built anew: the AI code (left
/// out when it is "00000000"), the GUP code kept from the box (gupPartOf), the KC code and the
/// season letter, as far as the edition's form has them.
MadeMagicNumber makeMagicNumber(const MagicNumberInputs& inputs, const MagicNumberOptions& options);

/// The key-control number of a number: in the newest form the last three characters read as a
/// number, fraction dropped ("05S" gives 5, "000" gives 0); in the form without season letter
/// the KC code; 0 in the first form.
int keyControlNumberOf(std::string_view number, MagicNumberForm form);

/// What the guest's selector can offer, for checking a number before it is acted on.
struct AutoSetUpLimits {
    int keyControlLines = 0;  ///< the key-control lines of the game folder's `KC`
    int planeCount = 0;       ///< the entries of the mission maker's plane list
    /// The file names of the GUP packages a package run chooses from.
    std::vector<std::string> gupPackages;
};

/// What "Auto Set-up" does, in this order: select the season; "Reset All" and load the GUP
/// packages; set the AI aircraft; select the key control and tick the cheatcheck.
struct AutoSetUpPlan {
    std::string number;
    std::optional<int> season;  ///< the season option to select; none leaves it
    bool reset = false;         ///< "Reset All" runs before the GUP packages are loaded
    std::string gupCode;        ///< "" loads no GUP packages
    std::string aiCode;         ///< "" sets no AI aircraft
    int keyControl = 0;         ///< 1 to the lines of `KC`; 0 leaves key control and cheatcheck
};

/// Checks the clipboard's text again and plans "Auto Set-up".
///
/// Policy: the text is checked in full before anything changes. It is refused, with the reason,
/// when it is not a number of the edition's form (isUsableClipboardNumber), when its key
/// control is beyond the lines of `KC`, when its GUP code finds no M or no P package among the
/// GUP packages (the reset would empty the game folder and the run load nothing of the host's),
/// or when its AI code names an aircraft beyond the plane list; a refused number changes
/// nothing.
platform::Result<AutoSetUpPlan> planAutoSetUp(std::string_view clipboard,
                                              const AutoSetUpLimits& limits,
                                              const MagicNumberOptions& options);

}  // namespace zek::folders
