#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zek::test {

/// A fresh temporary folder for one test, removed with everything in it when the test ends.
/// Paths given to its helpers are relative to the folder and use "/" between parts.
class TestDir {
  public:
    TestDir();
    ~TestDir();
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    /// The folder's full path, as the program would see it (no trailing separator).
    std::string path() const { return root_.string(); }
    /// Full path of a name inside the folder.
    std::string path(std::string_view relative) const;

    /// Writes a file with exactly these bytes, creating parent folders.
    void createFile(std::string_view relative, std::string_view bytes = {}) const;
    void createDir(std::string_view relative) const;
    /// The file's bytes, or an empty string when it does not exist.
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;

  private:
    std::filesystem::path root_;
};

/// Every name in the folder, hidden ones included, sorted: shows leftovers such as temporary
/// files.
std::vector<std::string> allEntries(const std::string& folder);

}  // namespace zek::test
