#pragma once
#include <functional>
#include <string>

// Where the up-to-date test looks for class files. The compiler's destination setting and the
// open project's folder come from two providers that their owners install at start-up; until
// then each gives an empty text.
class ClassFolder {
 public:
  using Provider = std::function<std::string()>;

  // The value of JAVAC_DESTINATION.
  static void setDestinationProvider(Provider provider);
  // The folder of the open project file, without a trailing separator.
  static void setProjectFolderProvider(Provider provider);

  // The destination, or the project folder when the destination is empty or begins with ".",
  // with the package's folders below it ("a.b" gives ".../a/b").
  static std::string forPackage(const std::string& package);
};
