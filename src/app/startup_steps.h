#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zek::core {
class MainWindow;
class Program;
}  // namespace zek::core

namespace zek::app {

using core::Program;

// The steps of the main window's start-up that make the two folders ready for work. Each one
// tells the player about what it could not do and carries on: a start-up never stops half way.

/// Fills the module-level aircraft slot-code table.
void FillAircraftCodes(Program& program);

/// Puts right what a crash of an earlier run left in the game folder and the ZEK folder: a
/// folder swap cut short is finished or undone (the player is told which), and the temporary
/// files of interrupted writes are removed. Runs before anything else looks at the folders.
/// `more` is told after the swaps, in the same message: the recovery of other work, whose
/// record may rely on the swaps being whole.
void recoverInterruptedWork(Program& program, const std::function<std::string()>& more = {});

/// Creates the game folder's `Savedata`, `Music` and (where the edition has the hex-dump
/// page) `ZEKHexDumps` when no folder of that name exists in any letter case.
void createGameFolders(Program& program);

/// Creates the small state files that are missing: `Music.ini` (empty) in the game folder,
/// `Skins.ini` ("Original Skins") and `Planeset.txt` (empty) in the ZEK folder, as far as the
/// edition has them.
void createStateFiles(Program& program);

/// Creates the ZEK folder's `Autoscripts`, `Planesets` and `Autoscripts\GUPS` when missing, and
/// the four empty season AutoScripts where the edition has them.
void createCollectionFolders(Program& program);

/// Moves the GUP packages ("M*.gup", "P*.gup") lying in `Autoscripts` into `Autoscripts\GUPS`,
/// replacing packages of the same name there. Each package is tried once; one that cannot be
/// copied stays where it is, and one that was copied but cannot be deleted stays in both. The
/// messages say which packages stay in `Autoscripts`, and why.
std::vector<std::string> moveGupPackages(const std::string& zekDir);

/// Rewrites the game folder's `LastZEKDir` with the single line `ZEKDir`.
void writeLastZekDir(Program& program);

/// Sets the key-control byte of the game folder's `flt.cdf` (offset 0x9571) to 0. A missing
/// file is left alone; a file too short to hold the byte is never extended.
void clearKeyControlByte(Program& program);

/// Keeps the ini template and (in the editions that restore the game program) the pristine
/// `eaw.exe`: copies the game folder's `eaw.ini` and `eaw.exe` into the ZEK folder when it has
/// no file of that name, never replacing one.
void keepPristineCopies(core::MainWindow& window);

/// The game folder's picture "background" (no extension, any letter case), or nothing.
std::string findBackgroundPicture(const std::string& eawDir);

}  // namespace zek::app
