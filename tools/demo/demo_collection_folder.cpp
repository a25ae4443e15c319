// The demo add-on collection: a small ZEK folder whose add-on folders, skins, scripts and pages
// behave like those of a real collection, made only from the formats the selector reads.

#include <cstdint>
#include <string>
#include <vector>

#include "demo_collection.h"
#include "demo_game_data.h"

namespace zek::demo {

namespace {

std::uint32_t seedOf(const std::string& text) {
    std::uint32_t seed = 0;
    for (const char c : text) {
        seed = seed * 31 + static_cast<unsigned char>(c);
    }
    return seed;
}

/// An add-on folder with its description; its picture is "mypic" (a bitmap without extension),
/// a named .bmp file, or none.
class AddonFolder {
  public:
    AddonFolder(DemoTree& tree, std::string name, std::vector<std::string> description)
        : tree_(tree), path_("ZEK/" + std::move(name)) {
        tree_.addText(path_ + "/contents.txt", description);
    }

    AddonFolder& picture(const std::string& fileName, Rgb from, Rgb to) {
        tree_.addBinary(path_ + "/" + fileName, makeBitmap(64, 48, from, to, seedOf(path_)));
        return *this;
    }

    /// A game file the folder brings: filler bytes tagged with the folder and the file name.
    AddonFolder& gameFile(const std::string& fileName, std::size_t size = 400) {
        tree_.addBinary(path_ + "/" + fileName, gameFileBytes(path_ + "/" + fileName, size));
        return *this;
    }

    AddonFolder& binary(const std::string& fileName, std::string bytes) {
        tree_.addBinary(path_ + "/" + fileName, std::move(bytes));
        return *this;
    }

    AddonFolder& text(const std::string& fileName, const std::vector<std::string>& lines) {
        tree_.addText(path_ + "/" + fileName, lines);
        return *this;
    }

    const std::string& path() const { return path_; }

