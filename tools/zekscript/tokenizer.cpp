/*
 * Splits one script line into tokens at spaces and tabs, expanding variables everywhere and
 * backslash escapes inside double quotes. A Tokenizer walks the line with one cursor, which its
 * helper methods read and advance, and each token's text is collected in its own TokenBuilder. The
 * first failure is recorded as a message that stops the scanning loops, and the caller then gets
 * that message instead of a partial token list. Variable values come from a lookup the caller
 * passes in, such as the one here that reads the process environment.
 */
#include <cstdlib>

#include "platform/text/ansi.h"
#include "zekscript/token.h"

namespace zek::script {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// Builds one token's bytes: literal script text is collected as UTF-8 and converted in
// runs, so a character written in several UTF-8 bytes becomes its one ANSI byte.
class TokenBuilder {
  public:
    void literal(char c) { pending_ += c; }
    // Adds a byte without conversion, so \xE4 stays the single byte E4. Flushing first keeps it
    // behind the literal text that came before it.
    void raw(char byte) {
        flush();
        bytes_ += byte;
    }
    void utf8(const std::string& text) {
        flush();
        bytes_ += platform::ansiFromUtf8(text);
    }
    std::string finish() {
        flush();
        return std::move(bytes_);
    }

  private:
    // A flush happens only at an escape, a variable or the token's end. None of these falls inside
    // a well-formed UTF-8 character, so its bytes are converted together.
    void flush() {
        bytes_ += platform::ansiFromUtf8(pending_);
        pending_.clear();
    }
    std::string pending_;
    std::string bytes_;
};

class Tokenizer {
  public:
    Tokenizer(std::string_view line, const VariableLookup& variables)
        : line_(line), variables_(variables) {}

    platform::Result<std::vector<Token>> run() {
        std::vector<Token> tokens;
        while (true) {
            while (pos_ < line_.size() && isBlank(line_[pos_])) {
                ++pos_;
            }
            if (pos_ >= line_.size()) {
                break;
            }
            // Kept with the token so that "" and an unquoted word can be told apart later. Both
            // can be empty: a word made only of a variable with an empty value still yields a
            // token.
            const bool quoted = line_[pos_] == '"';
            auto token = quoted ? quotedString() : word();
            if (!error_.empty()) {
                return platform::fail(error_);
            }
            tokens.push_back({std::move(token), quoted});
        }
        return tokens;
    }

  private:
    // A backslash has no special meaning here, so C:\new keeps its backslash.
    std::string word() {
        TokenBuilder out;
        while (pos_ < line_.size() && !isBlank(line_[pos_]) && error_.empty()) {
            const char c = line_[pos_];
            if (c == '"') {
                error_ = "a quote inside a word: quote the whole argument";
            } else if (c == '$') {
                variable(out);
            } else {
                out.literal(c);
                ++pos_;
            }
        }
        return out.finish();
    }

    std::string quotedString() {
        TokenBuilder out;
        ++pos_;  // the opening quote
        while (error_.empty()) {
            if (pos_ >= line_.size()) {
                error_ = "the quoted text has no closing quote";
                break;
            }
            const char c = line_[pos_];
            if (c == '"') {
                ++pos_;
                // Without this check, "a"b would silently become two tokens.
                if (pos_ < line_.size() && !isBlank(line_[pos_])) {
                    error_ = "a closing quote must be followed by a blank";
                }
                break;
            }
            if (c == '\\') {
                escape(out);
            } else if (c == '$') {
                variable(out);
            } else {
                out.literal(c);
                ++pos_;
            }
        }
        return out.finish();
    }

    // Expects the cursor on the backslash.
    void escape(TokenBuilder& out) {
        if (pos_ + 1 >= line_.size()) {
            error_ = "a backslash ends the quoted text";
            return;
        }
        const char c = line_[pos_ + 1];
        // Moves past the backslash and the letter, so the \x case finds its first hex digit at the
        // cursor.
        pos_ += 2;
        switch (c) {
            case 'r':
                out.raw('\r');
                return;
            case 'n':
                out.raw('\n');
                return;
            case 't':
                out.raw('\t');
                return;
            case '\\':
            case '"':
                out.raw(c);
                return;
            case 'x': {
                const int high = pos_ < line_.size() ? hexDigit(line_[pos_]) : -1;
                const int low = pos_ + 1 < line_.size() ? hexDigit(line_[pos_ + 1]) : -1;
                if (high < 0 || low < 0) {
                    error_ = "\\x must be followed by two hex digits";
                    return;
                }
                pos_ += 2;
                // For \x41 this is 4 * 16 + 1 = 65, the letter A.
                out.raw(static_cast<char>(high * 16 + low));
                return;
            }
            default:
                error_ =
                    std::string("unknown escape \\") + c + " (known: \\r \\n \\t \\\\ \\\" \\xHH)";
        }
    }

    // Expects the cursor on the $ and, on success, leaves it on the first character after the
    // reference.
    void variable(TokenBuilder& out) {
        ++pos_;  // the $
        if (pos_ < line_.size() && line_[pos_] == '$') {
            out.literal('$');
            ++pos_;
            return;
        }
        std::string name;
        if (pos_ < line_.size() && line_[pos_] == '{') {
            const std::size_t close = line_.find('}', pos_);
            if (close == std::string_view::npos) {
                error_ = "${ has no closing }";
                return;
            }
            // In ${AB} with the brace at 1 and the closing one at 4, the length is 4 - 1 - 1 = 2.
            name = std::string(line_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            bool valid = !name.empty() && isNameStart(name[0]);
            for (char c : name) {
                valid = valid && isNameChar(c);
            }
            if (!valid) {
                error_ = "${" + name + "} is no variable name";
                return;
            }
        } else {
            // Takes the longest run of name characters, so $A/b reads A, while a name followed
            // directly by a letter needs the form ${A}b. A leading digit leaves the name empty and
            // fails below.
            while (pos_ < line_.size() && isNameChar(line_[pos_]) &&
                   (!name.empty() || isNameStart(line_[pos_]))) {
                name += line_[pos_++];
            }
            if (name.empty()) {
                error_ = "a $ must be followed by a variable name ($$ gives a $)";
                return;
            }
        }
        const std::optional<std::string> value = variables_(name);
        // Only an unset variable fails; an empty value is accepted.
        if (!value) {
            error_ = "the variable " + name + " is not set";
            return;
        }
        // The value is not scanned again, so blanks, quotes, $ and backslashes in it stay plain
        // text within this token.
        out.utf8(*value);
    }

    std::string_view line_;
    // Held by reference, so the lookup must outlive the Tokenizer.
    const VariableLookup& variables_;
    std::size_t pos_ = 0;
    // Empty means no failure so far, so each error message must be non-empty.
    std::string error_;
};

}  // namespace

VariableLookup environmentVariables() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        // Copied because a later change to the environment may invalidate the pointer from getenv.
        return std::string(value);
    };
}

platform::Result<std::vector<Token>> tokenize(std::string_view line,
                                              const VariableLookup& variables) {
    return Tokenizer(line, variables).run();
}

// Returns 0 to 15 for a digit in either case, so c gives 12, and -1 for other characters, which
// callers must check before computing with it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace zek::script
