/*
 * Reads a Java source just far enough to know its package, its top-level types, their supertypes
 * and main methods, and judges from file times whether its class files are current. analyse drops
 * the earlier results, then hands one top-level statement after another to analyseStatement, which
 * chooses the path for a class, an interface or code outside types. These paths share one
 * SourceReader, so a path that recognises a block consumes it before the next statement is read.
 * mainClass and isUpToDate rely on what the last analysis stored and do not analyse again.
 */
#include "javasrc/JavaSourcefile.h"

#include <algorithm>
#include <ctime>
#include <string_view>
#include <unordered_set>

#include "javasrc/ClassDefinition.h"
#include "javasrc/ClassFolder.h"
#include "javasrc/Compiler.h"
#include "javasrc/InterfaceDefinition.h"
#include "javasrc/KeywordScanner.h"
#include "javasrc/SourceReader.h"
#include "javasrc/TypeRegistry.h"
#include "platform/sys/FileStatus.h"

namespace {

// 1 January 1980, 01:01:01 local time: matches no real file, so a new file counts as changed.
std::int64_t startTime() {
  // Computed once, on the first call. tm_year counts from 1900, tm_mon stays 0 for January, and
  // tm_isdst of -1 lets mktime work out daylight saving itself.
  static const std::int64_t time = [] {
    std::tm start{};
    start.tm_year = 80;
    start.tm_mday = 1;
    start.tm_hour = 1;
    start.tm_min = 1;
    start.tm_sec = 1;
    start.tm_isdst = -1;
    // mktime gives seconds; the factor makes them nanoseconds, to be comparable with modifiedNs in
    // isUnchanged.
    return static_cast<std::int64_t>(std::mktime(&start)) * 1000000000;
  }();
  return time;
}

// A comma-separated list of type names.
template <typename Add>
void readNameList(const char*& pos, Add add) {
  // pos moves along with the names: for "A, B {" add gets A, then B, and pos stops at the brace.
  // An empty name ends the list too.
  std::string name = readTypeName(pos, javaSeparators);
  while (!name.empty()) {
    add(std::move(name));
    skipWhitespace(pos);
    if (*pos != ',') return;
    ++pos;
    name = readTypeName(pos, javaSeparators);
  }
}

// The next token of a type header. A parenthesised group (a record's components, an annotation's
// arguments) is one token, so that the words inside it are never taken for the header's own.
int nextHeaderToken(const char*& pos) {
  skipWhitespace(pos);
  if (*pos != '(') return matchKeyword(pos, javaKeywords, javaSeparators);
  // Counts the nesting, so "(int a, @X(1) int b)" is passed as a whole, up to the parenthesis that
  // brings open back to 0. The test of *pos keeps an unclosed group from running past the end of
  // the text.
  int open = 0;
  do {
    if (*pos == '(')
      ++open;
    else if (*pos == ')')
      --open;
    ++pos;
  } while (open > 0 && *pos);
  return KW_OTHER;
}

// The up-to-date test of one type's supertypes against that type's class file. Within one type
// a supertype that passed passes again and one met again on its own path is part of a cycle, which
// only ends at the depth bound with a failure, so both answers are known without walking again.
class SupertypeCheck {
 public:
  // Keeps references, so the registry and result must outlive this object. result is only ever set
  // to false here, never back to true.
  SupertypeCheck(const TypeRegistry& registry, bool& result) : registry_(registry), result_(result) {}

  // Must come before the checks of each type: a supertype that passed against one class file may
  // be newer than the next one.
  void startType(const sys::FileStatus& classFile) {
    classFile_ = classFile;
    passed_.clear();
  }

  // Compares the supertype's declaring file with the class file first and climbs to its own
  // supertypes only when the class file is newer. A name that the registry does not hold counts as
  // passed.
  bool check(const std::string& name, long depth) {
    // With 3 registry entries the depths 0 to 2 are allowed and depth 3 fails. This return leaves
    // result_ alone; the check one level up sets it when the failure reaches it.
    if (depth > static_cast<long>(registry_.size()) - 1) return false;
    const TypeRegistry::Entry* entry = registry_.findLast(name);
    if (!entry) return true;
    if (passed_.count(name)) return true;
    bool pass = false;
    if (std::find(path_.begin(), path_.end(), name) == path_.end()) {
      sys::FileStatus declaring = sys::fileStatus(entry->file->name().path());
      pass = classFile_.isNewerThan(declaring);
      if (pass) {
        if (const TypeDefinition* type = entry->file->findType(name)) {
          // startType does not empty path_, so each push needs its pop; a name left behind would
          // look like a cycle while the next type is checked.
          path_.push_back(name);
          pass = checkSupertypesOf(*type, depth + 1);
          path_.pop_back();
        }
      }
      if (pass) passed_.insert(name);
    }
    if (!pass) result_ = false;
    return pass;
  }

