/*
 * Turns the file contents in InstallInputs into a complete InstallPlan or stops at the first
 * error. InstallOptions::of reduces the edition to a few choices, and planInstallation follows
 * them through planes.dat, pnames.str, the menus, loadout.dat and the flight file. The order
 * matters: the slot is settled first because the record, the name and the record patches depend on
 * it, and the pnames.str update comes before the menus because they take their names from its
 * result. Edits are made on parsed or copied data, so the inputs stay as they were read.
 */
#include "aircraft/installation.h"

#include "gamedata/built_in_menu.h"
#include "gamedata/name_table.h"
#include "gamedata/planes_table.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

using gamedata::AircraftSlot;
using gamedata::BytePatch;
using gamedata::MenuNation;

// The names of the table as it will stand once the update is written.
platform::Result<std::vector<std::string>> namesAfter(const gamedata::NameTableUpdate& update,
                                                      std::string_view oldBytes) {
    // For a whole-file update these bytes are already the new table. For a patch they are replaced
    // by a patched copy of the old file, so both kinds go through the same reader below.
    std::string bytes = update.fileBytes;
    if (update.kind == gamedata::NameTableUpdate::Kind::PatchInPlace) {
        bytes = std::string(oldBytes);
        if (auto patched = gamedata::applyPatch(bytes, update.patch); !patched) {
            return patched.error();
        }
    }
    auto table = gamedata::readNameTable(bytes);
    if (!table) {
        return table.error();
    }
    return table->names;
}

platform::Error missing(std::string_view file) {
    return platform::fail("The game folder has no " + std::string(file) +
                          ", so the aircraft cannot be installed.");
}

platform::Error refusedBecause(std::string_view file, const platform::Error& error) {
    return platform::fail(std::string(file) + " cannot take the aircraft: " + error.describe());
}

// The three menus written anew from the built-in layouts, German, British, American, with the
// names of their slots as the table will hold them. A file longer than the new menu keeps its
// tail; a missing one is made.
platform::Result<std::vector<FileReplacement>> builtInMenus(const gamedata::NameTableUpdate& update,
                                                            const InstallInputs& inputs) {
    // Dereferences pnamesStr unchecked: planInstallation has already refused a missing pnames.str
    // before it calls this.
    auto names = namesAfter(update, *inputs.pnamesStr);
    if (!names) {
        return refusedBecause("pnames.str", names.error());
    }
    std::vector<FileReplacement> menus;
    for (const MenuNation nation : gamedata::kBuiltInWriteOrder) {
        const auto& layout = gamedata::builtInMenuLayout(nation);
        const std::string fileName(layout.fileName);
        auto items = gamedata::builtInMenuNames(nation, *names);
        if (!items) {
            return refusedBecause("pnames.str", items.error());
        }
        auto bytes = gamedata::writeBuiltInMenu(layout, *items);
        if (!bytes) {
            return refusedBecause(fileName, bytes.error());
        }
        // The menu is looked up by nation, not by loop position, because this write order (German
        // first) differs from the order of inputs.menus (British first).
        menus.push_back({fileName, gamedata::writtenOver(std::move(*bytes), inputs.menu(nation))});
    }
    return menus;
}

}  // namespace

// Finds the nation's position in kMenuWriteOrder, which is also the index into menus; German, the
// third, gives menus[2]. The loop stops at the last position without comparing it, so the index
// stays in range, and a nation that is not listed would get the last entry.
const std::optional<std::string>& InstallInputs::menu(MenuNation nation) const {
    std::size_t i = 0;
    while (i + 1 < gamedata::kMenuWriteOrder.size() && gamedata::kMenuWriteOrder[i] != nation) {
        ++i;
    }
    return menus[i];
}

// Copies the edition's answers into plain values, so planInstallation depends on the options alone
// and never asks the edition itself.
InstallOptions InstallOptions::of(const Edition& edition) {
    InstallOptions options;
    options.writesSlotByte = edition.installWritesTargetSlotByte();
    options.scalesFuel = edition.fuelModel() == FuelModel::ScaleAtInstall;
    options.loadoutForm = edition.loadoutForm();
    options.flightFileName = edition.flightFileName();
    options.nameTableWriter = edition.nameTableWriter();
    options.menuWriter = edition.menuWriter();
    return options;
}

