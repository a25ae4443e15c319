#include "qtview/colours.h"

namespace zek::qtview {

namespace {

// The Windows system colour indexes the program may meet, as palette roles.
QColor systemColour(int index, const QPalette& p) {
    switch (index) {
        case 0x00:  // scroll bar
        case 0x0F:  // button face
            return p.color(QPalette::Button);
        case 0x01:  // desktop
        case 0x0C:  // application workspace
        case 0x10:  // button shadow
            return p.color(QPalette::Dark);
        case 0x02:  // active caption
        case 0x0D:  // highlight
            return p.color(QPalette::Highlight);
        case 0x03:  // inactive caption
            return p.color(QPalette::Mid);
        case 0x04:  // menu
            return p.color(QPalette::Window);
        case 0x05:  // window background
            return p.color(QPalette::Base);
        case 0x06:  // window frame
        case 0x15:  // 3-D dark shadow
            return p.color(QPalette::Shadow);
        case 0x07:  // menu text
        case 0x08:  // window text
            return p.color(QPalette::Text);
        case 0x09:  // caption text
        case 0x0E:  // highlight text
            return p.color(QPalette::HighlightedText);
        case 0x11:  // grey text
            return p.color(QPalette::Disabled, QPalette::Text);
        case 0x12:  // button text
            return p.color(QPalette::ButtonText);
        case 0x14:  // 3-D highlight
            return p.color(QPalette::Light);
        case 0x16:  // 3-D light
            return p.color(QPalette::Midlight);
        case 0x17:  // tool tip text
            return p.color(QPalette::ToolTipText);
        case 0x18:  // tool tip background
            return p.color(QPalette::ToolTipBase);
        default:
            return p.color(QPalette::Window);
    }
}

}  // namespace

QColor greyText() {
    return {128, 128, 128};
}

QColor greyTextHighlight() {
    return {255, 255, 255};
}

bool isSystemColour(std::int64_t colour) {
    return (colour & 0xFFFFFF00LL) == 0x80000000LL;
}

QColor qtColour(std::int64_t colour, const QPalette& palette) {
    if (isSystemColour(colour)) {
        return systemColour(static_cast<int>(colour & 0xFF), palette);
    }
    const auto value = static_cast<std::uint32_t>(colour & 0xFFFFFF);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace zek::qtview
