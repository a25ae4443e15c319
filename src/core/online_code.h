#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// The online codes of "General Settings" (app), which the GUP packages, the Magic Number and
/// the mission-file maker (folders) and the beginner's panel (campaign) read and fill: the
/// hidden boxes that hand a GUP code to "Do the Gups" and an AI code to "Do the AIs", and
/// "Special Online Code Entry" where the edition has the Magic Number. Provided by General
/// Settings; null where the window has none.
class OnlineCode {
  public:
    virtual ~OnlineCode() = default;

    /// The GUP code handed to "Do the Gups".
    virtual platform::TextBox& handedGupCode() = 0;
    virtual platform::CommandButton& doTheGups() = 0;
    /// The AI code handed to "Do the AIs".
    virtual platform::TextBox& handedAiCode() = 0;
    virtual platform::CommandButton& doTheAis() = 0;

    /// The number pasted from the clipboard; null without the code entry.
    virtual platform::Label* clipboardNumber() = 0;
    /// "Auto Set-up"; null without the code entry.
    virtual platform::CommandButton* autoSetUp() = 0;
    /// Season choice `index` (Ignore, Summer, Winter, Desert) of the code entry; null where the
    /// entry carries no such season.
    virtual platform::OptionButton* season(int index) = 0;
    /// The box of the associated skins (unload the skins before the packages run); null
    /// without the code entry.
    virtual platform::CheckBox* associatedSkins() = 0;
};

}  // namespace zek::core
