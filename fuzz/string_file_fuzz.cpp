// Reads arbitrary bytes as a string file; whatever reads must write, and what is written
// must read back to the same strings and write again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"

#include "gamedata/string_file.h"

using namespace zek::gamedata;

using zek::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto strings = readStringFile(input, "fuzz.str");
    if (!strings.ok()) {
        check(!strings.error().message.empty());
        return 0;
    }
    for (const std::string& text : *strings) {
        check(text.find('\0') == std::string::npos);
    }
    for (SizeField sizeField : {SizeField::DataSize, SizeField::WholeLength}) {
        auto written = writeStringFile(*strings, sizeField, "fuzz.str");
        if (!written.ok()) {
            continue;  // only a table too large for the size field is refused
        }
        auto again = readStringFile(*written, "fuzz.str");
        check(again.ok() && *again == *strings);
        auto rewritten = writeStringFile(*again, sizeField, "fuzz.str");
        check(rewritten.ok() && *rewritten == *written);
    }
    return 0;
}
