#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

namespace {

const fs::path guideSource = fs::path(ORVANE_SOURCE_DIR) / "guide";

// The build installed into a fresh prefix, as a user's `cmake --install --prefix` does it.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix = testenv::freshFolder("prefix");
    std::string output;
    ASSERT_EQ(testenv::run({"cmake", "--install", testenv::binaryDir(), "--prefix", prefix.string()}, &output), 0)
        << output;
  }
  fs::path under(const std::string& relative) const { return prefix / relative; }
  // The files the install recorded, relative to the prefix.
  std::set<std::string> manifest() const {
    std::set<std::string> files;
    std::ifstream in(testenv::binaryDir() + "/install-record/files");
    for (std::string line; std::getline(in, line);) files.insert(fs::path(line).lexically_relative(prefix).string());
    return files;
  }
  // The uninstall target of the build; its exit status, with its output in `output`.
  static int uninstall(std::string* output) {
    return testenv::run({"cmake", "--build", testenv::binaryDir(), "--target", "uninstall"}, output);
  }
  // Every file and folder below `folder`, relative to it.
  static Texts entriesBelow(const fs::path& folder) {
    Texts entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      entries.push_back(entry.path().lexically_relative(folder).string());
    std::sort(entries.begin(), entries.end());
    return entries;
  }
  static std::string run(const Texts& argv) {
    std::string output;
    EXPECT_EQ(testenv::run(argv, &output), 0) << argv.front() << ": " << output;
    return output;
  }

  fs::path prefix;
};

// The width and height that a PNG file's header gives.
std::pair<std::uint32_t, std::uint32_t> pngSize(const fs::path& file) {
  std::string bytes = testenv::readFile(file);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {word(16), word(20)};
}

}  // namespace

TEST_F(InstallTest, TheProgramFolderAndTheLinkOnThePath) {
  std::set<std::string> files = manifest();
  for (const char* file :
       {"lib/orvane/orvane", "lib/orvane/CompileService.jar", "bin/orvane", "share/applications/orvane.desktop",
        "share/mime/packages/orvane-project.xml", "share/metainfo/example.orvane.Orvane.metainfo.xml",
        "share/doc/orvane/copyright", "share/doc/orvane/changelog.gz", "share/man/man1/orvane.1.gz"})
    EXPECT_TRUE(files.count(file)) << file << " is not in the install manifest";
  ASSERT_TRUE(fs::is_symlink(under("bin/orvane")));
  EXPECT_EQ(fs::read_symlink(under("bin/orvane")), "../lib/orvane/orvane");
  EXPECT_EQ(fs::canonical(under("bin/orvane")), fs::canonical(under("lib/orvane/orvane")));
  // No configuration file is shipped: one in the program folder is the administrator's.
  EXPECT_FALSE(fs::exists(under("lib/orvane/Orvanedefault.CFG")));
  // The guide and its pictures lie in the program folder as they lie beside each other.
  EXPECT_TRUE(files.count("lib/orvane/usersguide.htm"));
  for (const fs::directory_entry& entry : fs::directory_iterator(guideSource / "pictures"))
    EXPECT_TRUE(files.count("lib/orvane/pictures/" + entry.path().filename().string())) << entry.path();
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetainfoAreValid) {
  fs::path entry = under("share/applications/orvane.desktop");
  EXPECT_EQ(run({"desktop-file-validate", entry.string()}), "");
  std::string text = testenv::readFile(entry);
  EXPECT_NE(text.find("\nExec=" + under("bin/orvane").string() + " %f\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nCategories=Development;IDE;\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=orvane\n"), std::string::npos) << text;
  // Without --no-net the validator tries the network, which a build machine need not have.
  run({"appstreamcli", "validate", "--no-net", under("share/metainfo/example.orvane.Orvane.metainfo.xml").string()});
}

TEST_F(InstallTest, AProjectFileBelowThePrefixHasOurTypeAndItsIcon) {
  // The install has brought the desktop's databases up to date itself.
  fs::path mime = under("share/mime");
  fs::path project = testenv::freshFolder("projects") / "Hello.jdp";
  testenv::writeFile(project, "ORVANE_VERSION  Orvane V4.7a\n");
  testenv::ScopedVariable dataDirs("XDG_DATA_DIRS", under("share").string() + ":/usr/share");
  EXPECT_EQ(run({"xdg-mime", "query", "filetype", project.string()}), "application/x-orvane-project\n");
  EXPECT_NE(testenv::readFile(mime / "icons").find("application/x-orvane-project:application-x-orvane-project\n"),
            std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(under("share/icons/hicolor/scalable/mimetypes/application-x-orvane-project.svg")));
}

