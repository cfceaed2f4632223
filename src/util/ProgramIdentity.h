#pragma once
#include <string>

// Which program runs and where it keeps its files.
class ProgramIdentity {
 public:
  static constexpr const char* versionText = "Orvane V" ORVANE_PACKAGE_VERSION;
  static constexpr const char* configurationVariable = "ORVANE_CFGDIR";
  static constexpr const char* defaultConfigurationFileName = "Orvanedefault.CFG";
  // The desktop entry of the program and the type of its project files, as the desktop knows them.
  static constexpr const char* desktopId = "orvane.desktop";
  static constexpr const char* projectMimeType = "application/x-orvane-project";
  // The program's icon in the desktop's icon theme.
  static constexpr const char* iconName = "orvane";

  // The folder of the running executable, ending with "/"; computed once.
  static const std::string& programFolder();
  // The running executable itself.
  static const std::string& programFile();
  // The user's guide that the program's install put into its program folder.
  static std::string usersGuide();
  // ORVANE_CFGDIR unchanged when set, else $XDG_CONFIG_HOME/orvane/ (~/.config/orvane/); asked
  // anew each time, so that a change of the environment takes effect at once.
  static std::string configurationFolder();
  // $XDG_CACHE_HOME/orvane/ (~/.cache/orvane/), for what can be made again; asked anew each time.
  static std::string cacheFolder();
};
