#pragma once

#include <string>

#include "platform/result.h"

namespace zek::core {
class MainWindow;
class Program;
}  // namespace zek::core

namespace zek::campaign {

/// Registers the pages of the campaign saves (season scripts, career panel, beginner's
/// packages) and the window's save-folder switch and start-up steps.
void registerSavePages(core::Program& program);

/// The switch of saves when the loaded campaign folder changes: "" stands for none. An error
/// when the saves could not be switched; the career list is read again either way.
platform::Status SwapSetSaves(core::MainWindow& window, const std::string& from,
                              const std::string& to);

/// Start-up, after the window has loaded: the save folders of the campaign folders, and the
/// lists of the career panel and the beginner's panel.
void startCampaignSaves(core::MainWindow& window);

}  // namespace zek::campaign
