/*
 * Turns the dotted names of a script into ControlRef and PropertyRef values, and those back into
 * text for lookups and messages. Both parsers cut the text into segments first, then judge the
 * number of segments and which of them may carry arguments. parseInteger serves the arguments here
 * and is also what the command parser uses for its numbers. An error from a segment is passed up
 * unchanged.
 */
#include "zekscript/reference.h"

#include <cerrno>
#include <cstdlib>

namespace zek::script {

namespace {

// One dot-separated part: a name, and the whole numbers in parentheses after it.
struct Segment {
    std::string name;
    std::vector<long long> args;
    // After a successful parse this is true exactly when args is not empty, since "()" is refused.
    bool hasArgs = false;
};

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// Reads the name as the longest run of name characters and takes the rest as one argument list.
// For "Option1(0)" the name ends at 7, and the 10 - 7 - 2 = 1 character from position 8 is "0".
platform::Result<Segment> parseSegment(std::string_view text) {
    Segment segment;
    std::size_t pos = 0;
    while (pos < text.size() && isNameChar(text[pos])) {
        ++pos;
    }
    segment.name = std::string(text.substr(0, pos));
    // The run may open with a digit, so the first character gets its own test: "1st" is refused
    // here.
    if (segment.name.empty() || !isNameStart(segment.name[0])) {
        return platform::fail("\"" + std::string(text) + "\" does not start with a name");
    }
    if (pos == text.size()) {
        return segment;
    }
    if (text[pos] != '(' || text.back() != ')') {
        return platform::fail("\"" + std::string(text) +
                              "\" must be a name, or a name and (arguments)");
    }
    segment.hasArgs = true;
    // The check above found two separate characters, '(' and ')', so the length cannot drop below
    // zero.
    std::string_view inner = text.substr(pos + 1, text.size() - pos - 2);
    while (true) {
        const std::size_t comma = inner.find(',');
        const std::string_view arg = inner.substr(0, comma);
        // An empty argument is no number, so "List()" and "TextMatrix(1,)" fail here.
        const std::optional<long long> n = parseInteger(arg);
        if (!n) {
            return platform::fail("the argument \"" + std::string(arg) + "\" of " + segment.name +
                                  " is not a whole number");
        }
        segment.args.push_back(*n);
        if (comma == std::string_view::npos) {
            break;
        }
        inner = inner.substr(comma + 1);
    }
    return segment;
}

// The dot-separated parts of a reference; dots inside parentheses do not split.
platform::Result<std::vector<Segment>> parseSegments(std::string_view text) {
    std::vector<Segment> segments;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A dot imagined past the end closes the last part in the same branch as the others:
        // "Form2.Option1(0)" is cut at 5 and at 16.
        const char c = i < text.size() ? text[i] : '.';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == '.' && depth == 0) {
            auto segment = parseSegment(text.substr(start, i - start));
            if (!segment) {
                return segment.error();
            }
            segments.push_back(std::move(*segment));
            start = i + 1;
        }
    }
    return segments;
}

platform::Result<ControlRef> controlFrom(const Segment& form, const Segment& control) {
    if (form.hasArgs) {
        return platform::fail("a window name takes no index: " + form.name);
    }
    ControlRef ref{form.name, control.name, std::nullopt};
    if (control.hasArgs) {
        if (control.args.size() != 1) {
            return platform::fail("a control takes one index: " + control.name);
        }
        ref.index = static_cast<int>(control.args.front());
    }
    return ref;
}

}  // namespace

std::string ControlRef::reference() const {
    return index ? control + "(" + std::to_string(*index) + ")" : control;
}

std::string ControlRef::text() const {
    return form + "." + reference();
}

std::string PropertyRef::text() const {
    std::string out = control ? control->text() : form;
    out += "." + name;
    if (!args.empty()) {
        out += "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            out += (i ? "," : "") + args[i].toText();
        }
        out += ")";
    }
    return out;
}

platform::Result<ControlRef> parseControlRef(std::string_view text) {
    auto segments = parseSegments(text);
    if (!segments) {
        return segments.error();
    }
    if (segments->size() != 2) {
        return platform::fail("\"" + std::string(text) +
                              "\" is no control: write Form.Control or Form.Control(index)");
    }
    return controlFrom((*segments)[0], (*segments)[1]);
}

platform::Result<PropertyRef> parsePropertyRef(std::string_view text) {
    auto segments = parseSegments(text);
    if (!segments) {
        return segments.error();
    }
    if (segments->size() != 2 && segments->size() != 3) {
        return platform::fail("\"" + std::string(text) +
                              "\" is no property: write Form.Property or Form.Control.Property");
    }
    PropertyRef ref;
    ref.form = segments->front().name;
    // Two parts mean the window's own property, so ref.control stays empty, and
    // Interpreter::readProperty relies on that to choose its path.
    if (segments->size() == 2) {
        if (segments->front().hasArgs) {
            return platform::fail("a window name takes no index: " + ref.form);
        }
        if (segments->back().hasArgs) {
            return platform::fail("a window's own property takes no arguments: " +
                                  segments->back().name);
        }
    } else {
        auto control = controlFrom((*segments)[0], (*segments)[1]);
        if (!control) {
            return control.error();
        }
        ref.control = std::move(*control);
    }
    ref.name = segments->back().name;
    for (long long arg : segments->back().args) {
        ref.args.emplace_back(arg);
    }
    return ref;
}

// Checks each character itself before converting, because strtoll alone would accept leading
// blanks and stop quietly at the first bad character. With allowHex, "-0x1F" moves start to 1 and
// then 3, reads 1F as 31 and returns -31.
std::optional<long long> parseInteger(std::string_view text, bool allowHex) {
    std::string digits(text);
    int base = 10;
    std::size_t start = 0;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        start = 1;
    }
    // Demands a character after the prefix; a bare "0x" stays decimal and fails on the x.
    if (allowHex && digits.size() > start + 2 && digits[start] == '0' &&
        (digits[start + 1] == 'x' || digits[start + 1] == 'X')) {
        base = 16;
        start += 2;
    }
    if (start >= digits.size()) {
        return std::nullopt;
    }
    for (std::size_t i = start; i < digits.size(); ++i) {
        const char c = digits[i];
        const bool decimal = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!decimal && !(base == 16 && hex)) {
            return std::nullopt;
        }
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would be
    // taken for a new one.
    errno = 0;
    const bool negative = digits[0] == '-';
    const long long value = std::strtoll(digits.c_str() + start, nullptr, base);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    // The digits were read without their sign, so value is never negative and the negation cannot
    // overflow.
    return negative ? -value : value;
}

}  // namespace zek::script
