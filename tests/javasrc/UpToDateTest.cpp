/*
 * Tests when a source counts as compiled: the types it declares need class files newer than that
 * source and than the sources of their supertypes. The fixture writes both kinds of file into a
 * fresh project folder and sets their times by age, so no test has to wait for the clock. Sources
 * are analysed and kept in order; for each round of answers a new registry is built from them and
 * every kept file is asked. The last test checks the registry's name lookup alone, without files
 * on disk.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <vector>

#include "javasrc/ClassDefinition.h"
#include "javasrc/ClassFolder.h"
#include "javasrc/JavaSourcefile.h"
#include "javasrc/TypeRegistry.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// A project folder with sources and class files of given ages, the destination setting empty.
class UpToDate : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testenv::freshFolder("project");
    ClassFolder::setProjectFolderProvider([this] { return folder_.string(); });
    theSettings().JAVAC_DESTINATION.clear();
  }
  void TearDown() override {
    // The provider from SetUp captures this fixture, so it has to go before the fixture does.
    ClassFolder::setProjectFolderProvider(nullptr);
    theSettings().JAVAC_DESTINATION.clear();
  }

  // A larger age is an older file: the default 200 is older than a class file's default 100, while
  // 50 makes the source newer. The returned reference stays valid as files_ grows, because the
  // vector holds pointers.
  JavaSourcefile& source(const std::string& name, const std::string& text, long age = 200) {
    fs::path path = folder_ / name;
    testenv::writeFile(path, text);
    testenv::backdate(path, age);
    files_.push_back(std::make_unique<JavaSourcefile>(Filespec(path.string()), Orvanefile::NoMode));
    files_.back()->analyse();
    return *files_.back();
  }

  // An empty folder argument means the project folder. The four bytes written are no complete
  // class, as the tests turn on presence and time alone.
  void classFile(const std::string& name, long age = 100, const fs::path& in = {}) {
    fs::path folder = in.empty() ? folder_ : in;
    fs::create_directories(folder);
    testenv::writeFile(folder / (name + ".class"), "\xca\xfe\xba\xbe");
    testenv::backdate(folder / (name + ".class"), age);
  }

  // As the project builds it: the files from the last to the first.
  TypeRegistry registry() const {
    TypeRegistry registry;
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) registry.addTypesOf(**it);
    return registry;
  }

  // One answer per file, in the order of the source() calls.
  std::vector<bool> answers() const {
    TypeRegistry types = registry();
    std::vector<bool> result;
    for (const auto& file : files_) result.push_back(file->isUpToDate(types));
    return result;
  }

  fs::path folder_;
  // A reference to the global setting, so assigning to it changes what the code under test reads.
  std::string& destination_ = theSettings().JAVAC_DESTINATION;
  std::vector<std::unique_ptr<JavaSourcefile>> files_;
};

TEST_F(UpToDate, ClassFilesMustBeNewerThanTheSourcesOfAllSupertypes) {
  source("A.java", "class A extends B implements I {}");
  // AbstractList has no source among the files, and that does not keep B from being up to date.
  source("B.java", "class B extends java.util.AbstractList<String> {}");
  source("I.java", "interface I extends J {}");
  source("J.java", "interface J {}");
  for (const char* name : {"A", "B", "I", "J"}) classFile(name);
  EXPECT_EQ(answers(), (std::vector<bool>{true, true, true, true}));

  // An indirect supertype's source in another file changes.
  testenv::backdate(folder_ / "J.java", 50);
  EXPECT_EQ(answers(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(UpToDate, MissingOrOlderClassFilesAreNotUpToDate) {
  source("A.java", "class A {} class Helper {}");
  source("B.java", "class B {}", 50);
  classFile("A");
  classFile("B");
  // A.java fails because Helper has no class file, although A.class is new enough; B.java is newer
  // than B.class.
  EXPECT_EQ(answers(), (std::vector<bool>{false, false}));
  classFile("Helper");
  EXPECT_EQ(answers(), (std::vector<bool>{true, false}));
}

TEST_F(UpToDate, ClassFilesLieInThePackageFolders) {
  source("P.java", "package a.b; class P {}");
  classFile("P");
  EXPECT_EQ(answers(), (std::vector<bool>{false}));
  classFile("P", 100, folder_ / "a" / "b");
  EXPECT_EQ(answers(), (std::vector<bool>{true}));
}

TEST_F(UpToDate, RelativeDestinationsLieBelowTheProjectFolder) {
  source("A.java", "package p; class A {}");
  fs::path classes = testenv::freshFolder("classes");
  classFile("A", 100, classes / "p");
  destination_ = classes.string();
  EXPECT_EQ(answers(), (std::vector<bool>{true}));
  for (const char* relative : {"../classes", ".", "out"}) {
    destination_ = relative;
    EXPECT_EQ(answers(), (std::vector<bool>{false})) << relative;
  }
  // The loop leaves the destination at "out", so this is the place now searched, with the package
  // folder p below it.
  classFile("A", 100, folder_ / "out" / "p");
  EXPECT_EQ(answers(), (std::vector<bool>{true}));
}

// The times compare in full: a class file written in the source's second is newer, one of the
// very same time is not.
TEST_F(UpToDate, TimesCompareToTheNanosecond) {
  source("A.java", "class A {}");
  classFile("A");
  const std::time_t second = std::time(nullptr) - 100;
  auto setTime = [](const fs::path& path, std::time_t seconds, long nanoseconds) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  setTime(folder_ / "A.java", second, 100);
  // Both files share the same whole second, so only the nanoseconds, 900000000 against 100, make
  // the class file newer.
  setTime(folder_ / "A.class", second, 900000000);
  EXPECT_EQ(answers(), (std::vector<bool>{true}));
  setTime(folder_ / "A.class", second, 100);
  EXPECT_EQ(answers(), (std::vector<bool>{false}));
  setTime(folder_ / "A.class", second, 99);
  EXPECT_EQ(answers(), (std::vector<bool>{false}));
}

TEST_F(UpToDate, CyclicSupertypesAreNeverUpToDate) {
  source("A.java", "class A extends B {}");
  source("B.java", "class B extends A {} class C {}");
  source("I.java", "interface I extends I {} class D implements I {}");
  for (const char* name : {"A", "B", "C", "I", "D"}) classFile(name);
  // All class files are new enough, so only the cycles fail. C and D's files show that one failing
  // type decides for its whole file.
  EXPECT_EQ(answers(), (std::vector<bool>{false, false, false}));
}

TEST_F(UpToDate, SharedSupertypesAreCheckedOncePerType) {
  // Thirty levels where both interfaces of a level extend both of the next: 2^30 paths.
  std::string text;
  for (int level = 0; level < 30; ++level) {
    std::string next = std::to_string(level + 1);
    for (const char* side : {"A", "B"})
      text += "interface " + std::string(side) + std::to_string(level) + " extends A" + next + ", B" + next + " {}\n";
  }
  source("Levels.java", text);
  source("Last.java", "interface A30 {} interface B30 {}");
  source("C.java", "class C implements A0, B0 {}");
  classFile("C");
  for (int level = 0; level <= 30; ++level) {
    classFile("A" + std::to_string(level));
    classFile("B" + std::to_string(level));
  }
  EXPECT_EQ(answers(), (std::vector<bool>{true, true, true}));
  // The change sits at the far end of the chain, so a failure has to travel up all thirty levels
  // to A0, B0 and C.
  testenv::backdate(folder_ / "Last.java", 50);
  EXPECT_EQ(answers(), (std::vector<bool>{false, false, false}));
}

// Two files declare Base. The supertype check takes the one found last in the registry: an old
// Base passes, a changed one does not, whichever the other is.
TEST_F(UpToDate, DuplicateNameTakesTheLastRegistryEntryForSupertypes) {
  source("Sub.java", "class Sub extends Base {}");
  JavaSourcefile& oldBase = source("OldBase.java", "class Base {}", 300);
  JavaSourcefile& newBase = source("NewBase.java", "class Base {}", 50);
  classFile("Sub");
  classFile("Base");
  // The registry is filled in reverse, giving NewBase, OldBase, Sub: the last Base is the old one,
  // whose age of 300 passes against Sub.class at 100.
  TypeRegistry types = registry();
  ASSERT_EQ(types.findFirst("Base")->file, &newBase);
  ASSERT_EQ(types.findLast("Base")->file, &oldBase);
  EXPECT_TRUE(files_[0]->isUpToDate(types));

  // Only the pointers change places, so oldBase and newBase still name the same objects, but the
  // registry now ends its Base entries with the new one.
  std::swap(files_[1], files_[2]);
  types = registry();
  ASSERT_EQ(types.findLast("Base")->file, &newBase);
  EXPECT_FALSE(files_[0]->isUpToDate(types));
}

TEST(TypeRegistry, IndexAnswersAsTheOrderedSearches) {
  std::vector<std::unique_ptr<ClassDefinition>> types;
  JavaSourcefile files[3];
  TypeRegistry registry;
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 60; ++i) {
    // Each run of five holds every name once and the next run starts one name later: A C E B D,
    // then B D A C E.
    types.push_back(std::make_unique<ClassDefinition>(names[(i * 7 + i / 5) % 5]));
    registry.add(types.back().get(), &files[i % 3]);
  }
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    const TypeRegistry::Entry* first = nullptr;
    const TypeRegistry::Entry* last = nullptr;
    for (const TypeRegistry::Entry& entry : registry.entries()) {
      if (entry.type->name() != name) continue;
      if (!first) first = &entry;
      last = &entry;
    }
    // Pointers are compared, so the lookup must return the very entry in the list; F was never
    // added and gives null both ways.
    EXPECT_EQ(registry.findFirst(name), first) << name;
    EXPECT_EQ(registry.findLast(name), last) << name;
  }
  registry.clear();
  EXPECT_EQ(registry.size(), 0u);
  EXPECT_EQ(registry.findFirst("A"), nullptr);
}

}  // namespace
