#include "early/install_plane.h"

namespace zek::early {

aircraft::InstallOptions planesInstallOptions(const Edition& edition) {
    aircraft::InstallOptions options = aircraft::InstallOptions::of(edition);
    // This installer applies the P-folder's one *.lox and copies its one *.flt, whatever the
    // grid editions' loadout forms say.
    options.loadoutForm = LoadoutForm::LoxOnly;
    options.flightFileName = FlightFileName::OwnName;
    options.writesSlotByte = false;
    options.scalesFuel = false;
    options.nameTableWriter = NameTableWriter::WholeFile02;
    options.menuWriter = MenuWriter::None;
    return options;
}

platform::Result<CheckedPlaneInstall> checkPlaneInstall(const Edition& edition,
                                                        const std::string& eawDir,
                                                        const std::string& zekDir,
                                                        const std::string& pFolder, int row) {
    CheckedPlaneInstall install;
    install.request.eawDir = eawDir;
    install.request.zekDir = zekDir;
    install.request.aircraftFolder = pFolder;
    install.request.ownSlot = row;
    const aircraft::InstallOptions options = planesInstallOptions(edition);
    auto inputs = aircraft::readInstallInputs(install.request, options);
    if (!inputs) {
        return inputs.error();
    }
    auto plan = aircraft::planInstallation(*inputs, options);
    if (!plan) {
        return plan.error();
    }
    // The record goes into the row's slot and the name into the slot the file names: they
    // must be one slot, or the record and the name would land in two different slots.
    const int ownSlot = plan->planesPatch.bytes.empty()
                            ? -1
                            : static_cast<unsigned char>(plan->planesPatch.bytes.front());
    if (ownSlot != row) {
        return platform::fail(inputs->aircraftFile.name + " is for slot " +
                              std::to_string(ownSlot) + ", not for slot " + std::to_string(row) +
                              ".");
    }
    install.inputs = std::move(*inputs);
    install.plan = std::move(*plan);
    return install;
}

platform::Status writePlaneInstall(const CheckedPlaneInstall& install) {
    return aircraft::writeInstallation(install.request, install.plan, install.inputs);
}

}  // namespace zek::early
