#pragma once

#include <functional>
#include <string>

namespace zek::core {

/// The music-set list and the current set of the folder page (folders), in the editions that
/// list music sets there; the app fills it and switches sets.
class MusicSetList {
  public:
    virtual ~MusicSetList() = default;
    virtual void clear() = 0;
    virtual void add(const std::string& name) = 0;
    /// The entry `index` of the list.
    virtual std::string entry(int index) const = 0;
    /// The chosen entry; -1 for none.
    virtual int chosen() const = 0;
    /// The caption of the current set.
    virtual std::string current() const = 0;
    virtual void showCurrent(const std::string& name) = 0;
    /// Runs `choose` at each click of the list.
    virtual void onChoose(std::function<void()> choose) = 0;
};

}  // namespace zek::core
