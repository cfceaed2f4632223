#pragma once
#include <string>

#include "platform/shell/DesktopApplication.h"
#include "platform/shell/FileTypeRegistration.h"

// The program that the desktop opens files of one extension with: the default application of
// the extension's MIME type.
class RegisteredProgram {
 public:
  // None found leaves the program unusable.
  explicit RegisteredProgram(const std::string& extension);

  // The Exec line of the program's desktop entry; empty when none was found.
  std::string command() const { return program_.exec(); }

  // Starts the program with the file (a path, a path with "#anchor", or a link; empty for none)
  // and the extra argument (empty for none). At most 10 arguments are passed: the Exec words,
  // the file in place of the first file placeholder (or after the words when there is none),
  // and the extra argument. Shows a message when there are more or the start fails.
  bool runApp(const std::string& file = "", const std::string& extra = "") const;
  // `runApp` without starting anything: true when a command could be built.
  bool usable() const;

  // Makes Orvane the desktop's program for opening .jdp files; works once per process.
  static void registerProjectFileType();
  // The .jdp type and Orvane's desktop entry, as the registration installs them.
  static shell::FileType projectFileType();

 private:
  bool run(const std::string& file, const std::string& extra, bool checkOnly) const;

  shell::DesktopApplication program_;
};
