#pragma once
#include <optional>
#include <string>
#include <vector>

// Desktop entries (NAME.desktop) that start a program: the user's shortcuts and the program's
// own entry. Read and written with GLib's key-file parser; call from the UI thread.
namespace shell {

struct DesktopEntry {
  std::string name;                  // Name, as menus and the desktop show it
  std::string comment;               // Comment (the tooltip); left out when empty or the name
  std::vector<std::string> command;  // Exec: the program, then its arguments, each one word
  bool takesFile = false;            // Exec ends in %f: the entry opens the file it is given
  std::string workingFolder;         // Path; left out when empty
  std::string icon;                  // Icon; left out when empty
  std::string categories;            // "Development;IDE;"; left out when empty
  std::string mimeTypes;             // "type/one;type/two;"; left out when empty
  bool hidden = false;               // NoDisplay=true: for associations only, not in menus
};

// Writes the entry as the file in one step (the old file stays whole on failure), executable
// (0755), so that desktops start it. A text with a control character other than a tab writes
// nothing. False with the reason in `error`.
bool writeDesktopEntry(const std::string& path, const DesktopEntry& entry, std::string& error);

// The command that the file's Exec gives when the entry is started without a file: its words
// with `%%` read as `%` and the other field codes gone. None when the file is no desktop entry
// or its Exec is no valid command.
std::optional<std::vector<std::string>> readCommand(const std::string& path);

// The file is a desktop entry that menus show (no NoDisplay=true).
bool isShownEntry(const std::string& path);

// Adds the MIME type to an existing entry's MimeType list, keeping everything else of the file.
bool addMimeType(const std::string& path, const std::string& mimeType, std::string& error);

// Marks an entry on the desktop folder as trusted, for desktops that start only trusted entries
// (metadata::trusted through GIO). A file system without metadata leaves it unmarked.
void markTrusted(const std::string& path);

}  // namespace shell
