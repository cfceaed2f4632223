#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/FunctionKeys.h"
#include "settings/PanelLayout.h"
#include "settings/ReadStatus.h"
#include "settings/TagTable.h"
#include "settings/WindowPosition.h"
#include "tools/FileForSubprocess.h"
#include "util/TokenString.h"

class Orvanefile;
class ProjectContext;

// Every setting of the program, named by its configuration tag ("EDITOR=NOTEPAD" and
// "DISPLAY=NOTEPAD" become EDITOR_NOTEPAD and DISPLAY_NOTEPAD), with the catalogue that reads,
// writes and resets them. Short-lived objects read a configuration file without touching
// theSettings().
class Settings {
 public:
  using WindowPosition = ::WindowPosition;
  // The groups that resetGroup resets, named by the dialogs whose pages show them.
  static constexpr int settingsGroup = tpl::settingsDialog::templateId;
  static constexpr int javadocGroup = tpl::javadocDialog::templateId;
  static constexpr int rowCount = 121;

  Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  virtual ~Settings();

  void resetAll();
  void resetJavadoc() { table_.resetGroup(javadocGroup); }

  // Reads the active configuration file, else the program folder's default file; NotOpened
  // alone when neither can be opened and read. Values are not reset first. An active file that
  // exists but is refused (not a regular file, too large) or cannot be read is never written
  // in this process: its message is refusal().
  ReadStatus readConfiguration();
  // Puts `entry` first in a list of the user's configuration (RECENT_PROJECTS, FILEVIEW_RECENT),
  // without a second copy and with at most `limit` entries, and saves that configuration; the
  // settings in use take the list too while no project holds them.
  static void recordRecent(TokenString Settings::*list, const std::string& entry, int limit);
  // Why the last readConfiguration could not read the active file that exists; empty when it
  // could, or when there is none.
  const std::string& refusal() const { return refusal_; }
  static constexpr const char* refusalConsequence = "\nThe default settings are used for this session.";
  // Reads a configuration from a file that the caller made (NotOpened when it cannot be
  // opened or read), then warns about -g with -O.
  ReadStatus load(Orvanefile& file);
  // Writes every row to the active configuration file, offering another folder when the
  // configuration folder cannot be written. FileNotOpenE when the user declines.
  void writeConfiguration();
  // Writes every row into a file that the caller made, opened anew for writing; the caller adds
  // its own lines and commits (a project file).
  void writeConfiguration(Orvanefile& file);
  // As writeConfiguration, keeping the HELPFILE that the configuration file holds.
  void saveConfiguration();
  void saveConfiguration(Orvanefile& file);
  // Saves the current project while one is open, else the active configuration file.
  void save();
  // As save; when the user declines another configuration folder, the values stay active for
  // this run instead, which a message naming the file and its folder says.
  void saveOrKeep();
  // Saves when the main window stands elsewhere than WINDOW_POSITION.
  void saveIfMoved();

  // The class path to pass to the tools: empty when they are to use CLASSPATH themselves.
  std::string effectiveClasspath() const;
  // One option per package or class name of the list ("a, b;C.class"), each followed by a blank.
  static std::string assertionOptions(const std::string& list, const std::string& prefix);
  // EDITOR_TARGET names a Java archive.
  bool editorIsJar() const;

  // Runs the settings dialog modally at a page (tpl::settingsDialog's page indexes); 1 for OK.
  int runDialog(int initialPage);

  // Every value of the catalogue as it is now; setValues puts such a copy back.
  using Values = std::vector<std::string>;
  Values values() const;
  void setValues(const Values& copy);
  // One value by its tag, in the text form that values() gives; the tag must be the catalogue's.
  std::string value(std::string_view tag) const;
  void setValue(std::string_view tag, const std::string& value);
  // The open project, owned here; null while none is open. Setting one deletes the one before.
  ProjectContext* currentProject() const { return project_.get(); }
  void setCurrentProject(std::unique_ptr<ProjectContext> project);
  // The file of the open project; empty while no project is open.
  std::string projectFile() const;

  static constexpr const char* debugWithFastCodeWarning =
      "Javac settings:\n\nAs of JDK 1.2, you can combine -g and -O, but you may get surprising results,\n"
      "such as missing variables or relocated or missing code.";

  const std::string& configurationFile() const { return configurationFile_; }
  TagTable& table() { return table_; }
  const TagEntry* catalogue() const { return rows_.data(); }

