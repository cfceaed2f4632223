#pragma once
// What the benchmarks that drive the program's own windows share.
#include <cstdlib>
#include <filesystem>

#include "platform/ui/Dialog.h"
#include "resources/templates/MainPanelIds.h"

namespace bench {

// The main window that holds the views.
class MainWindow : public ui::Dialog {
 public:
  MainWindow() : ui::Dialog(tpl::mainPanel::templateId) {}
};

// A configuration folder and a cache folder of the benchmark's own below the root, and the
// offscreen platform unless the caller names another; before the application object exists.
inline void useOwnConfiguration(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "config");
  setenv("ORVANE_CFGDIR", (root / "config/").c_str(), 1);
  setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace bench
