#pragma once
#include <functional>
#include <string>

// Where the up-to-date test looks for class files: the compiler's destination setting, or the
// open project's folder, which the project installs as a provider (empty until then).
class ClassFolder {
 public:
  using Provider = std::function<std::string()>;

  // The folder of the open project file, without a trailing separator.
  static void setProjectFolderProvider(Provider provider);

  // The destination, or the project folder when the destination is empty or begins with ".",
  // with the package's folders below it ("a.b" gives ".../a/b").
  static std::string forPackage(const std::string& package);
  // The class file that javac, run in the source's folder, makes of a class of the package: below
  // the destination (relative to that folder; "." when empty), in the package's folders.
  static std::string forSource(const std::string& sourceFolder, const std::string& package,
                               const std::string& className);
};