  // One variable per row, in the order of the catalogue.
  std::int32_t EDITOR_NOTEPAD = 0;
  std::int32_t EDITOR_OPEN_ALL = 0;
  PanelLayout PANEL_LAYOUT;
  std::string EDITOR_TARGET;
  std::string EDITOR_LINE_ARGUMENTS;
  std::int32_t DISPLAY_NOTEPAD = 0;
  std::int32_t CP_FROM_ENV_NEVER = 0;
  std::int32_t CP_FROM_ENV_ALWAYS = 0;
  std::string CLASSPATH;
  std::string SOURCEPATH;
  std::string BOOTPATH;
  std::string EXTDIRS;
  std::string JUNIT_JAR;
  std::int32_t JAVAC_DEBUG = 0;
  std::int32_t JAVAC_FASTCODE = 0;
  std::int32_t JAVAC_VERBOSE = 0;
  std::int32_t JAVAC_SOUND_ONSUCCESS = 0;
  std::int32_t JAVAC_SOUND_ONERROR = 0;
  std::string JAVAC_TARGET_SPEC;
  std::string JAVAC_RELEASE;
  std::string JAVAC_ENCODING;
  std::string JAVAC_OTHER_OPTIONS;
  std::string JAVAC_SOURCEOPTION;
  std::string JAVAC_MY_JDKVERSION;
  TokenString RECENT_PROJECTS;
  std::int32_t JAVAC_DEPRECATION = 0;
  std::int32_t JAVAC_NOWARN = 0;
  std::int32_t JAVAC_XSWITCHCHECK = 0;
  std::int32_t JAVAC_WARN_CONVERSION = 0;
  std::int32_t JAVAC_WARN_PATH = 0;
  std::int32_t JAVAC_WARN_SERIALIZE = 0;
  std::int32_t JAVAC_WARN_FINALLY = 0;
  std::int32_t JAVAC_WARN_SWITCH = 0;
  std::string JAVAC_DESTINATION;
  std::string JAVAC_JOPTION;
  std::int32_t JAVAC_KEEP_READY = 0;
  std::int32_t JAVAC_IMPLICIT_PROCESSORS = 0;
  std::int32_t JAVAC_MESSAGE_LIST = 0;
  std::string JAVA_PATH;
  std::int32_t JAVA_VERBOSE = 0;
  std::int32_t JAVA_ENABLE_PREVIEW = 0;
  std::int32_t JAVA_XFUTURE = 0;
  std::int32_t JAVA_XPROF = 0;
  std::int32_t JAVA_JNI_VALIDATE = 0;
  std::string JAVA_ASSERTENABLE;
  std::string JAVA_ASSERTDISABLE;
  std::int32_t JAVA_SYSTEMASSERTENABLE = 0;
  std::int32_t JAVA_SYSTEMASSERTDISABLE = 0;
  std::string JAVA_GARBAGECOLLECTOR;
  std::int32_t JDB_LAUNCH = 0;
  std::string JAVA_XRUNHPROF;
  std::string JAVA_PROPERTY;
  std::string JAVA_XMS;
  std::string JAVA_XMX;
  std::string JAVA_XSS;
  std::string APPLETV_J_OPTION;
  std::string APPLETV_ENCODING;
  std::string LAST_JAR_ARCHIVE;
  std::string LAST_JAR_BASEFOLDER;
  std::int32_t JAR_OPEN_AS_ZIP = 0;
  std::string LAST_PROJECT_FILE;
  std::int32_t FILEVIEW_TAB = 0;
  // The file view's last sources chosen with Browse, newest first; the user's, never a project's.
  TokenString FILEVIEW_RECENT;
  FileForSubprocess FILEVIEW_SOURCE;
  FileForSubprocess FILEVIEW_CLASS;
  FileForSubprocess FILEVIEW_HTML;
  FunctionKeys FUNCTIONKEYS;
  std::string HELPFILE;
  WindowPosition WINDOW_POSITION;
  TokenString PERSONAL_TEMPLATES;
  std::string ORVANE_VERSION;
  std::string JDOC_OVERVIEW;
  std::string JDOC_LOCALE;
  std::string JDOC_ENCODING;
  std::string JDOC_JOPTION;
  std::int32_t JDOC_PUBLIC = 0;
  std::int32_t JDOC_PROTECTED = 0;
  std::int32_t JDOC_PRIVATE = 0;
  std::int32_t JDOC_PACKAGE = 0;
  std::int32_t JDOC_VERBOSE = 0;
  std::int32_t JDOC_QUIET = 0;
  std::string JDOC_PACKAGELIST;
  std::string JDOC_DOCLETPATH;
  std::string JDOC_DOCLETFILE;
  std::string JDOC_DOCLETOPTIONS;
  std::string JDOC_DESTINATION;
  std::string JDOC_HELPFILE;
  std::string JDOC_STYLESHEET;
  std::string JDOC_SUBPACKAGES;
  std::string JDOC_EXCLUDE;
  std::string JDOC_EXCLUDESUBDIR;
  TokenString JDOC_TAG;
  TokenString JDOC_TAGLET;
  std::string JDOC_TAGLETPATH;
  std::string JDOC_WINDOWTITLE;
  std::string JDOC_DOCTITLE;
  std::string JDOC_HEADER;
  std::string JDOC_FOOTER;
  std::string JDOC_BOTTOM;
  std::string JDOC_LINK;
  std::string JDOC_LINKOFFLINE;
  std::string JDOC_GROUP;
  std::string JDOC_DOCENCODING;
  std::string JDOC_CHARSET;
  std::string JDOC_NOQUALIFIER;
  std::int32_t JDOC_USE = 0;
  std::int32_t JDOC_VERSION = 0;
  std::int32_t JDOC_AUTHOR = 0;
  std::int32_t JDOC_SPLITINDEX = 0;
  std::int32_t JDOC_BREAKITERATOR = 0;
  std::int32_t JDOC_DOCFILESSUBDIRS = 0;
  std::int32_t JDOC_LINKSOURCE = 0;
  std::int32_t JDOC_NOCOMMENT = 0;
  std::int32_t JDOC_NODEPRECATED = 0;
  std::int32_t JDOC_NODEPRECATEDLIST = 0;
  std::int32_t JDOC_NOTREE = 0;
  std::int32_t JDOC_NOSINCE = 0;
  std::int32_t JDOC_NOINDEX = 0;
  std::int32_t JDOC_NOHELP = 0;
  std::int32_t JDOC_NONAVBAR = 0;
  std::int32_t JDOC_SERIALWARN = 0;

 private:
  std::vector<TagEntry> catalogueRows();
  const TagEntry& rowOf(std::string_view tag) const;
  void writeActiveFile();
  std::string configurationFile_;
  std::string refusal_;
  std::vector<TagEntry> rows_;
  TagTable table_;
  std::unique_ptr<ProjectContext> project_;
};

// The settings of this process, created with their defaults at first use.
Settings& theSettings();
