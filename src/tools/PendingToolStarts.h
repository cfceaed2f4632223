#pragma once

class Filespec;

// Stand-ins for the panel's jar, javadoc, shortcut and editor starts until the panel has its
// own; the panel's members of these names take their place.
class PendingToolStarts {
 protected:
  void runJar() {}
  void runJavadoc() {}
  void openShortcutDialog() {}
  bool editFile(const Filespec&) { return false; }
};
