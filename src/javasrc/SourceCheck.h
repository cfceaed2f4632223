#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FileForSubprocess;
class Orvanefile;
class SourceReader;

// The check of a source file before javac sees it, in two passes over the file. The first finds
// the top-level types and what is wrong with the file; the second names the files for javac in
// the source's argument list and, when the file holds several public types, writes each type
// with the file's package and import statements into a file of its own beside the source, its
// lines at the lines they have in the source (empty lines stand for what is not copied). The
// split files go again with the check (or cleanUp); a file that is there already is never
// overwritten: the split is refused with a message that names it.
class SourceCheck {
 public:
  // Whether the portability warning comes before a split; on at the start of every program run
  // and never stored.
  static bool portabilityWarning;

  explicit SourceCheck(FileForSubprocess& source);
  SourceCheck(const SourceCheck&) = delete;
  SourceCheck& operator=(const SourceCheck&) = delete;
  ~SourceCheck();

  // Both passes. Afterwards the source's argument list holds every type's file when the source
  // is split, the public type's file when it has one, and nothing otherwise (javac then takes the
  // source itself); the files the check opened are closed. Throws Compiler::CannotCompileE and
  // Compiler::DontWantToSplitE, with the split files already deleted.
  void run();
  bool splits() const { return split_; }
  // The paths of the split files this check wrote, until cleanUp.
  const std::vector<std::string>& splitFiles() const { return written_; }
  // Closes the files and deletes the split files this check wrote.
  void cleanUp() noexcept;

 private:
  class SplitFile;
  void readPass(int pass);
  void readStatement(SourceReader& reader);
  void startType(const SourceReader& reader, const std::string& name, bool isPublic, std::string_view raw);
  void copyBody(SourceReader& reader);
  void skipBody(SourceReader& reader);
  void senseless(SourceReader& reader, std::string_view code, std::string_view raw);
  void endOfCheck();
  void reportExistingFiles();
  void throwIfErrors();
  void openOutput(const std::string& fileName);
  void write(std::string_view text);
  // Empty lines up to the line of the source, where the output goes on.
  void padTo(int line);
  void closeOutput();
  [[noreturn]] void writeFailed(int error);

  FileForSubprocess& source_;
  int pass_ = 0;
  std::string packageText_;
  std::string importText_;
  bool copying_ = false;
  int typeCount_ = 0;
  int publicCount_ = 0;
  int publicSameName_ = 0;
  int otherSameName_ = 0;
  bool split_ = false;
  std::vector<std::string> typeFiles_;  // of the first pass, for the files that are there already
  std::unique_ptr<SplitFile> output_;
  int outputLine_ = 1;  // the line of the output that the next byte starts or continues
  std::vector<std::string> written_;  // paths of the split files this check created
  std::string errors_;
};
