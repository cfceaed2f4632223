#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/JdkTool.h"

class FileForSubprocess;
class Filespec;
class JavadocDlg;

// The tool starts that the file view and the project view share: an application under java or
// jdb, each in the console of a second Orvane process in launcher mode, and an applet under
// appletviewer. They read the settings and the run target they are given, nothing of the panel.
class ToolPanel {
 public:
  // java for the class file of the entry; the project view gives its class path.
  void runJava(const FileForSubprocess& entry, const std::optional<std::string>& classpath = std::nullopt);
  // jdb for the class file of the entry, with the project's class and source paths when given.
  void runJdb(const FileForSubprocess& entry, const std::optional<std::string>& classpath = std::nullopt,
              const std::optional<std::string>& sourcepath = std::nullopt);
  // appletviewer for the HTML file: as a batch run whose output is logged, or, debugging, with
  // -debug in a launcher console.
  void runAppletviewer(const FileForSubprocess& html, bool debug);
  // Starts java or jdb for the class file of the entry in a launcher console, after the checks.
  void launchJavaTool(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug, const std::string& extraOption,
                      const std::optional<std::string>& classpath, const std::optional<std::string>& sourcepath);

  // The launcher's entries for java or jdb and the class file, from "Orvane" to the class name;
  // the entry's own program arguments follow them. The tool is JAVA_PATH's.
  static std::vector<std::string> javaLauncherEntries(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug,
                                                      const std::string& extraOption,
                                                      const std::optional<std::string>& classpath,
                                                      const std::optional<std::string>& sourcepath);
  // The entries of appletviewer for the HTML file: from "appletviewer" for the batch run, from
  // "Orvane" for the launcher when debugging.
  static std::vector<std::string> appletviewerEntries(const FileForSubprocess& html, bool debug);

  // jar after its dialog, which starts with what the last jar run left; the archive opens in
  // the archive manager afterwards when the user asks for it.
  void runJar();
  // javadoc after its dialog, over the settings and what the dialog hands back.
  void runJavadoc();
  // The dialog for desktop shortcuts to Java applications.
  void openShortcutDialog();
  // Opens the file (empty: none) in the user's editor, started detached in the file's folder.
  // False when no editor could be determined.
  bool editFile(const Filespec& path);
  // The entries of javadoc's command line, from "javadoc" on, after the dialog's OK.
  static std::vector<std::string> javadocEntries(const JavadocDlg& dialog);

 private:
  // The tool's path once the tools folder is set and the tool can be opened; none after the
  // message.
  static std::optional<std::string> checkedTool(JdkTool::Kind tool);

  // What the jar and javadoc dialogs start with, as their last run in this process left it.
  bool jarVerbose_ = false;
  bool jarNoCompression_ = false;
  bool jarNoManifest_ = false;
  std::string javadocFiles_;
};
