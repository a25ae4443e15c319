// Reads arbitrary bytes as each of the three menus; a menu that reads must write back to
// exactly the bytes it was cut from. A second pass builds a well-formed menu from the input
// and checks that it is read and written back whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"

#include "gamedata/menu_file.h"

using namespace zek::gamedata;

using zek::fuzz::check;

namespace {

void readRaw(MenuNation nation, std::string_view input) {
    auto menu = readMenuFile(nation, input);
    if (!menu.ok()) {
        return;
    }
    auto written = writeMenuFile(*menu);
    check(written.ok());
    check(input.substr(0, written->size()) == *written);
}

void readBuilt(FuzzedDataProvider& provider) {
    const MenuNation nation = provider.PickValueInArray(kMenuWriteOrder);
    const MenuLayout& layout = menuLayout(nation);
    std::string file = provider.ConsumeBytesAsString(kMenuHeaderSize);
    file.resize(kMenuHeaderSize, '\x06');
    for (std::size_t k = 0; k < layout.entryCount; ++k) {
        std::string text = provider.ConsumeRandomLengthString(kMenuTextLimit);
        text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
        std::string trailer = provider.ConsumeBytesAsString(k + 2 == layout.entryCount ? 17 : 15);
        trailer.resize(k + 2 == layout.entryCount ? 17 : 15, '\0');
        file.push_back(static_cast<char>(text.size() + 1));
        file.append(3, '\0');
        file += text;
        file.push_back('\0');
        file += trailer;
    }
    auto menu = readMenuFile(nation, file);
    check(menu.ok());
    auto written = writeMenuFile(*menu);
    check(written.ok() && *written == file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (MenuNation nation : kMenuWriteOrder) {
        readRaw(nation, input);
    }
    FuzzedDataProvider provider(data, size);
    readBuilt(provider);
    return 0;
}
