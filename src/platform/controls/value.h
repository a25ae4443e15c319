#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zek::platform {

/// A property value as Basic holds it: a boolean, a whole number (colours included), a
/// floating-point number or a text. Texts are Windows-1252 bytes.
class Value {
  public:
    Value() : v_(std::string()) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<std::int64_t>(n)) {}
    Value(long n) : v_(static_cast<std::int64_t>(n)) {}
    Value(long long n) : v_(static_cast<std::int64_t>(n)) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool isText() const { return std::holds_alternative<std::string>(v_); }

    /// The value as a script prints it: True/False, decimal numbers, texts as they are.
    std::string toText() const;
    /// Basic's conversions: "True"/"False" and numbers become booleans (non-zero is True);
    /// texts become numbers by their leading number. A text that is no number gives
    /// `ok == false` where the caller asks for it.
    bool asBool(bool* ok = nullptr) const;
    std::int64_t asLong(bool* ok = nullptr) const;
    double asDouble(bool* ok = nullptr) const;
    std::string asText() const { return toText(); }

  private:
    std::variant<bool, std::int64_t, double, std::string> v_;
};

using Args = std::vector<Value>;

/// A colour as Basic holds it: &HBBGGRR.
constexpr std::int64_t rgb(int red, int green, int blue) {
    return (static_cast<std::int64_t>(blue) << 16) | (static_cast<std::int64_t>(green) << 8) |
           static_cast<std::int64_t>(red);
}

/// The system colours a control starts with (Basic's &H800000xx values).
namespace SystemColour {
constexpr std::int64_t ButtonFace = 0x8000000F;
constexpr std::int64_t ButtonText = 0x80000012;
constexpr std::int64_t WindowBackground = 0x80000005;
constexpr std::int64_t WindowText = 0x80000008;
}  // namespace SystemColour

}  // namespace zek::platform
