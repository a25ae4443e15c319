/*
 * Pins the folder-name test for music sets: the name must begin with "Music#" in any letter case,
 * and nothing need follow the hash.
 */
#include "core/music_folder_names.h"

#include <gtest/gtest.h>

namespace zek::core {
namespace {

TEST(MusicFolderNames, musicSetFoldersBeginWithMusicHashInAnyCase) {
    EXPECT_TRUE(isMusicSetFolderName("MUSIC#1"));
    EXPECT_TRUE(isMusicSetFolderName("music#Jazz"));
    EXPECT_TRUE(isMusicSetFolderName("Music#"));
    EXPECT_FALSE(isMusicSetFolderName("Music"));
    EXPECT_FALSE(isMusicSetFolderName("Musictemp"));
    EXPECT_FALSE(isMusicSetFolderName("MUSIC1"));
}

}  // namespace
}  // namespace zek::core
