/*
 * Converts a property value between its four stored kinds. Numeric and boolean reads mostly funnel
 * through asDouble, which also parses texts, while asLong and asBool answer directly when the
 * stored kind already matches. A failed parse yields zero and clears the caller's flag, if one was
 * passed.
 */
#include "platform/controls/value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text/basic.h"

namespace zek::platform {

namespace {

// Parses a whole text as a number; blanks around it are allowed.
bool parseNumber(const std::string& text, double& out) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return false;
    }
    std::size_t end = text.find_last_not_of(" \t");
    std::string core = text.substr(start, end - start + 1);
    // Hexadecimal as Basic writes it: "&HFF" gives 255. A bare "&H" is too short for this branch
    // and then fails as a decimal.
    if (core.size() > 2 && core[0] == '&' && (core[1] == 'H' || core[1] == 'h')) {
        char* rest = nullptr;
        const long long n = std::strtoll(core.c_str() + 2, &rest, 16);
        if (*rest != '\0') {
            return false;
        }
        out = static_cast<double>(n);
        return true;
    }
    char* rest = nullptr;
    out = std::strtod(core.c_str(), &rest);
    // Something must have been read and nothing may follow it, so "12 abc" is refused.
    return rest != core.c_str() && *rest == '\0';
}

}  // namespace

std::string Value::toText() const {
    if (const bool* b = std::get_if<bool>(&v_)) {
        return *b ? "True" : "False";
    }
    if (const std::int64_t* n = std::get_if<std::int64_t>(&v_)) {
        return std::to_string(*n);
    }
    if (const double* d = std::get_if<double>(&v_)) {
        // Whole values print without an exponent, 3.0 as "3". The bound also keeps the cast within
        // the range of long long.
        if (std::floor(*d) == *d && std::fabs(*d) < 1e15) {
            return std::to_string(static_cast<long long>(*d));
        }
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return buffer;
    }
    return std::get<std::string>(v_);
}

bool Value::asBool(bool* ok) const {
    if (ok) {
        *ok = true;
    }
    if (const bool* b = std::get_if<bool>(&v_)) {
        return *b;
    }
    return asDouble(ok) != 0.0;
}

std::int64_t Value::asLong(bool* ok) const {
    // Returned directly because a double cannot hold every 64-bit whole number exactly.
    if (const std::int64_t* n = std::get_if<std::int64_t>(&v_)) {
        if (ok) {
            *ok = true;
        }
        return *n;
    }
    // Basic rounds to whole numbers with halves going to the even neighbour.
    return static_cast<std::int64_t>(roundHalfEven(asDouble(ok)));
}

double Value::asDouble(bool* ok) const {
    if (ok) {
        *ok = true;
    }
    if (const bool* b = std::get_if<bool>(&v_)) {
        // True counts as -1 in Basic, so asLong gives -1 for it too.
        return *b ? -1.0 : 0.0;
    }
    if (const std::int64_t* n = std::get_if<std::int64_t>(&v_)) {
        return static_cast<double>(*n);
    }
    if (const double* d = std::get_if<double>(&v_)) {
        return *d;
    }
    const std::string& s = std::get<std::string>(v_);
    // "True" and "False" are read in any letter case.
    if (equalsNoCase(s, "True")) {
        return -1.0;
    }
    if (equalsNoCase(s, "False")) {
        return 0.0;
    }
    double out = 0.0;
    if (!parseNumber(s, out)) {
        // Without the flag a caller cannot tell an unreadable text from "0".
        if (ok) {
            *ok = false;
        }
        return 0.0;
    }
    return out;
}

}  // namespace zek::platform
