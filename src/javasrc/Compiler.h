#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "javasrc/SplitOrigins.h"
#include "tools/JavacRunner.h"
#include "util/Orvaneexception.h"

class FileForSubprocess;
class Jdk;
class Settings;
class Tempfile;

// The javac driver: the command line from the compiler settings, built once, and the compile of
// one source file, or of a project's sources in one run, with it: check and split the sources,
// run javac in their folder into the batch log, delete the split files again.
class Compiler {
 public:
  // A compile or analysis failure that the user must read; the message is shown unchanged.
  class CannotCompileE : public Orvaneexception {
   public:
    explicit CannotCompileE(std::string message) : Orvaneexception(std::move(message)) {}
  };
  // The user declined the split in the portability warning; nothing more is to be done or shown.
  class DontWantToSplitE {};

  // Reads the settings. A class path given (the project's, even an empty one) replaces the
  // effective class path of the settings. Without a tools folder the settings dialog opens at
  // its first page. Throws CannotCompileE when there is still none, and FileNotOpenE when javac
  // cannot be opened.
  // A package root given (a source of the file view that lies in its package's folder) is
  // javac's destination for "" and ".", and heads the source path.
  explicit Compiler(std::optional<std::string> classpath = std::nullopt, const std::string& packageRoot = {});
  virtual ~Compiler();

  // Compiles the source with log mode 1 (a new log) or 2 (appended); true when javac wrote
  // anything. javac runs in the source's folder; the split files are gone afterwards. Throws
  // CannotCompileE, DontWantToSplitE and FileNotOpenE.
  bool compile(FileForSubprocess& source, int logMode);
  // Compiles the sources in one javac run with one log header, their names (or their split files'
  // names) in the list's order; as compile otherwise. javac runs in the folder given (a project's)
  // with the paths relative to it, else in the first source's folder, where the others lie too.
  bool compile(const std::vector<FileForSubprocess*>& sources, int logMode, const std::string& runFolder = {});
  // Whether the user cancelled the last compile's javac run (it then returned false).
  bool cancelled() const { return runner_.cancelled(); }
  // Of the last compile's javac run: whether it failed with its message shown, and why a javac
  // that wrote nothing came to no result (Subprocess::endedWithoutResult).
  bool failedWithMessage() const { return runner_.failedWithMessage(); }
  std::string endedWithoutResult() const { return runner_.endedWithoutResult(); }
  // javac's working folder in the last compile, from which its messages name relative paths.
  const std::string& workingFolder() const { return workingFolder_; }
  // Which compiled the last file: "service" (javac kept ready) or "javac" (a javac child).
  const std::string& compiledBy() const { return runner_.compiledBy(); }

  // The javac executable and the argument list, its first entry the program's name. Empty
  // entries stay in the list and add nothing to the command line; each setting is passed in
  // its form (SettingForms).
  const std::string& program() const { return runner_.program(); }
  const std::vector<std::string>& arguments() const { return runner_.arguments(); }

  // The warning options for the installed javac's version, each followed by a blank.
  static std::string warningOptions(const Settings& settings);
  // The release javac compiles for (--release): JAVAC_RELEASE, else with preview features the
  // JDK's own; empty for none.
  static std::string release(const Settings& settings, const Jdk* jdk);
  // The argument list that the settings give, as arguments() holds it. A class path given
  // replaces the effective class path of the settings; a package root as for the constructor.
  // What the tools folder's JDK is known to refuse is left out. Throws CannotCompileE for a
  // value that javac would read as an option of its own.
  static std::vector<std::string> argumentList(const Settings& settings, const std::optional<std::string>& classpath,
                                               const std::string& packageRoot = {});
  // The same with every option the settings give, refused ones too.
  static std::vector<std::string> argumentListAsSet(const Settings& settings);

 private:
  // Writes the run target's names into a list file that lives until the next compile; gives
  // javac's argument that names it.
  std::string listFileArgument(const FileForSubprocess& names);

  JavacRunner runner_;
  std::unique_ptr<Tempfile> listFile_;
  SplitOrigins splitOrigins_;
  std::string workingFolder_;
};