  // Each list from its last name to its first; stops at the first failure.
  bool checkSupertypesOf(const TypeDefinition& type, long depth) {
    for (auto it = type.extendsList().rbegin(); it != type.extendsList().rend(); ++it)
      if (!check(*it, depth)) return false;
    for (auto it = type.implementsList().rbegin(); it != type.implementsList().rend(); ++it)
      if (!check(*it, depth)) return false;
    return true;
  }

 private:
  const TypeRegistry& registry_;
  bool& result_;
  sys::FileStatus classFile_;
  // passed_ and path_ hold views of names stored in the type definitions, which must not change or
  // go away during the check.
  std::unordered_set<std::string_view> passed_;
  std::vector<std::string_view> path_;
};

}  // namespace

JavaSourcefile::JavaSourcefile() : knownTime_(startTime()) {}

JavaSourcefile::JavaSourcefile(const std::string& name, int mode) : Orvanefile(name, mode), knownTime_(startTime()) {}

JavaSourcefile::JavaSourcefile(const std::string& folder, const std::string& name, int mode)
    : Orvanefile(folder, name, mode), knownTime_(startTime()) {}

JavaSourcefile::JavaSourcefile(const Filespec& name, int mode) : Orvanefile(name, mode), knownTime_(startTime()) {}

// Takes over only the file name: the mode is NoMode, whatever the other file's was, and no
// analysis result comes along.
JavaSourcefile::JavaSourcefile(const Orvanefile& other) : Orvanefile(other.name(), NoMode), knownTime_(startTime()) {}

JavaSourcefile::~JavaSourcefile() = default;

JavaSourcefile& JavaSourcefile::operator=(const JavaSourcefile& other) {
  if (this == &other) return *this;
  setName(other.name());
  setMode(other.mode());
  if (mode() != NoMode) open(NoMode);
  knownTime_ = other.knownTime_;
  knownSize_ = other.knownSize_;
  package_ = other.package_;
  classes_.insert(classes_.end(), other.classes_.begin(), other.classes_.end());
  interfaces_.insert(interfaces_.end(), other.interfaces_.begin(), other.interfaces_.end());
  return *this;
}

// allTypes_ owns the definitions, while classes_ and interfaces_ point into it, so the three are
// emptied together. The known time and size stay.
void JavaSourcefile::clear() {
  allTypes_.clear();
  classes_.clear();
  interfaces_.clear();
  package_.clear();
}

// Stores a copy, so later changes to the caller's definition do not arrive here. The plain pointer
// in classes_ stays valid when allTypes_ grows, because only the unique_ptr moves.
void JavaSourcefile::addClass(const ClassDefinition& definition) {
  auto copy = std::make_unique<ClassDefinition>(definition);
  classes_.push_back(copy.get());
  allTypes_.push_back(std::move(copy));
}

void JavaSourcefile::addInterface(const InterfaceDefinition& definition) {
  auto copy = std::make_unique<InterfaceDefinition>(definition);
  interfaces_.push_back(copy.get());
  allTypes_.push_back(std::move(copy));
}

// Searches backwards, so of two types with the same name the later one is found.
const TypeDefinition* JavaSourcefile::findType(const std::string& name) const {
  for (auto it = allTypes_.rbegin(); it != allTypes_.rend(); ++it)
    if ((*it)->name() == name) return it->get();
  return nullptr;
}

// Also records the time and size just seen: after a change the first call gives false and the next
// one true. For a missing file it gives false and keeps the old values.
bool JavaSourcefile::isUnchanged() {
  sys::FileStatus status = sys::fileStatus(name().path());
  if (!status.exists) return false;
  bool same = status.modifiedNs == knownTime_ && status.size == knownSize_;
  knownTime_ = status.modifiedNs;
  knownSize_ = status.size;
  return same;
}