TEST_F(InstallTest, TheManualPageHasEveryOptionOfTheUsageAndTheTools) {
  std::string page = run({"gzip", "-dc", under("share/man/man1/orvane.1.gz").string()});
  std::size_t options = page.find("\n.SH OPTIONS\n"), seeAlso = page.find("\n.SH SEE ALSO\n");
  ASSERT_NE(options, std::string::npos) << page;
  ASSERT_NE(seeAlso, std::string::npos) << page;
  // The usage's option lines, "  -h, --help   show ...": each option, as the page writes it.
  std::istringstream usage(WinApp::usage);
  int found = 0;
  for (std::string line; std::getline(usage, line);) {
    if (line.rfind("  -", 0) != 0) continue;
    std::istringstream words(line);
    for (std::string word; words >> word && word.front() == '-'; ++found) {
      if (word.back() == ',') word.pop_back();
      std::string written;
      for (char c : word) written += c == '-' ? std::string("\\-") : std::string(1, c);
      std::size_t at = page.find(written, options);
      EXPECT_TRUE(at != std::string::npos && at < seeAlso) << word << " is not among the page's options";
    }
  }
  EXPECT_EQ(found, 3);
  EXPECT_NE(page.find(".BR javac (1),\n.BR java (1),\n.BR jdb (1)", seeAlso), std::string::npos) << page;
}

TEST_F(InstallTest, TheLicenceIsTheGplThreeOrLaterWhereverItIsNamed) {
  EXPECT_EQ(testenv::readFile(testenv::sourceDir() + "/LICENSE"), testenv::readFile("/usr/share/common-licenses/GPL-3"));
  // Debian's machine-readable form: the format's header, every file under the licence, whose
  // text the system keeps.
  std::string copyright = testenv::readFile(under("share/doc/orvane/copyright"));
  EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u);
  for (const char* field : {"\nUpstream-Name: Orvane\n", "\n\nFiles: *\nCopyright: ", "\nLicense: GPL-3+\n",
                            "\"/usr/share/common-licenses/GPL-3\""})
    EXPECT_NE(copyright.find(field), std::string::npos) << field;
  EXPECT_NE(testenv::readFile(under("share/metainfo/example.orvane.Orvane.metainfo.xml"))
                .find("\n  <project_license>GPL-3.0-or-later</project_license>\n"),
            std::string::npos);
}

TEST_F(InstallTest, EveryPlaceThatNamesTheVersionNamesTheProgramsOwn) {
  const std::string versionText = run({under("bin/orvane").string(), "--version"});
  ASSERT_EQ(versionText.rfind("Orvane V", 0), 0u) << versionText;
  const std::string version = versionText.substr(8, versionText.size() - 9);
  EXPECT_EQ(run({"gzip", "-dc", under("share/doc/orvane/changelog.gz").string()}).rfind("orvane (" + version + ") ", 0),
            0u);
  EXPECT_NE(run({"gzip", "-dc", under("share/man/man1/orvane.1.gz").string()}).find(" \"Orvane " + version + "\" "),
            std::string::npos);
  EXPECT_NE(testenv::readFile(under("share/metainfo/example.orvane.Orvane.metainfo.xml"))
                .find("<releases>\n    <release version=\"" + version + "\""),
            std::string::npos);
  // The sources name it in one place only, which the rest takes it from.
  Texts naming;
  for (const char* folder : {"src", "resources", "packaging", "guide", "scripts"})
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(testenv::sourceDir() + "/" + folder))
      if (entry.is_regular_file() && testenv::readFile(entry.path()).find(version) != std::string::npos)
        naming.push_back(entry.path().lexically_relative(testenv::sourceDir()).string());
  std::sort(naming.begin(), naming.end());
  // The histories of the releases, which begin with this one.
  EXPECT_EQ(naming, (Texts{"packaging/changelog", "packaging/example.orvane.Orvane.metainfo.xml"}));
}

TEST_F(InstallTest, TheProgramIsBuiltWithDebiansHardening) {
#ifndef ORVANE_DEBIAN_BUILD_FLAGS
  GTEST_SKIP() << "this build is made without Debian's build flags (a sanitizer build)";
#endif
  // What the package's hardening checks look for in the executable.
  const std::string program = under("lib/orvane/orvane").string();
  const std::string headers = run({"readelf", "--wide", "--program-headers", program});
  const std::string dynamic = run({"readelf", "--wide", "--dynamic", program});
  const std::string symbols = run({"readelf", "--wide", "--dyn-syms", program});
  EXPECT_NE(headers.find("GNU_RELRO"), std::string::npos) << "no read-only relocations";
  EXPECT_TRUE(dynamic.find("BIND_NOW") != std::string::npos || dynamic.find("Flags: NOW") != std::string::npos)
      << "not bound at start:\n" << dynamic;
  EXPECT_NE(symbols.find(" __stack_chk_fail"), std::string::npos) << "no stack protector";
  // __memcpy_chk, __printf_chk, ...
  const std::regex fortifiedFunction(R"(\b__\w+_chk@)");
  EXPECT_TRUE(std::regex_search(symbols, fortifiedFunction)) << "no fortified functions";
}

