#pragma once

#include <string>

namespace zek::core {

/// The season options of the online-code panel of "General Settings" (app), in the editions
/// whose online code carries a season; the host's GUP panel shows the same choice.
class OnlineCodeSeason {
  public:
    virtual ~OnlineCodeSeason() = default;
    /// True when the panel has season option `index`.
    virtual bool has(int index) const = 0;
    /// The caption of season option `index`.
    virtual std::string caption(int index) const = 0;
    /// True while season option `index` is selected.
    virtual bool chosen(int index) const = 0;
};

}  // namespace zek::core
