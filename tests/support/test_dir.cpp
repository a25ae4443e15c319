/*
 * Gives a test its own folder under the system's temporary directory and deletes it with the
 * object. The constructor fixes root_, and the helpers resolve the relative names they are given
 * against it. Errors during deletion are dropped, because a destructor must not throw.
 */
#include "support/test_dir.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

namespace zek::test {

namespace fs = std::filesystem;

TestDir::TestDir() {
    static std::atomic<int> counter{0};
    std::random_device random;
    // The process id separates test programs running at once, the counter separates folders within
    // one process, and the random number makes a clash with a leftover folder unlikely.
    const std::string name = "zektest-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(random());
    root_ = fs::temp_directory_path() / name;
    fs::create_directories(root_);
}

TestDir::~TestDir() {
    std::error_code ignored;
    // A test may have taken the owner's rights away, and without them remove_all could not empty
    // the folder.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

std::string TestDir::path(std::string_view relative) const {
    return (root_ / fs::path(std::string(relative))).string();
}

void TestDir::createFile(std::string_view relative, std::string_view bytes) const {
    const fs::path target = root_ / fs::path(std::string(relative));
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TestDir::createDir(std::string_view relative) const {
    fs::create_directories(root_ / fs::path(std::string(relative)));
}

std::string TestDir::read(std::string_view relative) const {
    std::ifstream in(root_ / fs::path(std::string(relative)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TestDir::exists(std::string_view relative) const {
    return fs::exists(root_ / fs::path(std::string(relative)));
}

std::vector<std::string> allEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zek::test