TEST_F(InstallTest, TheProgramIconInEverySizeOfTheTheme) {
  EXPECT_TRUE(fs::is_regular_file(under("share/icons/hicolor/scalable/apps/orvane.svg")));
  for (std::uint32_t side : {16, 32, 48, 64, 128, 256}) {
    std::string size = std::to_string(side) + "x" + std::to_string(side);
    EXPECT_EQ(pngSize(under("share/icons/hicolor/" + size + "/apps/orvane.png")), std::make_pair(side, side)) << size;
  }
}

TEST_F(InstallTest, TheInstalledProgramFindsItsGuideInItsProgramFolder) {
  fs::path guide = under("lib/orvane/usersguide.htm");
  EXPECT_EQ(testenv::readFile(guide), testenv::readFile(guideSource / "usersguide.htm"));
  // Without a configuration, and with one that an install elsewhere wrote, whose guide is gone.
  // A setting this version does not know makes the start a first one, whose settings dialog has a Help.
  for (const std::string& configuration :
       {std::string(), std::string("HELPFILE  /gone/prefix/lib/orvane/usersguide.htm\nNOT_A_SETTING  x\n")}) {
    SCOPED_TRACE(configuration);
    fs::path folder = testenv::freshFolder("guide"), opened = folder / "browser", script = folder / "script";
    fs::path cfg = testenv::freshFolder("cfg");
    if (!configuration.empty()) testenv::writeFile(cfg / "Orvanedefault.CFG", configuration);
    standin::installDefaults({{"orvane-test-browser.desktop",
                               shell::joinExecWords({standin::recorder(), opened.string()}) + " %u", "text/html"}});
    // The first start greets, then shows the settings, whose Help opens the guide at its page.
    testenv::writeFile(script, "dialog 200: click 1\ndialog 148: click 1168; click 2\n");
    QProcess orvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVANE_UI_SCRIPT", QString::fromStdString(script.string()));
    environment.insert("ORVANE_CFGDIR", QString::fromStdString(cfg.string()));
    orvane.setProcessEnvironment(environment);
    orvane.setProgram(QString::fromStdString(under("bin/orvane").string()));
    orvane.start();
    ASSERT_TRUE(orvane.waitForStarted());
    bool browsed = standin::waitForFile(opened);
    orvane.terminate();
    EXPECT_TRUE(orvane.waitForFinished(60000));
    ASSERT_TRUE(browsed) << testenv::readFile(script);
    EXPECT_EQ(standin::lines(opened), Texts{"file://" + guide.string() + "#configTab1"});
    EXPECT_EQ(testenv::readFile(script).find("@dialog 186"), std::string::npos) << testenv::readFile(script);
    EXPECT_NE(testenv::readFile(cfg / "Orvanedefault.CFG").find("\nHELPFILE  " + guide.string() + "\n"),
              std::string::npos);
  }
}

TEST_F(InstallTest, UninstallingLeavesAFreshPrefixAsItWas) {
  // The second install into the prefix makes no folder: those of the first are still its own.
  run({"cmake", "--install", testenv::binaryDir(), "--prefix", prefix.string()});
  std::string output;
  ASSERT_EQ(uninstall(&output), 0) << output;
  EXPECT_EQ(entriesBelow(prefix), Texts{});
}

TEST_F(InstallTest, UninstallingKeepsTheFoldersThatWereThereBefore) {
  // An empty folder the install writes into, one with a file of someone else's, and one above
  // the prefix's folders that the install fills below.
  fs::path other = testenv::freshFolder("other");
  for (const char* folder : {"share/man/man1", "share/doc", "lib"}) fs::create_directories(other / folder);
  testenv::writeFile(other / "share/doc/notes.txt", "not Orvane's\n");
  run({"cmake", "--install", testenv::binaryDir(), "--prefix", other.string()});
  std::string output;
  ASSERT_EQ(uninstall(&output), 0) << output;
  EXPECT_EQ(entriesBelow(other), (Texts{"lib", "share", "share/doc", "share/doc/notes.txt", "share/man", "share/man/man1"}));
}

