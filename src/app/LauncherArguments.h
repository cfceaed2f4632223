#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "util/Filespec.h"
#include "util/Orvanefile.h"

// The launcher command line of a console process: tokens that start with the marker "\/", a
// keyword of letters and a value (DEFAULTDIR, EXEFILE, TITLE, CFG, JDEBUG), and RUN last, which
// takes the rest of the line as the command to run.
class LauncherArguments {
 public:
  LauncherArguments();

  // Fills the fields and changes the current folder for DEFAULTDIR. False, with `message` set,
  // when start-up must not go on; a CFG file that cannot be opened raises FileNotOpenE.
  bool parse(const std::string& line, std::string& message);

  // A token as the writers of launcher command lines write it: the marker, the keyword, "=",
  // the value and the closing marker.
  static std::string token(const std::string& keyword, const std::string& value);
  // A value that a token carries whole: one without the marker, which would end it early and
  // let the rest of the value read as tokens of its own.
  static bool canCarry(const std::string& value);
  // A line with the marker, which only launcher command lines hold.
  static bool holdsTokens(const std::string& line);

  // One step of the parse from `cursor`; false when no further token exists.
  static bool readToken(const std::string& line, std::size_t& cursor, std::string& keyword, std::string& value,
                        std::size_t& tokenStart);

  const std::string& runCommand() const { return runCommand_; }
  const Filespec& executable() const { return executable_; }
  const std::string& title() const { return title_; }
  bool debug() const { return debug_; }
  // Unnamed and not open unless CFG named a file.
  Orvanefile& configurationFile() { return *configurationFile_; }

 private:
  std::string runCommand_;
  Filespec executable_;
  std::string title_;
  bool debug_ = false;
  std::unique_ptr<Orvanefile> configurationFile_;
};
