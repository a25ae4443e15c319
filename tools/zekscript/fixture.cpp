/*
 * Builds the temporary folder a scenario runs in and takes it away afterwards. fixturesBeside
 * finds the source folders, FixtureCopy::make creates the target and calls copyFixture for each of
 * them in the order given, and copyFixture calls itself for subfolders. Errors travel up as a
 * Status or Result with the path in the message. The FixtureCopy object owns the folder, so the
 * folder lasts as long as the object unless keep was called.
 */
#include "zekscript/fixture.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/text/ansi.h"

namespace zek::script {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemplateSuffix = ".in";
constexpr std::string_view kPlaceholder = "@FIXTURE@";

platform::Error failure(const std::string& what, const fs::path& path, const std::string& why) {
    return platform::fail("cannot " + what + " " + path.string() + ": " + why);
}

// Both streams are binary, so line ends and ANSI bytes pass through unchanged; only the
// placeholder is replaced.
platform::Status copyTemplate(const fs::path& from, const fs::path& to,
                              std::string_view fixturePath) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        return failure("read", from, std::strerror(errno));
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The search goes on behind the inserted path. A path that itself held the placeholder would
    // otherwise be replaced again without end.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + fixturePath.size())) {
        text.replace(at, kPlaceholder.size(), fixturePath);
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because the last buffered bytes are written only then and may fail,
    // for example on a full disk.
    out.close();
    if (!out) {
        return failure("write", to, std::strerror(errno));
    }
    return {};
}

}  // namespace

std::vector<fs::path> fixturesBeside(const fs::path& script) {
    std::vector<fs::path> found;
    // For a script "a/load.txt" these are "a/fixture" and "a/load.fixture". make copies in this
    // order, so the script's own files win.
    const fs::path shared = script.parent_path() / "fixture";
    fs::path own = script;
    own.replace_extension(".fixture");
    std::error_code ec;
    for (const fs::path& folder : {shared, own}) {
        if (fs::is_directory(folder, ec)) {
            found.push_back(folder);
        }
    }
    return found;
}

platform::Status copyFixture(const fs::path& from, const fs::path& to,
                             std::string_view fixturePath) {
    std::error_code ec;
    // A folder that is there already is no error, which lets a second fixture be laid over the
    // first.
    fs::create_directories(to, ec);
    if (ec) {
        return failure("create", to, ec.message());
    }
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path source = it->path();
        const std::string name = source.filename().string();
        if (it->is_directory(ec)) {
            if (auto status = copyFixture(source, to / name, fixturePath); !status) {
                return status;
            }
        } else if (name == ".keep") {
            // The size test leaves a file named just ".in" to the plain copy, as nothing would
            // remain of its name.
            continue;
        } else if (name.size() > kTemplateSuffix.size() && name.ends_with(kTemplateSuffix)) {
            const std::string target = name.substr(0, name.size() - kTemplateSuffix.size());
            if (auto status = copyTemplate(source, to / target, fixturePath); !status) {
                return status;
            }
        } else {
            fs::copy_file(source, to / name, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                return failure("copy", source, ec.message());
            }
        }
    }
    // The loop also ends on an error; this tells a broken listing from a finished one.
    if (ec) {
        return failure("list", from, ec.message());
    }
    return {};
}

platform::Result<std::unique_ptr<FixtureCopy>> FixtureCopy::make(
    const std::vector<fs::path>& sources) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        return platform::fail("no temporary folder: " + ec.message());
    }
    std::string pattern = (base / "zekscript-XXXXXX").string();
    // mkdtemp writes the name it chose over the X characters, so from here on `pattern` is the
    // path of the new folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return failure("create", pattern, std::strerror(errno));
    }
    // The path as the system gives a program's current directory: no links on the way, so
    // $FIXTURE/EAW is exactly what a program started there sees.
    fs::path made = fs::canonical(pattern, ec);
    if (ec) {
        made = pattern;
    }
    // The object takes the folder before anything is copied: when a copy fails, the return
    // destroys it, and the destructor removes the half-filled folder. The constructor is private,
    // hence new in place of make_unique.
    std::unique_ptr<FixtureCopy> copy(new FixtureCopy(std::move(made)));
    // State files name folders as the program sees paths: ANSI bytes.
    const std::string fixturePath = platform::ansiFromUtf8(copy->path_.string());
    for (const fs::path& source : sources) {
        if (auto status = copyFixture(source, copy->path_, fixturePath); !status) {
            return status.error();
        }
    }
    return copy;
}

FixtureCopy::~FixtureCopy() {
    if (keep_) {
        return;
    }
    std::error_code ignored;
    // Folders the program made read-only must not keep their content alive.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Each folder gets its rights before the iterator steps into it, since it could not list a
    // folder it may not read. Errors are dropped, as a destructor has nobody to tell.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         !ignored && it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    ignored.clear();
    fs::remove_all(path_, ignored);
}

}  // namespace zek::script
