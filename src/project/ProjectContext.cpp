#include "project/ProjectContext.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "javasrc/ClassDefinition.h"
#include "javasrc/ClassFolder.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "javasrc/PackageRoot.h"
#include "javasrc/TypeRegistry.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Services.h"
#include "settings/Settings.h"
#include "util/AtomicFile.h"
#include "util/ConfigurationFile.h"
#include "util/TokenString.h"

namespace {

constexpr int maxRecentProjects = 8;

// The path list (":" between items) with the folder added at its end unless it is an item
// already; a list that is malformed as a token list is returned as it is.
std::string withFolder(const std::string& list, const std::string& folder) {
  TokenString items(':', ']');
  try {
    items.fromString(list);
  } catch (const StringableM::InvalidDataE&) {
    return list;
  }
  if (items.findExactly(folder) < 0) items.append(folder);
  return items.toString();
}

// Makes LAST_PROJECT_FILE name the project in the configuration file, whose other values stay.
void rememberLastProject(const std::string& quotedPath) {
  theSettings().LAST_PROJECT_FILE = quotedPath;
  Settings stored;
  stored.readConfiguration();
  stored.LAST_PROJECT_FILE = quotedPath;
  stored.saveConfiguration();
}

// Whether a line of the open file begins with the tag of the project's source list: a
// configuration file, or any other text, has none.
bool holdsProjectBlock(Orvanefile& file) {
  static constexpr std::string_view tag = "PROJECT_SOURCES";
  std::string line;
  auto isSourcesLine = [&line] {
    return line.starts_with(tag) && (line.size() == tag.size() || line[tag.size()] == ' ' || line[tag.size()] == '\t' ||
                                     line[tag.size()] == '\r');
  };
  for (int c; (c = std::fgetc(file.stream())) != EOF;) {
    if (c != '\n') {
      line.push_back(static_cast<char>(c));
      continue;
    }
    if (isSourcesLine()) return true;
    line.clear();
  }
  return isSourcesLine();
}

}  // namespace

ProjectContext::ProjectContext(const std::string& path, int mode) : TagTable(rows_), file_(path), sources_(*this) {
  {
    // Appending creates a missing file without emptying an existing one.
    if (mode == Create)
      Orvanefile(file_.path(), Orvanefile::AppendRead);
    else if (ConfigurationFile check(file_.path()); !holdsProjectBlock(check))
      throw NotAProjectFileE(file_.quoted());
  }
  rows_[0] = TagEntry::stringable("PROJECT_SOURCES", &sources_, nullptr, 0, 0, 0);
  rows_[1] = TagEntry::string("PROJECT_HTMLFILE", &htmlFile, nullptr, 0, 0, 0);
  rows_[2] = TagEntry::string("CLASS_WITH_MAIN", &mainClass, nullptr, 0, 0, 0);
  rows_[3] = TagEntry::onOff("PROJECT_MULTIMAIN", &multiMain, 0, 0, 0, 0);
  rows_[4] = TagEntry::end();
  theSettings().readConfiguration();
  if (mode == Create || load()) rememberLastProject(file_.quoted());
}

ProjectContext::~ProjectContext() = default;

bool ProjectContext::load() {
  ConfigurationFile project(file_);
  try {
    project.open(Orvanefile::Read);
    ReadStatus settingsStatus = theSettings().load(project);
    ReadStatus projectStatus = read(project);
    if (settingsStatus.hasProblems() || projectStatus.hasProblems()) ui::messageBox(notFullyEstablishedMessage);
    // A source list that lost names on reading is not what the file holds: the next save writes it.
    if (!sources_.leftOutNames()) saved_ = fileValues();
    trust_.check(file_.path(), theSettings());
    return true;
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + "\nCan't read settings for project.");
    return false;
  }
}

std::vector<std::string> ProjectContext::fileValues() const {
  const Settings& settings = theSettings();
  std::vector<std::string> values = settings.values();
  // Every save writes the first two anew, whatever the session holds; the window's place and the
  // recent sources are the user's, and changing them is no change of the project.
  const TagEntry* row = settings.catalogue();
  for (std::size_t i = 0; i < values.size(); ++i)
    for (std::string_view tag : {"ORVANE_VERSION", "HELPFILE", "WINDOW_POSITION", "FILEVIEW_RECENT"})
      if (row[i].tag == tag) values[i].clear();
  values.insert(values.end(), {sources_.toString(), htmlFile, mainClass, std::to_string(multiMain)});
  return values;
}

