#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::script {

/// One argument of a script line, as the program sees text: Windows-1252 bytes.
struct Token {
    std::string text;
    /// Written as a double-quoted string.
    bool quoted = false;
};

/// The value of an environment variable in UTF-8, or nothing when it is not set.
using VariableLookup = std::function<std::optional<std::string>(const std::string& name)>;

/// The environment of this process.
VariableLookup environmentVariables();

/// The value of one hexadecimal digit (either letter case), or -1 for any other character.
int hexDigit(char c);

// Policy: a line is split at blanks (spaces and tabs) into words and double-quoted strings.
// A word runs to the next blank and takes backslashes literally, so Windows paths need no
// escapes. A quoted string knows the escapes \r \n \t \\ \" and \xHH; it must stand alone,
// followed by a blank or the end of the line. In both, $NAME and ${NAME} give the
// variable's value and $$ a single $; an unset variable is an error, never an empty text.
// Script text is UTF-8 and becomes Windows-1252 bytes, as do the variables' values; a \xHH
// escape gives exactly the byte HH, so any byte can be written.

/// Splits one line into its arguments, or says why it cannot.
platform::Result<std::vector<Token>> tokenize(std::string_view line,
                                              const VariableLookup& variables);

}  // namespace zek::script
