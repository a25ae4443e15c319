/*
 * Checks that musicOptionCaptions keeps the names starting with MUSIC#, in either letter case and
 * in the order given, and stops at kMusicOptionCount: of nine such folders, the last one offered
 * is MUSIC#7.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/music_options.h"

namespace zek::campaign {
namespace {

TEST(MusicOptions, offersUpToSevenMusicHashFoldersInListingOrder) {
    EXPECT_EQ(musicOptionCaptions({"Music", "MUSIC#1", "music#Jazz", "Musictemp", "Savedata"}),
              (std::vector<std::string>{"MUSIC#1", "music#Jazz"}));
    std::vector<std::string> many;
    for (int i = 1; i <= 9; ++i) {
        many.push_back("MUSIC#" + std::to_string(i));
    }
    const auto captions = musicOptionCaptions(many);
    ASSERT_EQ(captions.size(), kMusicOptionCount);
    EXPECT_EQ(captions.back(), "MUSIC#7");
}

}  // namespace
}  // namespace zek::campaign