platform::Result<AircraftSlot> installSlot(int ownSlot, std::string_view targetSlot) {
    const std::string target = platform::Trim(targetSlot);
    // A target of blanks counts as no target, so the aircraft's own slot is used.
    if (target.empty()) {
        auto slot = AircraftSlot::from(ownSlot);
        if (!slot) {
            return platform::fail("The aircraft file names slot " + std::to_string(ownSlot) +
                                  "; the game's slots are 0 to 29.");
        }
        return slot;
    }
    int number = 0;
    for (char c : target) {
        // Signs, inner spaces and letters are refused here. Testing number before each further
        // digit also stops a long entry before it can overflow: "17" builds 1, then 17, while in
        // "99999" the third digit is refused because 99 is already past kCount.
        if (c < '0' || c > '9' || number > AircraftSlot::kCount) {
            return platform::fail("The target slot \"" + target +
                                  "\" is not a slot number from 0 to 29.");
        }
        number = number * 10 + (c - '0');
    }
    // The loop can let through a number slightly too large, such as 45, so the final range check
    // is left to AircraftSlot::from.
    return AircraftSlot::from(number);
}

platform::Result<InstallPlan> planInstallation(const InstallInputs& inputs,
                                               const InstallOptions& options) {
    auto file = parseAircraftFile(inputs.aircraftFile.bytes, inputs.aircraftFile.name);
    if (!file) {
        return file.error();
    }
    auto slot = installSlot(inputs.ownSlot, inputs.targetSlot);
    if (!slot) {
        return slot.error();
    }

    InstallPlan plan;
    plan.slot = *slot;
    plan.name = file->name;
    plan.code = file->code();
    plan.maxFuel = file->maxFuel();
    // maxFuel keeps the aircraft file's figure even when the written fuel is scaled, since the
    // plan reports both.
    plan.fuelWritten = options.scalesFuel ? scaleFuel(plan.maxFuel, inputs.fuel) : plan.maxFuel;

    // planes.dat: bytes 0 to 167 of the record, with the slot and the fuel.
    if (!inputs.planesDat) {
        return missing("planes.dat");
    }
    auto planes = gamedata::PlanesTable::parse(*inputs.planesDat);
    if (!planes) {
        return refusedBecause("planes.dat", planes.error());
    }
    // A reference into planes, not a copy: the edits below must reach the table because fieldPatch
    // reads the patch from it afterwards.
    gamedata::AircraftRecord& record = planes->record(plan.slot);
    const std::string values(reinterpret_cast<const char*>(file->values.data()),
                             file->values.size());
    // Goes first because it covers the whole range from byte 0. The slot number, target code and
    // fuel set below overwrite parts of it and would be lost if it ran after them.
    if (auto set = record.setBytes(0, values); !set) {
        return set.error();
    }
    if (options.writesSlotByte) {
        record.setSlotNumber(plan.slot);
    }
    // The slot switch's "Skin" gives the aircraft the target slot's code.
    if (options.flightFileName == FlightFileName::CodeOrSwitchTarget &&
        inputs.targetCode.size() == 4) {
        if (auto coded = record.setBytes(164, inputs.targetCode); !coded) {
            return coded.error();
        }
    }
    record.setFuel(plan.fuelWritten);
    plan.planesPatch = planes->fieldPatch(plan.slot, gamedata::AircraftField::AircraftFile);

    // pnames.str: the slot's name.
    if (!inputs.pnamesStr) {
        return missing("pnames.str");
    }
    auto renamed =
        gamedata::renameSlot(options.nameTableWriter, *inputs.pnamesStr, plan.slot, plan.name);
    if (!renamed) {
        return refusedBecause("pnames.str", renamed.error());
    }
    // Exactly one of pnamesPatch and pnames is set, which tells the writer whether to patch the
    // file or replace it.
    if (renamed->kind == gamedata::NameTableUpdate::Kind::PatchInPlace) {
        plan.pnamesPatch = renamed->patch;
    } else {
        plan.pnames = FileReplacement{"pnames.str", renamed->fileBytes};
    }

    // The three menus, each with the names of its slots as pnames.str will hold them.
    if (options.menuWriter == MenuWriter::BuiltInLayouts) {
        auto menus = builtInMenus(*renamed, inputs);
        if (!menus) {
            return menus.error();
        }
        plan.menus = std::move(*menus);
    }
    if (options.menuWriter == MenuWriter::ReadModifyWrite) {
        auto names = namesAfter(*renamed, *inputs.pnamesStr);
        if (!names) {
            return refusedBecause("pnames.str", names.error());
        }
        // menus[i] belongs to kMenuWriteOrder[i], so one index serves both. Unlike the built-in
        // layouts, this way needs an existing file to change, and a missing menu refuses the
        // installation.
        for (std::size_t i = 0; i < gamedata::kMenuWriteOrder.size(); ++i) {
            const MenuNation nation = gamedata::kMenuWriteOrder[i];
            const std::string fileName(gamedata::menuLayout(nation).fileName);
            if (!inputs.menus[i]) {
                return missing(fileName);
            }
            auto menu = gamedata::readMenuFile(nation, *inputs.menus[i]);
            if (!menu) {
                return refusedBecause(fileName, menu.error());
            }
            if (auto set = gamedata::setAircraftNames(*menu, *names); !set) {
                return refusedBecause(fileName, set.error());
            }
            auto bytes = gamedata::writeMenuFile(*menu);
            if (!bytes) {
                return refusedBecause(fileName, bytes.error());
            }
            plan.menus.push_back({fileName, std::move(*bytes)});
        }
    }

    // loadout.dat: the start table, then the patches in writing order.
    LoadoutStartTable starts = defaultLoadoutStarts();
    if (usesStartTable(options.loadoutForm) && inputs.loadoutOffsets) {
        auto offsets = parseLoadoutOffsets(*inputs.loadoutOffsets);
        if (!offsets) {
            return offsets.error();
        }
        starts = *offsets;
    }
    // The lox patches go in first, followed by lo1 and lo2. Where two touch the same byte the
    // later one wins, so this order decides the result.
    if (options.loadoutForm != LoadoutForm::None && inputs.lox) {
        auto patches = loxPatches(inputs.lox->bytes, inputs.lox->name);
        if (!patches) {
            return patches.error();
        }
        plan.loadoutPatches = std::move(*patches);
    }
    const std::pair<const std::optional<NamedFile>*, RecordTable> recordFiles[] = {
        {&inputs.lo1, RecordTable::Loadout}, {&inputs.lo2, RecordTable::Second}};
    for (const auto& [patchFile, table] : recordFiles) {
        const auto rule = recordPatchRule(options.loadoutForm, table);
        // A record file is passed over when the edition has no rule for its table or the folder
        // did not supply the file; neither case is an error.
        if (!rule || !*patchFile) {
            continue;
        }
        auto patch = recordPatch((*patchFile)->bytes, (*patchFile)->name, *rule, plan.slot, starts);
        if (!patch) {
            return patch.error();
        }
        plan.loadoutPatches.push_back(std::move(*patch));
    }
    // loadout.dat is required only when there is something to patch, so an aircraft without patch
    // files installs even if it is missing.
    if (!plan.loadoutPatches.empty()) {
        if (!inputs.loadoutDat) {
            return missing("loadout.dat");
        }
        // A trial run on a copy that is then dropped: it shows that each patch fits before
        // anything is written. The plan carries the patches, not the patched bytes.
        std::string loadout = *inputs.loadoutDat;
        for (const auto& patch : plan.loadoutPatches) {
            if (auto fits = gamedata::applyPatch(loadout, patch); !fits) {
                return refusedBecause("loadout.dat", fits.error());
            }
        }
    }

    // The flight file, under a name of four plain letters or digits.
    if (inputs.flightFile) {
        std::string base;
        if (options.flightFileName == FlightFileName::OwnName) {
            // The file keeps its own name here, so the four-character test below does not apply.
            plan.flight = FlightCopy{*inputs.flightFile, *inputs.flightFile};
        } else {
            // The target slot's code takes precedence over the aircraft's own. With target code
            // "AB12" the copy is named AB12.flt; with none, plan.code supplies the name.
            base = options.flightFileName != FlightFileName::OwnName && !inputs.targetCode.empty()
                       ? inputs.targetCode
                       : plan.code;
            if (isPlainCode(base)) {
                plan.flight = FlightCopy{*inputs.flightFile, base + ".flt"};
            } else {
                // A name that fails the test costs only the flight file: the rest of the plan
                // stands and the player gets a notice.
                plan.notices.push_back("The flight file " + *inputs.flightFile +
                                       " was not copied: its name would be \"" + base +
                                       "\", which is not four letters or digits.");
            }
        }
    }
    return plan;
}

}  // namespace zek::aircraft
