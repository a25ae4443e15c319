// The demo game folder: a stand-in for an installed EAW, made only of the files and places
// that the selector reads, rebuilds and patches.

#include <string>
#include <vector>

#include "demo_collection.h"
#include "demo_game_data.h"

namespace zek::demo {

namespace {

// The game's settings file. The rebuild of eaw.ini looks for these things in it:
// - "[GRAPHICS]", "[NETOPTION]" and "[EAW]", after which it inserts its own lines for the keys it
//   replaces (Width, Height, StartOnGround, NoAI, AllowRespawn, TimeOfDay, the three sync rates,
//   ExtraSquads); the template carries those keys too, in their sections, as the game writes them;
// - the sound lines SOUNDQ.., SOUNDC.., SOUNDD.., SOUNDV.., ENGINEV.., EXTERNALV.., MUSICVOL..,
//   SPEECHVOL.., REVERSEST.., SUBTITLES.. that the S codes of the key controls set;
// - "[DISPLAY]" followed by exactly 30 colour lines, which a C code paints; DisplayInfoSetting
//   stands elsewhere so that a HUD colour never overwrites it;
// - the "[REMAP" section last, so that the numeric key-control codes count key bindings only.
std::vector<std::string> eawIniLines() {
    std::vector<std::string> lines = {
        "[EAW]",
        "Version=1.2",
        "ExtraSquads=0",
        "DisplayInfoSetting=2",
        "Difficulty=3",
        "Language=English",
        "CampaignStartYear=1943",
        "[GRAPHICS]",
        "Width=1024",
        "Height=768",
        "BitDepth=16",
        "Detail=4",
        "TextureDetail=3",
        "Gamma=10",
        "Clouds=1",
        "Haze=1",
        "[SOUND]",
        "SoundQuality=2",
        "SoundChannels=16",
        "SoundDevice=0",
        "SoundVolume=100",
        "EngineVolume=80",
        "ExternalVolume=70",
        "MusicVolume=60",
        "SpeechVolume=90",
        "ReverseStereo=0",
        "Subtitles=1",
        "[DISPLAY]",
    };
    const char* const colours[30] = {
        "HUD",           "Gunsight",   "RadarFriendly", "RadarEnemy",    "RadarGround",
        "LabelFriendly", "LabelEnemy", "LabelGround",   "Waypoint",      "TargetBox",
        "PadlockArrow",  "Message",    "Chat",          "Score",         "Clock",
        "Altitude",      "Speed",      "Heading",       "Throttle",      "Ammo",
        "Fuel",          "Damage",     "MapFriendly",   "MapEnemy",      "MapFront",
        "MapRoute",      "MapTarget",  "MenuText",      "MenuHighlight", "Subtitle"};
    for (const char* colour : colours) {
        lines.push_back(std::string(colour) + "Colour=65280");
    }
    const std::vector<std::string> rest = {
        "[NETOPTION]",
        "StartOnGround=0",
        "NoAI=0",
        "AllowRespawn=0",
        "TimeOfDay=1",
        "AI_PlaneUpdateRate=350",
        "PlayerPlaneUpdateRate=35",
        "ClockSyncRate=140",
        "PlayerName=Demo Pilot",
        "ConnectionType=TCPIP",
        "Port=2300",
        "[REMAP]",
        "ViewPadlockEnemy=F4",  // 1
        "ViewPadlockFriend=Shift+F4",
        "ViewExternalChase=F9",
        "ViewExternalFlyby=F10",
        "ViewExternalTarget=Shift+F9",  // 5
        "ViewTactical=F8",
        "ViewCockpitToggle=F1",
        "MapToggle=M",
        "MapZoomIn=Ctrl+PgUp",
        "TimeCompressionUp=Ctrl+X",  // 10
        "TimeCompressionDown=Ctrl+Z",
        "LabelsToggle=Shift+L",
        "RadarToggle=R",
        "AutopilotToggle=A",
        "WarpToNextWaypoint=Ctrl+W",  // 15
        "EjectFromAircraft=Ctrl+E",
        "PauseGame=P",
        "ChatMessage=Enter",
        "ScreenShot=F12",
        "ViewZoomIn=PgUp",  // 20
        "ViewZoomOut=PgDn",
        "ViewRear=Num2",
        "InvulnerabilityToggle=Ctrl+I",
        "UnlimitedAmmoToggle=Ctrl+U",  // 24
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// Key controls: a description, then TAB-separated codes. A number clears the key binding that
// many lines after "[REMAP]"; S<digit><value> sets a sound line; C<value> the HUD colours;
// D<value> the DisplayInfoSetting.
std::vector<std::string> keyControlLines() {
    return {
        "No padlock views\t1\t2",
        "No external views\t3\t4\t5\t6",
        "No map and no labels\t8\t12",
        "No time compression and no warp\t10\t11\t15",
        "No invulnerability and no unlimited ammo\t23\t24",
        "No info display\tD0",
        "Green HUD only\tC65280",
        "Music off\tS70",
        "Speech off, subtitles on\tS80\tS01",
        "No radar and no autopilot\t13\t14",
        "Realism pack: no padlock, no externals, no labels, red "
        "HUD\t1\t2\t3\t4\t5\t6\t12\tC255\tD1",
        "Full realism: everything above switched "
        "off\t1\t2\t3\t4\t5\t6\t8\t10\t11\t12\t13\t14\t15\t23\t"
        "24\tS75\tC255\tD0",
    };
}

void addMusicSet(DemoTree& tree, const std::string& folder, const std::string& title,
                 const std::string& tag) {
    tree.addText("EAW/" + folder + "/music.txt", {title});
    for (const char* track : {"title.bgm", "combat.bgm", "debrief.bgm"}) {
        tree.addBinary("EAW/" + folder + "/" + track, gameFileBytes(tag + " " + track, 600));
    }
}

}  // namespace

void buildGameFolder(DemoTree& tree, const Edition& edition) {
    tree.addBinary("EAW/eaw.exe", eawExe());
    tree.addText("EAW/eaw.ini", eawIniLines());
    tree.addText("EAW/KC", keyControlLines());
    tree.addBinary("EAW/flt.cdf", fltCdf());
    tree.addBinary("EAW/V1V1.FLT", v1v1Flt());
    tree.addBinary("EAW/planes.dat", planesDat(gameAircraftRecords()));
    tree.addBinary("EAW/pnames.str", pnamesStr());
    tree.addBinary("EAW/picplnb.mnu", menuFile('B'));
    tree.addBinary("EAW/picplna.mnu", menuFile('A'));
    tree.addBinary("EAW/picplng.mnu", menuFile('G'));
    tree.addBinary("EAW/loadout.dat", loadoutDat());
    for (const int misn : {40, 43, 44, 45}) {
        tree.addBinary("EAW/misn" + std::to_string(misn) + ".dat", misnDat(misn));
    }
    // Loose files the clean-up keeps.
    tree.addBinary("EAW/HOF.DAT", gameFileBytes("hall of fame", 320));
    tree.addText("EAW/CHATLINE.TXT", {"Good luck!", "Check six!", "Bandits at twelve o'clock."});

    tree.addBinary("EAW/background", makeBitmap(160, 120, {40, 60, 110}, {170, 190, 220}, 3));

    tree.addBinary("EAW/Savedata/Default1.msn", gameFileBytes("Default1.msn", 900));
    tree.addBinary("EAW/Savedata/Default2.msn", gameFileBytes("Default2.msn", 900));

    // Music sets: the active one lives in "Music". With Music.ini the list names every set
    // and the active one has no folder under its own name; before it, every other set is a
    // folder whose name begins "MUSIC#".
    addMusicSet(tree, "Music", "Standard music", "standard");
    switch (edition.musicSetForm()) {
        case MusicSetForm::MusicIni:
            tree.addText("EAW/Music.ini", {"Music_Standard", "Music_Classic"});
            addMusicSet(tree, "Music_Classic", "Classic music", "classic");
            break;
        case MusicSetForm::MusicTxtList:
        case MusicSetForm::OptionButtons:
            addMusicSet(tree, "MUSIC#Classic", "Classic music", "classic");
            addMusicSet(tree, "MUSIC#Big Band", "Big Band", "big band");
            break;
        case MusicSetForm::None:
            break;
    }

    // Patch files of the LDR page, each with its description beside it.
    tree.addBinary("EAW/ZEKHexDumps/Big convoys.LDR", ldrRecord(kConvoyShipsOffset, "\x0C") +
                                                          ldrRecord(kConvoyWagonsOffset, "\x10") +
                                                          ldrRecord(kConvoyTrucksOffset, "\x14"));
    tree.addText("EAW/ZEKHexDumps/Big convoys.txt",
                 {"Convoys of 12 ships, 16 train wagons and 20 trucks.", "For EAW version 1.2."});
    tree.addBinary("EAW/ZEKHexDumps/Night v12.LDR", ldrRecord(kNightOffsetV12, "\xEB\x5F"));
    tree.addText("EAW/ZEKHexDumps/Night v12.txt",
                 {"Night missions for EAW version 1.2.", "Take the patch off for daylight again."});
}

}  // namespace zek::demo