// Makes the next isUnchanged give false even for an untouched file, so that a failed analysis is
// not taken for a current one. The size can stay, as a differing time is enough.
void JavaSourcefile::resetTime() { knownTime_ = startTime(); }

void JavaSourcefile::missingBrace() const {
  throw SourceReader::BadDataE("Unexpected end of file: Missing }", name().quoted());
}

void JavaSourcefile::analyse() {
  stoppedEarly_ = false;
  try {
    SourceReader reader(*this);
    // Comes after the reader's construction, so an exception from there leaves the earlier results
    // in place.
    clear();
    while (!reader.atEnd()) {
      std::string_view code;
      try {
        reader.readTopLevelStatement(code);
      } catch (const SourceReader::EndBraceE&) {
        // A closing brace outside any type ends the analysis without an error. The types found so
        // far stay, and stoppedEarly_ tells whether text was left unread.
        stoppedEarly_ = !reader.atEnd();
        return;
      }
      if (code.empty()) {
        stoppedEarly_ = !reader.atEnd();
        return;
      }
      analyseStatement(reader, code);
    }
  } catch (const Orvanefile::FileNotOpenE& error) {
    resetTime();
    throw Compiler::CannotCompileE(error.message() + "\nCan't process file " + error.fileName());
  } catch (const SourceReader::BadDataE& error) {
    resetTime();
    throw Compiler::CannotCompileE(error.message() + "\nCan't process file " + error.file());
  }
}

// Scans up to the terminating zero, not to the view's length, so code must point into
// zero-terminated text. A class or interface keyword ends the scan, and what precedes it, such as
// public, has been noted by then.
void JavaSourcefile::analyseStatement(SourceReader& reader, std::string_view code) {
  const char* pos = code.data();
  bool isPublic = false;
  while (*pos) {
    switch (matchKeyword(pos, javaKeywords, javaSeparators)) {
      case KW_PACKAGE:
        // analyse has emptied package_, so a name in it comes from an earlier package statement of
        // the same file.
        if (!package_.empty()) {
          resetTime();
          throw Compiler::CannotCompileE(name().quotedName() + " line " + std::to_string(reader.line()) +
                                         ": Package redefinition");
        }
        package_ = readWord(pos, ";");
        break;
      case KW_PUBLIC:
        isPublic = true;
        break;
      case KW_CLASS:
        return analyseClass(reader, pos, isPublic);
      case KW_INTERFACE:
        return analyseInterface(reader, pos, isPublic);
      default:
        break;
    }
  }
  analyseOutsideTypes(reader, code);
}

// Handles methods written outside any class, which belong to an implicit class named after the
// file: "void main() {" in Hello.java gives a class Hello with one main. Statements ending in ";"
// have no block and need nothing.
void JavaSourcefile::analyseOutsideTypes(SourceReader& reader, std::string_view code) {
  if (code.empty() || code.back() == ';') return;
  const std::string_view method = methodHeaderName(code);
  if (method.empty()) {
    if (name().name() != "module-info.java" || !startsModuleDeclaration(code)) return;
  } else {
    ClassDefinition* implicit = nullptr;
    for (ClassDefinition* type : classes_)
      if (type->name() == name().base()) implicit = type;
    // Made at the first such method and shared by the later ones. addClass stores a copy, so the
    // pointer has to be fetched from classes_.
    if (!implicit) {
      addClass(ClassDefinition(name().base(), false));
      implicit = classes_.back();
    }
    bool isVoid = false;
    // matchKeyword must stay the left operand: it moves pos forward, and with isVoid first the
    // short circuit would skip it and the loop would never end.
    for (const char* pos = code.data(); *pos;) isVoid = matchKeyword(pos, javaKeywords, javaSeparators) == KW_VOID || isVoid;
    if (method == "main" && isVoid) implicit->addMain();
  }
  reader.markBlock();
  if (!reader.skipBlock()) missingBrace();
}

void JavaSourcefile::analyseClass(SourceReader& reader, const char* pos, bool isPublic) {
  ClassDefinition definition(readTypeName(pos, javaSeparators), isPublic);
  reader.markBlock();
  while (*pos) {
    switch (nextHeaderToken(pos)) {
      case KW_IMPLEMENTS:
        readNameList(pos, [&](std::string name) { definition.addImplements(std::move(name)); });
        break;
      case KW_EXTENDS: {
        std::string name = readTypeName(pos, javaSeparators);
        // Only the first name after extends is kept, as a Java class has a single superclass.
        if (definition.extendsList().empty() && !name.empty()) definition.addExtends(std::move(name));
        break;
      }
      default:
        break;
    }
  }
  // The body comes before addClass, since the stored copy would miss main methods counted later.
  analyseClassBody(reader, definition);
  addClass(definition);
}

