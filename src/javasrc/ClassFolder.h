#pragma once
#include <functional>
#include <string>

class Settings;

// Where javac puts the class files and where the tools look for them: JAVAC_DESTINATION, whose
// relative value is relative to the folder javac runs in (the source's folder in the file view,
// the project folder in the project view). "" and "." for a source in its package root mean that
// root, so that the class files lie beside the sources. An absolute value stands as it is.
class ClassFolder {
 public:
  using Provider = std::function<std::string()>;

  // The folder of the open project file, without a trailing separator; the project installs it.
  static void setProjectFolderProvider(Provider provider);

  // The value that javac's -d gets in its folder: "." for an empty value, the package root (when
  // given) for "" and ".", else the value trimmed.
  static std::string destinationSetting(const Settings& settings, const std::string& packageRoot = {});
  // The folder that value names for a javac run in the folder, without a trailing "/".
  static std::string destination(const std::string& javacFolder, const std::string& packageRoot = {});
  // The open project's class folder: its destination, javac running in the project folder.
  static std::string forProject();
  // The project's class folder with the package's folders below it ("a.b" gives ".../a/b").
  static std::string forPackage(const std::string& package);
  // The class file that javac, run in the source's folder, makes of a class of the package: below
  // the destination, in the package's folders.
  static std::string forSource(const std::string& sourceFolder, const std::string& package,
                               const std::string& className);
};
