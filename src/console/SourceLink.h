#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A line of the console that names a place in a source file, which Ctrl+click opens in the
// editor. Three forms are known:
//
//   at app.Tool.main(Tool.java:12)                     a stack trace: "app/Tool.java" line 12
//   Tool.java:12: error: cannot find symbol            javac: the path as written, line 12
//   "thread=main", app.Tool.main(), line=12 bci=3      jdb: "app/Tool.java" line 12
class SourceLink {
 public:
  // The file as the line names it: a class's source below its package's folders, or javac's path.
  std::string file;
  int line = 0;
  // Whether `file` came from a class, so that the name alone may also be found (a run in the
  // package's own folder).
  bool fromClass = false;

  static std::optional<SourceLink> of(std::string_view text);

  // The source: an absolute path as it stands; else below the first folder that holds it, by
  // its path, then (for a class) by its name alone. Empty when there is none.
  std::string find(const std::vector<std::string>& folders) const;

  // Where a run's sources are looked for: its folder, then the items of the source path and the
  // class path its command line gives.
  static std::vector<std::string> runFolders(const std::string& folder, const std::string& command);
};