void JavaSourcefile::analyseInterface(SourceReader& reader, const char* pos, bool isPublic) {
  InterfaceDefinition definition(readTypeName(pos, javaSeparators), isPublic);
  reader.markBlock();
  while (*pos) {
    if (nextHeaderToken(pos) == KW_EXTENDS)
      readNameList(pos, [&](std::string name) { definition.addExtends(std::move(name)); });
  }
  if (!reader.skipBlock()) missingBrace();
  addInterface(definition);
}

void JavaSourcefile::analyseClassBody(SourceReader& reader, ClassDefinition& definition) {
  // The first member statement starts with the class's own "{"; the class's closing "}" ends the
  // body with EndBraceE while a member statement is read.
  std::string_view code;
  try {
    reader.readStatement(code);
    for (;;) {
      // Reaching the end of the file here means that the class's own closing brace never came.
      if (reader.atEnd()) missingBrace();
      while (!reader.atEnd() && (code.empty() || code.back() == ';')) reader.readStatement(code);
      // A member with a body: method, constructor, initializer, nested type, braced initializer.
      reader.markBlock();
      bool isPublic = false, isStatic = false, isVoid = false;
      // Without the word "main" the header declares no main method.
      bool mayDeclareMain = code.find("main") != std::string_view::npos;
      // Only the header is scanned; the body is skipped below, so a main inside a nested type does
      // not count for this class.
      for (const char* pos = code.data(); mayDeclareMain && *pos;) {
        switch (matchKeyword(pos, javaKeywords, javaSeparators)) {
          case KW_PUBLIC:
            isPublic = true;
            break;
          case KW_STATIC:
            isStatic = true;
            break;
          case KW_VOID:
            isVoid = true;
            break;
          case KW_MAIN:
            // The three modifiers must have been seen before the name, in whatever order: "static
            // public void main" counts, "void main" does not.
            if (isPublic && isStatic && isVoid) definition.addMain();
            break;
          default:
            break;
        }
      }
      if (!reader.skipBlock()) missingBrace();
      reader.readStatement(code);
    }
  } catch (const SourceReader::EndBraceE&) {
  }
}

// Gives the name to launch, such as "app.Hello" for class Hello in package app, or an empty string
// when no class has a main. The sum runs over all classes of the file, so two classes with one
// main each throw as well.
std::string JavaSourcefile::mainClass() const {
  int sum = 0;
  const ClassDefinition* found = nullptr;
  for (const ClassDefinition* definition : classes_) {
    sum += definition->mainCount();
    if (sum > 1)
      throw MultiplePublicStaticVoidMainE("Class " + definition->name() + "(File " + name().quoted() +
                                          ") has multiple main() methods.\n");
    if (definition->mainCount() > 0) found = definition;
  }
  if (!found) return {};
  return package_.empty() ? found->name() : package_ + "." + found->name();
}

// Each type's class file must be newer than this source and than the sources of the supertypes
// that the registry knows.
bool JavaSourcefile::isUpToDate(const TypeRegistry& registry) const {
  std::string classFolder = ClassFolder::forPackage(package_);
  sys::FileStatus source = sys::fileStatus(name().path());
  bool result = true;
  // Shares result by reference, which is why the return values of check can be ignored below and a
  // failure still ends the outer loop.
  SupertypeCheck supertypes(registry, result);
  for (auto it = allTypes_.rbegin(); it != allTypes_.rend() && result; ++it) {
    const TypeDefinition& type = **it;
    sys::FileStatus classFile = sys::fileStatus(Filespec(classFolder, type.name() + ".class").path());
    // A type that the registry does not know is not compared with this source, but its supertypes
    // are still checked.
    if (registry.findFirst(type.name()) && !classFile.isNewerThan(source))
      result = false;
    supertypes.startType(classFile);
    for (auto name = type.extendsList().rbegin(); name != type.extendsList().rend(); ++name) supertypes.check(*name, 0);
    for (auto name = type.implementsList().rbegin(); name != type.implementsList().rend(); ++name)
      supertypes.check(*name, 0);
  }
  return result;
}
