#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::script {

// Policy: a scenario starts from folders committed beside it, copied afresh for every run
// into a new temporary folder, so no run sees another's leftovers and nothing is written
// into the source tree. A topic folder's `fixture/` serves all its scripts; a script's own
// `<name>.fixture/` is copied over it. Git keeps no empty folders, so a file named `.keep`
// stands in for the folder's content and is not copied. A file whose name ends in `.in` is
// copied without that ending and with every @FIXTURE@ replaced by the copy's path, for
// state files that must name folders of the copy.

/// The fixture folders of a script that exist: its folder's `fixture/`, then its own
/// `<name>.fixture/`.
std::vector<std::filesystem::path> fixturesBeside(const std::filesystem::path& script);

/// A fresh temporary folder filled from fixture folders; removed with all its content when
/// the object goes, unless kept.
class FixtureCopy {
  public:
    /// Copies the folders in turn into a new temporary folder (later ones overwrite files
    /// of earlier ones).
    static platform::Result<std::unique_ptr<FixtureCopy>> make(
        const std::vector<std::filesystem::path>& sources);
    ~FixtureCopy();
    FixtureCopy(const FixtureCopy&) = delete;
    FixtureCopy& operator=(const FixtureCopy&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Leaves the folder in place for a look after the run.
    void keep() { keep_ = true; }

  private:
    explicit FixtureCopy(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
    bool keep_ = false;
};

/// Copies the tree `from` into `to` as the policy above says; `fixturePath` replaces
/// @FIXTURE@ in `.in` files.
platform::Status copyFixture(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::string_view fixturePath);

}  // namespace zek::script