  private:
    DemoTree& tree_;
    std::string path_;
};

void addPages(DemoTree& tree) {
    tree.addText("ZEK/linkscreen",
                 {"<html>", "<head>", "<title>ZEK Demo Collection</title>", "</head>",
                  "<body bgcolor=\"#203050\" text=\"#F0F0F0\">", "<h1>ZEK Demo Collection</h1>",
                  "<p>A small add-on collection for trying out the selector.</p>",
                  "<p>Pick a category on the World Settings tab, click a folder to load it "
                  "and click it again to unload it.</p>",
                  "<p>Use the list above to open the help file and the links of this "
                  "collection.</p>",
                  "</body>", "</html>"});
    tree.addText("ZEK/helpfile.txt",
                 {"<html>", "<head>", "<title>Help for the ZEK Demo Collection</title>", "</head>",
                  "<body>", "<h1>Help</h1>", "<h2>Loading add-ons</h2>",
                  "<p>Each folder of the collection starts with its code letter: F flight models, "
                  "T terrains, M missions, m missions kept in Savedata, G graphics, N sounds, E "
                  "patches of eaw.exe, and Q or C campaigns where the selector offers them.</p>",
                  "<p>G and N folders can be loaded together; of every other letter one folder "
                  "is loaded at a time.</p>",
                  "<h2>Aircraft</h2>",
                  "<p>Load F-ZEK Standard FM to see its two alternative aircraft; double-click "
                  "one to put it into its slot.</p>",
                  "<h2>Online</h2>",
                  "<p>The GUP code 0102 loads the packages M01 and P02 with the season "
                  "packages that belong to P02.</p>",
                  "</body>", "</html>"});
    tree.addText("ZEK/links.txt", {"ZEK Demo Collection home page", "https://example.org/zek-demo/",
                                   "EAW community forum", "https://example.org/eaw-forum/",
                                   "Skin downloads", "https://example.net/eaw-skins/"});
    tree.addBinary("ZEK/newpic", makeBitmap(96, 72, {90, 20, 20}, {240, 200, 120}, 5));
}

void addCategories(DemoTree& tree, const Edition& edition) {
    std::vector<std::string> categories = {
        "Flight models:F", "Terrains:T", "Missions:M",       "Missions kept in Savedata:m",
        "Graphics:G",      "Sounds:N",   "eaw.exe patches:E"};
    for (const char letter : campaignLetters(edition)) {
        categories.push_back(letter == 'Q' ? "Campaigns with their saves:Q" : "Campaigns:C");
    }
    tree.addText("ZEK/zek.ini", categories);
}

// The name of campaign folder `name` under the first campaign letter of the edition, or
// nothing in an edition without campaign folders.
std::string campaignEntry(const Edition& edition, const std::string& name) {
    const std::vector<char> letters = campaignLetters(edition);
    return letters.empty() ? std::string() : std::string(1, letters.front()) + name;
}

// The lines without those left empty by an edition that lacks what they name.
std::vector<std::string> present(std::vector<std::string> lines) {
    std::erase(lines, std::string());
    return lines;
}

// A planes.dat variant of a flight-model set: the game's records with the fuel scaled and,
// for the historic set, the years pushed to the aircraft's service dates.
std::string flightModelPlanes(int fuelPercent, int yearShift) {
    auto records = gameAircraftRecords();
    for (auto& record : records) {
        int fuel = record[36] + 256 * record[37];
        fuel = fuel * fuelPercent / 100;
        record[36] = static_cast<std::uint8_t>(fuel & 0xFF);
        record[37] = static_cast<std::uint8_t>(fuel >> 8);
        record[8] = static_cast<std::uint8_t>(record[8] + yearShift);
    }
    return planesDat(records);
}

// The alternative aircraft of F-ZEK Standard FM: an aircraft file per folder, made from the
// game's record of the slot with its own fuel, year and flag changes.
void addAlternativeAircraft(DemoTree& tree, const std::string& setPath) {
    {
        const std::string folder = setPath + "/P-05 Mustang III";
        AircraftRecord record = gameAircraftRecord(5);
        record[4] |= 1;    // fighter
        record[36] = 232;  // maximum fuel 1000
        record[37] = 3;
        tree.addText(folder + "/mustang3.zek", aircraftFileLines("Mustang III", record));
        tree.addText(folder + "/contents.txt",
                     {"Mustang III (RAF)", "P-51B with the Malcolm hood and more fuel.",
                      "Goes into the P-51D slot."});
        tree.addBinary(folder + "/mustang3.flt", gameFileBytes(folder + "/mustang3.flt", 700));
        // Loadout patch: position (1-based) and byte value, pairs of lines, in slot 5's records.
        tree.addText(folder + "/mustang3.lox",
                     {"1547", "3", "1548", "250", "1591", "4", "1592", "125"});
        tree.addText(folder + "/skins.txt", {"A-05 Mustang RAF"});
    }
    {
        const std::string folder = setPath + "/P-17 Bf 109G-10";
        AircraftRecord record = gameAircraftRecord(17);
        record[8] = 152;  // 1944
        record[9] = 7;
        record[36] = 120;
        record[37] = 0;
        // The name line carries blanks around it, as hand-edited files do.
        tree.addText(folder + "/bf109g10.zek", aircraftFileLines(" Bf 109G-10 ", record));
        tree.addText(folder + "/contents.txt",
                     {"Bf 109G-10", "Late war Gustav with the bigger engine.",
                      "Goes into the Bf 109G slot."});
        tree.addBinary(folder + "/bf109g10.flt", gameFileBytes(folder + "/bf109g10.flt", 700));
        // Two 44-byte loadout records from the slot's start; the first byte of each is the slot.
        std::vector<std::string> lo1 = {"0"};
        for (int i = 0; i < 88; ++i) {
            lo1.push_back(std::to_string(i % 44 == 0 ? 17 : (i * 11 + 5) % 200));
        }
        tree.addText(folder + "/bf109g10.lo1", lo1);
        // Five 12-byte records of the second loadout table.
        std::vector<std::string> lo2 = {"0"};
        for (int i = 0; i < 60; ++i) {
            lo2.push_back(std::to_string(i % 12 == 0 ? 17 : (i * 3 + 1) % 100));
        }
        tree.addText(folder + "/bf109g10.lo2", lo2);
    }
}

// The game's tables that a flight-model folder brings along with its planes.dat, as the
// folders of a real collection do: after a clean-up has removed the loose game files, loading
// any flight-model folder leaves a game folder that aircraft can be installed into.
void addGameTables(AddonFolder& folder) {
    folder.binary("pnames.str", pnamesStr())
        .binary("picplnb.mnu", menuFile('B'))
        .binary("picplna.mnu", menuFile('A'))
        .binary("picplng.mnu", menuFile('G'));
}

void addFlightModels(DemoTree& tree) {
    AddonFolder standard(
        tree, "F-ZEK Standard FM",
        {"ZEK standard flight models", "The flight models most online servers use.",
         "Offers two alternative aircraft."});
    standard.picture("mypic", {30, 60, 30}, {160, 200, 120})
        .binary("planes.dat", flightModelPlanes(110, 0))
        .gameFile("109e.flt", 700)
        .gameFile("sp2a.flt", 700)
        .gameFile("weapons.dat", 900);
    std::vector<std::string> offsets;
    for (const int start : kLoadoutStart) {
        offsets.push_back(std::to_string(start));
    }
    standard.text("LoadoutOffsets", offsets);
    addGameTables(standard);
    addAlternativeAircraft(tree, standard.path());

    AddonFolder historic(
        tree, "F-Historic FM",
        {"Historic flight models", "Every aircraft only from its service date on."});
    historic.binary("planes.dat", flightModelPlanes(100, 1))
        .gameFile("hurr.flt", 700)
        .gameFile("sp09.flt", 700);
    addGameTables(historic);
    AddonFolder arcade(
        tree, "F Arcade FM",
        {"Arcade flight models", "Double fuel and forgiving handling for beginners."});
    arcade.picture("arcade.bmp", {200, 120, 20}, {250, 230, 90})
        .binary("planes.dat", flightModelPlanes(200, 0));
    addGameTables(arcade);
}

// Campaign folders under each campaign letter of the edition: a frontline and a save each.
void addCampaigns(DemoTree& tree, const Edition& edition) {
    for (const char letter : campaignLetters(edition)) {
        const std::string l(1, letter);
        AddonFolder(tree, l + "-Battle of Britain", {"Campaign: the Battle of Britain, 1940."})
            .picture("mypic", {110, 30, 30}, {230, 170, 120})
            .gameFile("Frntline.dat", 600)
            .gameFile("BoB01.sve", 1200);
        AddonFolder(tree, l + "-Normandy 1944", {"Campaign: from D-Day to the Seine."})
            .picture("normandy.bmp", {40, 90, 40}, {200, 220, 150})
            .gameFile("Frntline.dat", 600)
            .gameFile("Norm01.sve", 1200);
        AddonFolder(tree, l + " Desert campaign", {"Campaign: the desert war."})
            .gameFile("Frntline.dat", 600);
    }
}

void addTerrain(DemoTree& tree, const std::string& name, const std::vector<std::string>& about,
                const std::string& pictureName, Rgb from, Rgb to) {
    AddonFolder folder(tree, name, about);
    if (!pictureName.empty()) {
        folder.picture(pictureName, from, to);
    }
    folder.gameFile("terrain.ter", 1200)
        .gameFile("terrain.tm", 800)
        .gameFile("ground.pal", 768)
        .gameFile("tiles.tpc", 1000);
}

// The pages of the early selection screen that no later edition has: skin sets (S), skies (H)
// and gunsights (O).
void addEarlyScreenFolders(DemoTree& tree) {
    AddonFolder(tree, "S-Desert skins", {"Desert camouflage for every aircraft."})
        .picture("mypic", {200, 160, 90}, {120, 90, 40})
        .gameFile("pp51d01.tpc", 1500)
        .gameFile("p109g01.tpc", 1500);
    AddonFolder(tree, "S-Winter skins", {"Winter white for the eastern front."})
        .gameFile("p109g01.tpc", 1500)
        .gameFile("p190a01.tpc", 1500);
    AddonFolder(tree, "H-Blue sky", {"A clear blue summer sky."})
        .picture("mypic", {60, 110, 220}, {200, 230, 255})
        .gameFile("sky.tpc", 1000);
    AddonFolder(tree, "H-Overcast", {"Low grey clouds all day."}).gameFile("sky.tpc", 1000);
    AddonFolder(tree, "O-Reflector sight", {"The Revi reflector gunsight."})
        .gameFile("gunsight.pic", 600);
    AddonFolder(tree, "O-Gyro sight", {"The gyro gunsight of late war fighters."})
        .picture("mypic", {20, 20, 20}, {230, 120, 40})
        .gameFile("gunsight.pic", 600);
}

void addAddonFolders(DemoTree& tree, const Edition& edition) {
    addFlightModels(tree);
    addCampaigns(tree, edition);
    if (edition.tabbedSelectionScreen()) {
        addEarlyScreenFolders(tree);
    }

    addTerrain(tree, "T-Channel 1940", {"The Channel coast in summer 1940.", "Kent to the Somme."},
               "mypic", {20, 70, 150}, {120, 180, 90});
    addTerrain(tree, "T Desert terrain", {"North African desert.", "Sand, sand and more sand."},
               "desert.bmp", {200, 160, 90}, {250, 230, 170});
    addTerrain(tree, "T-Normandy 1944", {"Normandy and Brittany in June 1944."}, "", {}, {});
    addTerrain(tree, "T-Winter Germany",
               {"Winter terrain of northern Germany – snow from Münster to Berlin."}, "mypic",
               {230, 235, 245}, {120, 140, 170});

    AddonFolder(tree, "M-Channel patrols", {"Two patrol missions over the Channel."})
        .gameFile("Patrol01.msn", 900)
        .gameFile("Patrol02.msn", 900);
    AddonFolder(tree, "M-Big Week", {"Big Week, February 1944.", "Three escort missions."})
        .gameFile("BigWeek1.msn", 900)
        .gameFile("BigWeek2.msn", 900)
        .gameFile("BigWeek3.msn", 900);
    AddonFolder(tree, "M Bomber escort", {"Escort the B-17s to Schweinfurt."})
        .picture("mypic", {60, 60, 70}, {200, 200, 210})
        .gameFile("Escort01.msn", 900);

    // m folders: every file goes into the game's Savedata folder.
    AddonFolder(tree, "m-Quick missions", {"Quick missions for a short evening."})
        .gameFile("Quick01.msn", 900)
        .gameFile("Quick02.msn", 900)
        .gameFile("QuickMix.dat", 300);
    AddonFolder(tree, "m-Training", {"Gunnery and formation training."})
        .gameFile("Train01.msn", 900)
        .gameFile("Train02.msn", 900);
    AddonFolder(tree, "m Instant action", {"Straight into a dogfight."})
        .gameFile("Instant1.msn", 900);

    AddonFolder(tree, "G-Clouds", {"Better clouds and a bluer sky."})
        .picture("mypic", {90, 140, 220}, {250, 250, 255})
        .gameFile("clouds.tpc", 1000)
        .gameFile("sky.pal", 768);
    AddonFolder(tree, "G-Cockpit panels", {"Sharper cockpit panels and gauges."})
        .gameFile("cockpit.pic", 1000)
        .gameFile("gauges.pic", 800);
    AddonFolder(tree, "G-Smoke effects", {"Thicker smoke and fire."})
        .gameFile("smoke.spt", 500)
        .gameFile("fire.spt", 500);

    AddonFolder(tree, "N-Engine sounds", {"Recorded Merlin and DB 605 engines."})
        .gameFile("engine1.snd", 1500)
        .gameFile("engine2.snd", 1500);
    AddonFolder(tree, "N-Gun sounds", {"Machine guns and cannon."})
        .gameFile("mg.snd", 900)
        .gameFile("cannon.snd", 900);
    AddonFolder(tree, "N-Music extra", {"Two more tunes for the game's music folder."})
        .gameFile("ace.bgm", 600)
        .gameFile("briefing.bgm", 600);
    AddonFolder(tree, "N-Radio chatter", {"Radio chatter in the cockpit."})
        .gameFile("radio.wsd", 700)
        .gameFile("chatter.wsp", 700);

    // E folders patch eaw.exe through LDR files; the selector undoes them from its pristine copy.
    AddonFolder(tree, "E-Big convoys",
                {"Convoys of 12 ships, 16 train wagons and 20 trucks.", "For EAW version 1.2."})
        .binary("convoys.LDR", ldrRecord(kConvoyShipsOffset, "\x0C") +
                                   ldrRecord(kConvoyWagonsOffset, "\x10") +
                                   ldrRecord(kConvoyTrucksOffset, "\x14"));
    AddonFolder(tree, "E-Night missions", {"Night missions for EAW version 1.2."})
        .picture("mypic", {5, 5, 30}, {40, 40, 90})
        .binary("night.LDR", ldrRecord(kNightOffsetV12, "\xEB\x5F"));
    // Channel: Dunkirk, Normandy: Cherbourg, Nth Germany: Bremen, Sth Germany: Stuttgart,
    // London: Biggin Hill, Berlin: Magdeburg.
    AddonFolder(tree, "E-Target areas", {"New targets for the six target areas."})
        .binary(
            "targets.ldr",
            ldrRecord(
                kTargetTableOffset,
                targetAreaRecord(39, 512000, -48000) + targetAreaRecord(31, 431000, -95500) +
                    targetAreaRecord(21, 845000, 210000) + targetAreaRecord(145, 990000, -310000) +
                    targetAreaRecord(232, 120500, 64000) + targetAreaRecord(89, 1180000, -1)));
}

void addSkin(DemoTree& tree, const std::string& setFolder, const std::string& name,
             const std::string& modelFile, const std::vector<std::string>& about,
             const std::string& pictureName, Rgb from, Rgb to) {
    const std::string folder = "ZEK/" + setFolder + "/" + name;
    tree.addText(folder + "/contents.txt", about);
    tree.addBinary(folder + "/" + pictureName, makeBitmap(64, 48, from, to, seedOf(folder)));
    for (const char* part : {"01", "02"}) {
        const std::string file = modelFile + part + ".tpc";
        tree.addBinary(folder + "/" + file, gameFileBytes(folder + "/" + file, 1500));
    }
}

// Skins of the active set live in Skinfolder; the other set in a folder named after it.
void addSkins(DemoTree& tree) {
    tree.addText("ZEK/Skins.ini", {"Original Skins", "Winter Skins"});
    addSkin(tree, "Skinfolder", "A-05 Mustang RAF", "pp51d",
            {"Mustang III of No. 19 Squadron RAF", "Dark green and ocean grey."}, "skinpic",
            {60, 80, 50}, {150, 150, 140});
    addSkin(tree, "Skinfolder", "A-05 Mustang USAAF", "pp51d",
            {"P-51D of the 8th Air Force", "Natural metal with a red nose."}, "mypic",
            {190, 190, 200}, {200, 40, 40});
    addSkin(tree, "Skinfolder", "A-17 Bf 109G JG26", "p109g",
            {"Bf 109G of JG 26", "Grey mottle, yellow nose."}, "jg26.bmp", {120, 125, 130},
            {230, 200, 40});
    addSkin(tree, "Winter Skins", "A-17 Bf 109G winter", "p109g", {"Bf 109G in winter white"},
            "skinpic", {240, 240, 240}, {150, 150, 150});
}

// A complete set of ZEKSelect23: a GUP package of its own list whose description and
// picture lie beside it under the same name.
void addGupSet(DemoTree& tree, const std::string& name, const std::vector<std::string>& about,
               const std::vector<std::string>& entries, Rgb from, Rgb to) {
    const std::string stem = "ZEK/Autoscripts/" + name;
    tree.addText(stem + ".gup", entries);
    tree.addText(stem + ".txt", about);
    tree.addBinary(stem + ".bmp", makeBitmap(96, 72, from, to, seedOf(stem)));
}

void addCompleteSets(DemoTree& tree, const Edition& edition) {
    const std::vector<std::string> britain =
        present({campaignEntry(edition, "-Battle of Britain"), "T-Channel 1940",
                 "M-Channel patrols", "F-Historic FM", "N-Engine sounds"});
    const std::vector<std::string> normandy =
        present({campaignEntry(edition, "-Normandy 1944"), "T-Normandy 1944", "M-Big Week",
                 "F-ZEK Standard FM", "P-05 Mustang III", "P-17 Bf 109G-10", "A-05 Mustang USAAF"});
    switch (edition.completeSetsForm()) {
        case CompleteSetsForm::None:
            return;
        case CompleteSetsForm::GupList23:
        case CompleteSetsForm::SetFilesPlain: {
            const bool packages = edition.completeSetsForm() == CompleteSetsForm::GupList23;
            addGupSet(tree, packages ? "W Battle of Britain" : "Battle of Britain",
                      {"Battle of Britain 1940", "Spitfires and Hurricanes over the Channel."},
                      britain, {110, 30, 30}, {230, 170, 120});
            addGupSet(tree, packages ? "Q Normandy 1944" : "Normandy 1944",
                      {"Normandy June 1944", "Mustangs and 109s over the beaches."}, normandy,
                      {40, 90, 40}, {200, 220, 150});
            return;
        }
        case CompleteSetsForm::Newest:
            break;
    }
    // Description lines, a line of five asterisks, then the entries.
    std::vector<std::string> lines = {"Battle of Britain 1940",
                                      "Spitfires and Hurricanes over the Channel.", "*****"};
    lines.insert(lines.end(), britain.begin(), britain.end());
    tree.addText("ZEK/Autoscripts/Battle of Britain.set", lines);
    lines = {"Normandy June 1944", "Mustangs and 109s over the beaches.",
             "***** folders below *****"};
    lines.insert(lines.end(), normandy.begin(), normandy.end());
    tree.addText("ZEK/Autoscripts/Normandy 1944.set", lines);
}

void addScripts(DemoTree& tree, const Edition& edition) {
    // AutoScripts: one entry a line; lines naming nothing (the first) are comments.
    tree.addText("ZEK/Autoscripts/Channel evening",
                 {"Channel evening with Mustangs", "T-Channel 1940", "M-Channel patrols",
                  "F-ZEK Standard FM", "P-05 Mustang III", "A-05 Mustang RAF", "N-Engine sounds"});
    tree.addText(
        "ZEK/Autoscripts/Desert war.txt",
        present({"Desert war", "T Desert terrain", campaignEntry(edition, " Desert campaign"),
                 "G-Clouds", "G-Smoke effects", "N-Gun sounds"}));

    // GUP packages of the code 0102: M01 and P02, with the season and terrain packages of P02.
    // They have a folder of their own in the later editions, before it they lie among the
    // AutoScripts.
    const std::string packages =
        edition.gupPackagesInOwnFolder() ? "ZEK/Autoscripts/GUPS/" : "ZEK/Autoscripts/";
    tree.addText(packages + "M01.gup",
                 {"M-Channel patrols", "m-Quick missions", "N-Radio chatter"});
    tree.addText(packages + "P02.gup",
                 {"F-ZEK Standard FM", "P-17 Bf 109G-10", "E-Big convoys", "G-Clouds"});
    tree.addText(packages + "S02S.gup", {"A-05 Mustang RAF", "A-17 Bf 109G JG26"});
    tree.addText(packages + "T02S.gup", {"T-Channel 1940"});
    tree.addText(packages + "T02W.gup", {"T-Winter Germany"});

    addCompleteSets(tree, edition);
}

}  // namespace

std::vector<char> campaignLetters(const Edition& edition) {
    std::vector<char> letters;
    if (edition.hasCampaignFolders() || edition.saveFolderRenameRule()) {
        letters.push_back('Q');
    }
    if (edition.exclusiveLetterC()) {
        letters.push_back('C');
    }
    return letters;
}

void buildCollection(DemoTree& tree, const Edition& edition) {
    addPages(tree);
    addCategories(tree, edition);
    addAddonFolders(tree, edition);
    addSkins(tree);
    addScripts(tree, edition);
}

}  // namespace zek::demo
