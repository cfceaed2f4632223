#pragma once
#include <string>

// A file or folder path held as text, with its parts and their quoted forms for command lines.
// The parts come from the text alone; the file system is not consulted.
class Filespec {
 public:
  Filespec() = default;
  // Trims white space and drops a leading double quote together with the last character.
  explicit Filespec(const std::string& text);
  // The folder (given a trailing "/" when not empty) joined with the name.
  Filespec(const std::string& folder, const std::string& name);

  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }

  // Written as one word of a command line (CommandLine::quote); an empty part stays empty.
  std::string quoted() const { return quote(path_); }
  // Up to and including the last "/"; empty for a bare name.
  std::string folder() const;
  // The folder without its trailing "/"; the root keeps it.
  std::string folderNoSep() const;
  std::string name() const;
  std::string base() const;
  // From the last "." of the name, dot included; empty when the name has none.
  std::string extension() const;

  std::string quotedFolder() const { return quote(folder()); }
  std::string quotedFolderNoSep() const { return quote(folderNoSep()); }
  std::string quotedName() const { return quote(name()); }
  std::string quotedBase() const { return quote(base()); }
  std::string alwaysQuotedName() const { return '"' + name() + '"'; }

  static std::string normalise(const std::string& text);
  // The path relative to the folder with "/" ("app/Tool.java"), the name alone for a file in the
  // folder; the path unchanged when it lies outside the folder.
  static std::string relative(const std::string& path, const std::string& folder);

 private:
  static std::string quote(const std::string& part);
  std::string::size_type nameStart() const;
  std::string path_;
};
