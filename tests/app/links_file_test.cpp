/*
 * Checks how the lines of a links file become two parallel lists, captions and addresses, with the
 * help file at index 0 of both. Lines are taken in pairs, and the second of each pair passes
 * through the web address filter. An empty address marks an entry that is shown but leads nowhere,
 * so the lists keep equal length.
 */
#include "app/links_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zek::app {
namespace {

const std::string kHelp = "/zek/helpfile.txt";

TEST(LinksFile, threePairsGiveTheHelpEntryAndThreeLinksInFileOrder) {
    const LinkList list =
        buildLinkList(kHelp, {"Home", "http://zek.example/", "Forum", "https://forum.example/x",
                              "Mirror", "www.mirror.example"});
    EXPECT_EQ(list.captions,
              (std::vector<std::string>{"Help file for this program!", "Home", "Forum", "Mirror"}));
    EXPECT_EQ(list.addresses,
              (std::vector<std::string>{kHelp, "http://zek.example/", "https://forum.example/x",
                                        "http://www.mirror.example"}));
}

TEST(LinksFile, noLinesLeaveTheHelpEntryAlone) {
    const LinkList list = buildLinkList(kHelp, {});
    EXPECT_EQ(list.captions, std::vector<std::string>{"Help file for this program!"});
    EXPECT_EQ(list.addresses, std::vector<std::string>{kHelp});
}

TEST(LinksFile, aCaptionWithoutItsAddressIsListedAndLeadsNowhere) {
    const LinkList list = buildLinkList(kHelp, {"Home", "http://zek.example/", "Orphan"});
    ASSERT_EQ(list.captions.size(), 3u);
    EXPECT_EQ(list.captions[2], "Orphan");
    // The address list gets an empty entry for the caption at the end, so index 2 is valid in both
    // lists.
    EXPECT_EQ(list.addresses[2], "");
}

TEST(LinksFile, onlyTheFirstFiftyPairsAreTakenAndNoAddressBecomesACaption) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 53; ++k) {
        lines.push_back("Link " + std::to_string(k));
        lines.push_back("http://site" + std::to_string(k) + ".example/");
    }
    const LinkList list = buildLinkList(kHelp, lines);
    // 53 pairs are cut to 50, and the help entry makes 51. As it takes index 0, link 50 stands at
    // index 50.
    ASSERT_EQ(list.captions.size(), 51u);
    ASSERT_EQ(list.addresses.size(), 51u);
    EXPECT_EQ(list.captions[50], "Link 50");
    EXPECT_EQ(list.addresses[50], "http://site50.example/");
    // A limit counted in lines or off by one could shift the pairing and put an address among the
    // captions.
    for (const std::string& caption : list.captions) {
        EXPECT_EQ(caption.find("http"), std::string::npos) << caption;
    }
}

TEST(LinksFile, onlyWebAddressesAreFollowed) {
    struct Case {
        const char* line;
        const char* address;
    };
    // Prefixes match in any letter case and keep their spelling. A bare prefix with nothing after
    // it gives an empty address, as do other schemes, local paths and a leading space, which is
    // not trimmed.
    const Case cases[] = {
        {"http://zek.example/", "http://zek.example/"},
        {"HTTPS://ZEK.EXAMPLE/", "HTTPS://ZEK.EXAMPLE/"},
        {"www.zek.example", "http://www.zek.example"},
        {"WWW.zek.example/page", "http://WWW.zek.example/page"},
        {"http://", ""},
        {"https://", ""},
        {"www.", ""},
        {"", ""},
        {"file:///C:/Windows/notepad.exe", ""},
        {"C:\\EAW\\eaw.exe", ""},
        {"/usr/bin/xterm", ""},
        {"javascript:alert(1)", ""},
        {"mailto:pilot@example.com", ""},
        {"ftp://files.example/", ""},
        {" http://zek.example/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(webAddress(c.line), c.address) << "line: " << c.line;
    }
}

TEST(LinksFile, aLinkToALocalFileIsListedButLeadsNowhere) {
    // The path is dropped but the caption is kept, so the player still sees the entry.
    const LinkList list = buildLinkList(kHelp, {"Run me", "C:\\Windows\\system32\\cmd.exe"});
    ASSERT_EQ(list.captions.size(), 2u);
    EXPECT_EQ(list.captions[1], "Run me");
    EXPECT_EQ(list.addresses[1], "");
}

}  // namespace
}  // namespace zek::app
