#pragma once
#include <string>
#include <vector>

namespace shell {
class DesktopApplication;
}

// The user's editor, opened on a file at a line: the one place that builds an editor's
// arguments and starts it. The editor is EDITOR_TARGET (a program, or a Java archive run by
// java -jar, which is told no line), or with EDITOR=NOTEPAD the desktop's default application
// for Java sources (text/x-java, else text/plain), started through its desktop entry's program
// so that the line reaches it. Every caller that opens a file in the editor goes through open():
//
//   EditorCommand::open("/home/me/src/app/Tool.java", 12);   // at line 12
//   EditorCommand::open(path, EditorCommand::noLine);        // the file alone
class EditorCommand {
 public:
  static constexpr int noLine = 0;

  // How the known editors are told the line, by program name ("gedit" gives "+%l %f"); empty
  // for an editor that is not known.
  static std::string knownPattern(const std::string& programName);

  // The editor's arguments for the file (empty: none) at the line (noLine: the file alone).
  // The pattern is EDITOR_LINE_ARGUMENTS when given, else knownPattern of the program's name,
  // else the file alone. Its words are split like an option text, then "%f" in a word becomes
  // the file and "%l" the line, so the file stays one word whatever it holds.
  static std::vector<std::string> arguments(const std::string& program, const std::string& file, int line,
                                            const std::string& lineArguments);

  // The argument vector that starts the desktop application on the file at the line: its
  // program's Exec words with the editor's arguments in place of the file placeholder, in the
  // desktop's terminal for a Terminal=true entry. Empty when the entry has no program.
  static std::vector<std::string> desktopCommand(const shell::DesktopApplication& application,
                                                 const std::string& file, int line, const std::string& lineArguments);

  // Opens the file at the line in the editor of the settings, started detached in the file's
  // folder. Without an editor set, the settings dialog opens on the "Sourcecode editor" page;
  // false when it is cancelled or no editor can be determined (after the message). A start
  // that fails is reported and still counts as an editor determined.
  static bool open(const std::string& file, int line);
};
