#include "folders/folder_work.h"

#include <gtest/gtest.h>

namespace zek::folders {
namespace {

TEST(FolderWorkRecord, AChangeReadsBackAsWritten) {
    FolderChange change;
    change.unloaded.push_back({"/zek/T-Old", false});
    change.loaded = RecordedFolder{"/zek/m-Sea", true};
    change.copies.push_back({Destination::GameFolder, "a.dat", ".zek-0123456789ab.kept", true});
    change.copies.push_back({Destination::Savedata, "Sea.msn", ".zek-aaaaaaaaaaaa.kept", false});
    change.step = kPatching;
    const platform::WorkRecord record = folderChangeRecord(change);
    EXPECT_EQ(record.what, "the unload of T-Old and the load of m-Sea");
    const auto back = readFolderChange(record);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->unloaded.size(), 1u);
    EXPECT_EQ(back->unloaded[0].path, "/zek/T-Old");
    ASSERT_TRUE(back->loaded);
    EXPECT_TRUE(back->loaded->toSavedata);
    ASSERT_EQ(back->copies.size(), 2u);
    EXPECT_EQ(back->copies[1].destination, Destination::Savedata);
    EXPECT_EQ(back->copies[1].name, "Sea.msn");
    EXPECT_FALSE(back->copies[1].existed);
    EXPECT_EQ(back->copies[0].kept, ".zek-0123456789ab.kept");
    EXPECT_EQ(back->step, kPatching);
}

// A value that the program did not write refuses the record: nothing is restored or deleted
// from a name outside the game folder or a kept name of another form.
TEST(FolderWorkRecord, MalformedValuesAreRefused) {
    const std::vector<std::string> bad = {
        "X0/zek/T-Old",                        // unknown tag
        "L2/zek/T",                            // bad flag
        "C01.zek-0123456789ab.kept:../a.dat",  // a name with a path
        "C01other.kept:a.dat",                 // not a kept name
        "C31.zek-0123456789ab.kept:a.dat",     // no such destination
        "C01.zek-0123456789ab.kept:",          // no name
    };
    for (const std::string& value : bad) {
        platform::WorkRecord record{std::string(kFolderChange), "w", {"L0/zek/T-New", value}, 0};
        EXPECT_FALSE(readFolderChange(record)) << value;
    }
    platform::WorkRecord copiesWithoutLoad{
        std::string(kFolderChange), "w", {"C01.zek-0123456789ab.kept:a.dat"}, 0};
    EXPECT_FALSE(readFolderChange(copiesWithoutLoad));
}

}  // namespace
}  // namespace zek::folders
