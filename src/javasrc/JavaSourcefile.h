#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/Orvanefile.h"

class ClassDefinition;
class InterfaceDefinition;
class SourceReader;
class TypeDefinition;
class TypeRegistry;

// One Java source file with what a scan of it tells: the package, the top-level types with
// their supertypes, and the main methods of the classes. The scan looks at top-level statements
// and at the statements directly inside a class body, not at anything nested deeper.
class JavaSourcefile : public Orvanefile {
 public:
  class MultiplePublicStaticVoidMainE : public Orvaneexception {
   public:
    explicit MultiplePublicStaticVoidMainE(std::string message) : Orvaneexception(std::move(message)) {}
  };

  JavaSourcefile();
  JavaSourcefile(const std::string& name, int mode);
  JavaSourcefile(const std::string& folder, const std::string& name, int mode);
  JavaSourcefile(const Filespec& name, int mode);
  // Takes the other's path without opening it.
  explicit JavaSourcefile(const Orvanefile& other);
  // Takes the other's path, mode, time and package, and lists its types without owning them:
  // this file must not outlive the other one.
  JavaSourcefile& operator=(const JavaSourcefile& other);
  ~JavaSourcefile() override;

  // Reads the file and replaces package and types. Compiler::CannotCompileE on failure, after
  // which the next isUnchanged is false and what was recorded up to the failure stays.
  void analyse();
  // True when the modification time and the size are those seen last; remembers the current
  // ones. False when the file cannot be found.
  bool isUnchanged();
  void resetTime();
  // The qualified name of the one class that declares main, or empty. Throws
  // MultiplePublicStaticVoidMainE when there is more than one main method.
  std::string mainClass() const;
  // True when the class file of every type is newer than this source and than the sources of
  // all its supertypes, direct or indirect, that the registry knows.
  bool isUpToDate(const TypeRegistry& registry) const;

  void clear();
  void addClass(const ClassDefinition& definition);
  void addInterface(const InterfaceDefinition& definition);

  const std::string& package() const { return package_; }
  const std::vector<ClassDefinition*>& classes() const { return classes_; }
  const std::vector<InterfaceDefinition*>& interfaces() const { return interfaces_; }
  const std::vector<std::unique_ptr<TypeDefinition>>& allTypes() const { return allTypes_; }
  // The last of all types with the name, or null.
  const TypeDefinition* findType(const std::string& name) const;
  // The last analysis ended at a top-level "}" or statement that it could not place, before the
  // end of the file; the types before it are recorded.
  bool stoppedEarly() const { return stoppedEarly_; }

 private:
  void analyseStatement(SourceReader& reader, std::string_view code);
  // A block outside any type: a module's body, or a method of a compact source file, which
  // belongs to the implicit class named after the file.
  void analyseOutsideTypes(SourceReader& reader, std::string_view code);
  void analyseClass(SourceReader& reader, const char* pos, bool isPublic);
  void analyseInterface(SourceReader& reader, const char* pos, bool isPublic);
  void analyseClassBody(SourceReader& reader, ClassDefinition& definition);
  [[noreturn]] void missingBrace() const;

  std::string package_;
  std::vector<ClassDefinition*> classes_;
  std::vector<InterfaceDefinition*> interfaces_;
  std::vector<std::unique_ptr<TypeDefinition>> allTypes_;
  std::int64_t knownTime_;  // in nanoseconds
  std::int64_t knownSize_ = -1;
  bool stoppedEarly_ = false;
};
