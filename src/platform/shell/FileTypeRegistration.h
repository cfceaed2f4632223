#pragma once
#include <string>

namespace shell {

// A file type of our own and the program that opens it.
struct FileType {
  std::string mimeType;     // "application/x-example-document"
  std::string glob;         // "*.exd"
  std::string description;  // the type's comment, shown by file managers
  std::string packageName;  // the MIME package file: $XDG_DATA_HOME/mime/packages/NAME.xml
  std::string desktopId;    // the desktop entry: $XDG_DATA_HOME/applications/ID
  std::string programName;  // Name of the desktop entry
  std::string program;      // absolute path of the program, which gets the file as its one argument
};

// Makes the program the desktop's default for the type. First removes what an earlier call
// wrote (the package file, a hidden desktop entry, the type's entries in mimeapps.list), then
// installs the package, runs update-mime-database on $XDG_DATA_HOME/mime, writes the desktop
// entry (not shown in menus), or adds the type to an entry of that id that menus show (the
// user's shortcut to the program), and sets it as the type's default through GIO. False with the reason in
// `error` when a step fails; the steps before it stay done.
bool registerFileType(const FileType& type, std::string& error);

}  // namespace shell