void ProjectContext::takeValuesAsSaved() {
  ProjectTrust::ProjectValues projectValues(trust_, theSettings());
  saved_ = fileValues();
}

void ProjectContext::save() {
  try {
    ProjectTrust::ProjectValues projectValues(trust_, theSettings());
    std::vector<std::string> values = fileValues();
    if (values == saved_) return;
    AtomicFile project(file_.path());
    {
      // The recent sources are the user's: a project file never holds them.
      Settings& settings = theSettings();
      const TokenString recent = std::exchange(settings.FILEVIEW_RECENT, TokenString());
      struct Restore {
        Settings& settings;
        const TokenString& recent;
        ~Restore() { settings.FILEVIEW_RECENT = recent; }
      } restore{settings, recent};
      settings.saveConfiguration(project);
    }
    write(project);
    project.commit();
    saved_ = std::move(values);
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + "\nCan't save settings for project.");
  }
}

void ProjectContext::analyse() {
  ui::WaitCursor wait;
  Compiler compiler;
  if (!multiMain) mainClass.clear();
  const auto& files = sources_.files();
  const JavaSourcefile* withMain = nullptr;
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    JavaSourcefile& source = **file;
    if (!source.isUnchanged()) source.analyse();
    if (multiMain) continue;
    std::string name = source.mainClass();
    if (name.empty()) continue;
    if (!withMain) {
      withMain = &source;
      mainClass = name;
      continue;
    }
    mainClass.clear();
    throw JavaSourcefile::MultiplePublicStaticVoidMainE(
        "Files " + withMain->name().quotedName() + "\nand " + source.name().quotedName() +
        "\nboth have \"public static void main\" methods." + "\n\nEdit source files to resolve conflict" +
        "\nor switch to Orvane's fileview" + "\nor press Files button and allow multiple classes with a main method.");
  }
  allUpToDate_ = !files.empty() && staleSources().empty();
}

std::vector<const JavaSourcefile*> ProjectContext::staleSources() const {
  const auto& files = sources_.files();
  TypeRegistry registry;
  for (auto file = files.rbegin(); file != files.rend(); ++file) registry.addTypesOf(**file);
  std::vector<const JavaSourcefile*> stale;
  for (auto file = files.rbegin(); file != files.rend(); ++file)
    if (!(*file)->isUpToDate(registry)) stale.push_back(file->get());
  return stale;
}

std::string ProjectContext::classpath() const {
  const Settings& settings = theSettings();
  return withFolder(settings.effectiveClasspath(), ClassFolder::destination(folder()));
}

std::string ProjectContext::sourcepath() const {
  // The main class's source tells where its package begins.
  for (const auto& file : sources_.files()) {
    const std::string& package = file->package();
    if (!mainClass.starts_with(package + ".") || mainClass.find('.', package.size() + 1) != std::string::npos) continue;
    const bool declares = std::any_of(file->classes().begin(), file->classes().end(), [&](const ClassDefinition* type) {
      return mainClass == package + "." + type->name();
    });
    if (!declares) continue;
    if (const std::optional<std::string> root = PackageRoot::of(file->name().folder(), package))
      return withFolder(theSettings().SOURCEPATH, *root);
  }
  std::string root = folder();
  std::string package = "." + mainClass;
  package.erase(package.rfind('.'));
  // Each package name, from the last, must name the folder that holds the one before.
  while (!package.empty()) {
    std::string::size_type dot = package.rfind('.'), slash = root.rfind('/');
    if (slash == std::string::npos || package.compare(dot + 1, std::string::npos, root, slash + 1) != 0) {
      ui::messageBox(sourcepathWarning);
      break;
    }
    package.erase(dot);
    root.erase(slash == 0 ? 1 : slash);
  }
  return withFolder(theSettings().SOURCEPATH, root);
}

void recordRecentProject(const std::string& path) {
  Settings::recordRecent(&Settings::RECENT_PROJECTS, path, maxRecentProjects);
}