TEST_F(InstallTest, UninstallRemovesWhatTheLastInstallWroteNotAPackagesStaging) {
  // cpack stages the package's files with DESTDIR, which rewrites the build's install_manifest.txt.
  fs::path staging = testenv::freshFolder("staging");
  {
    testenv::ScopedVariable destdir("DESTDIR", staging.string());
    run({"cmake", "--install", testenv::binaryDir(), "--prefix", "/usr"});
  }
  Texts staged = entriesBelow(staging);
  ASSERT_NE(std::find(staged.begin(), staged.end(), "usr/lib/orvane/orvane"), staged.end());
  std::string output;
  ASSERT_EQ(uninstall(&output), 0) << output;
  for (const char* file : {"bin/orvane", "lib/orvane/orvane", "share/applications/orvane.desktop"})
    EXPECT_FALSE(fs::exists(under(file)) || fs::is_symlink(under(file))) << file;
  EXPECT_EQ(entriesBelow(staging), staged);
  // Done once: a second uninstall finds nothing to remove.
  EXPECT_NE(uninstall(&output), 0);
  EXPECT_NE(output.find("Nothing to uninstall"), std::string::npos) << output;
}

TEST_F(InstallTest, UninstallRefusesToRemoveFilesThatDpkgOwns) {
  // A dpkg database of one package that owns two of the files this install wrote.
  fs::path database = testenv::freshFolder("dpkg");
  fs::create_directories(database / "info");
  fs::create_directories(database / "updates");
  testenv::writeFile(database / "status",
                     "Package: orvane\nStatus: install ok installed\nArchitecture: amd64\nVersion: 4.7a\n"
                     "Maintainer: The Orvane developers <developers@orvane.example>\nDescription: workbench\n");
  std::string owned;
  for (fs::path folder = under("lib/orvane"); folder != folder.parent_path(); folder = folder.parent_path())
    owned = folder.string() + "\n" + owned;
  testenv::writeFile(database / "info/orvane.list",
                     "/.\n" + owned + under("lib/orvane/orvane").string() + "\n" + under("bin/orvane").string() + "\n");
  testenv::ScopedVariable admindir("DPKG_ADMINDIR", database.string());
  Texts before = entriesBelow(prefix);
  std::string output;
  EXPECT_NE(uninstall(&output), 0);
  EXPECT_NE(output.find(under("lib/orvane/orvane").string() + " (orvane)"), std::string::npos) << output;
  EXPECT_NE(output.find(under("bin/orvane").string() + " (orvane)"), std::string::npos) << output;
  // Nothing is removed, not even the files no package owns.
  EXPECT_EQ(entriesBelow(prefix), before);
}

TEST_F(InstallTest, UninstallLeavesNoCacheThatKnowsOrvanesFiles) {
  // A prefix where others' MIME type, desktop entry and icon theme stay after the uninstall.
  fs::path other = testenv::freshFolder("other");
  for (const char* folder : {"share/mime/packages", "share/applications", "share/icons/hicolor/scalable/apps"})
    fs::create_directories(other / folder);
  testenv::writeFile(other / "share/mime/packages/other.xml",
                     "<?xml version=\"1.0\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                     "  <mime-type type=\"application/x-other\"><glob pattern=\"*.other\"/></mime-type>\n"
                     "</mime-info>\n");
  testenv::writeFile(other / "share/applications/other.desktop",
                     "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\nMimeType=application/x-other;\n");
  testenv::writeFile(other / "share/icons/hicolor/index.theme",
                     "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
                     "[scalable/apps]\nSize=64\nType=Scalable\n");
  testenv::writeFile(other / "share/icons/hicolor/scalable/apps/other.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>\n");
  run({"cmake", "--install", testenv::binaryDir(), "--prefix", other.string()});
  const std::string type = "application/x-orvane-project";
  struct Cache {
    const char* file;
    std::string entry;  // what it holds of Orvane's while Orvane is installed
  } caches[] = {{"share/mime/globs2", type + ":*.jdp"},
                {"share/applications/mimeinfo.cache", type + "=orvane.desktop"},
                {"share/icons/hicolor/icon-theme.cache", "orvane"}};
  for (const Cache& cache : caches)
    EXPECT_NE(testenv::readFile(other / cache.file).find(cache.entry), std::string::npos) << cache.file;
  std::string output;
  ASSERT_EQ(uninstall(&output), 0) << output;
  for (const Cache& cache : caches) {
    ASSERT_TRUE(fs::exists(other / cache.file)) << cache.file;
    EXPECT_EQ(testenv::readFile(other / cache.file).find(cache.entry), std::string::npos) << cache.file;
  }
  EXPECT_NE(testenv::readFile(other / "share/mime/globs2").find("application/x-other:*.other"), std::string::npos);
  fs::path project = testenv::freshFolder("projects") / "Hello.jdp";
  testenv::writeFile(project, "ORVANE_VERSION  Orvane V4.7a\n");
  testenv::ScopedVariable dataDirs("XDG_DATA_DIRS", (other / "share").string() + ":/usr/share");
  EXPECT_NE(run({"xdg-mime", "query", "filetype", project.string()}), type + "\n");
}
