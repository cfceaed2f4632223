#pragma once
#include <optional>
#include <string>

class Filespec;

// The folder in which a package's folders begin: "/w/java" for a source or class file in
// "/w/java/app/" of package "app", "/w/src" for "/w/src/com/acme/" of package "com.acme". Only a
// folder that ends with the package's path has one; a file of the default package has none.
class PackageRoot {
 public:
  // The folder (with or without a trailing "/") minus the package's path, without a trailing
  // "/" (the root keeps it); none for the default package or a folder that does not end with it.
  static std::optional<std::string> of(const std::string& folder, const std::string& package);
  // The root of a source file by its package declaration, from the source analysis; none
  // without one, when the folder does not match, or when the file cannot be analysed.
  static std::optional<std::string> ofSource(const Filespec& source);
  // The source path of javac and jdb: the root (when not empty) ahead of the user's, in one
  // value, since both tools take only the last of two; in the form of a setting's value, which
  // stays one word of the command line.
  static std::string sourcepath(const std::string& root, const std::string& userSourcepath);
  // The package's folders: "com.acme" gives "com/acme".
  static std::string path(const std::string& package);

  // A class file with the class it defines, as a launcher runs it.
  struct ClassFile {
    std::string qualifiedName;  // from the class file itself; the base name when it cannot be read
    std::string package;        // empty for the default package
    std::string folder;         // where java runs it: the package root, else the file's folder
    std::string problem;        // when the folder does not end with the package's path
  };
  static ClassFile ofClassFile(const Filespec& file);
};
