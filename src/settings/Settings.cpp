/*
 * Keeps the program's settings as plain fields and moves them between memory, files and text
 * through one table of rows that tie tags to fields. The constructor builds the rows and sets
 * defaults; readConfiguration or load then fills the fields from a file, and save sends them to
 * the current project or, without one, to the configuration file. Saving to the configuration file
 * and recordRecent first read the stored file into a second Settings, to carry over what it holds.
 * Paths of files that exist but could not be read are remembered for the whole process, and
 * writeActiveFile leaves those files alone.
 */
#include "settings/Settings.h"

#include <cerrno>
#include <random>
#include <set>

#include "authoring/ConfigLocationDlg.h"
#include "javasrc/ClassFolder.h"
#include "platform/sys/Streams.h"
#include "platform/sys/SystemError.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/AppletviewerPageIds.h"
#include "resources/templates/DocletFilesPageIds.h"
#include "resources/templates/DocletOptionsPageIds.h"
#include "resources/templates/EditorPageIds.h"
#include "resources/templates/JavaPageIds.h"
#include "resources/templates/JavacPageIds.h"
#include "resources/templates/JavadocFilesPageIds.h"
#include "resources/templates/JavadocOptionsPageIds.h"
#include "resources/templates/JdbPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/PathsPageIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/SettingsDlg.h"
#include "util/AtomicFile.h"
#include "util/ConfigurationFile.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"
#include "util/TextCase.h"

namespace {

// Whether a file can be made in the folder: a probe is created there and removed.
bool folderTakesFiles(const std::string& folder) {
  // The folder is made if need be, so a true result also means that it now exists.
  if (!sys::makeFolders(folder)) return false;
  // The random number keeps two running copies of the program from using the same probe name.
  std::string probe = Filespec(folder, ".Orvane_probe" + std::to_string(std::random_device()())).path();
  std::FILE* stream = sys::createExclusiveStream(probe, sys::StreamMode::Write);
  // A probe name that is already taken says nothing against the folder, so it counts as one that
  // takes files; any other failure means that it does not.
  if (!stream) return sys::lastError() == EEXIST;
  std::fclose(stream);
  sys::removeFile(probe);
  return true;
}

// The text up to its first character that is not printable.
std::string printablePrefix(const std::string& text) {
  // Stops at control characters, line breaks included: "No access\nDisk D" gives "No access". The
  // cast matters where char is signed: without it, bytes from 0x80 up, as in UTF-8 text, would be
  // negative and end the prefix too early.
  std::string::size_type end = 0;
  while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x20 && text[end] != 0x7f) ++end;
  return text.substr(0, end);
}

// The configuration files of this process that exist but could not be read.
std::set<std::string>& unreadFiles() {
  // One set for all Settings objects, because saveConfiguration and recordRecent read through
  // short-lived ones whose findings must still hold when another object writes. Paths are added by
  // readConfiguration and not taken out again, so a file that was unreadable once is not written
  // for the rest of the process.
  static std::set<std::string> files;
  return files;
}

void reportNotSaved(const Orvanefile::FileNotOpenE& e) {
  ui::messageBox(e.message() + "\nCan't save configuration data in " + e.fileName());
}

}  // namespace

// The table gets a pointer to the rows' storage, and the rows point to this object's own fields.
// So rows_ must be declared before table_ in the class, since members are initialised in the order
// of declaration, and rows_ must not grow or be reassigned afterwards.
Settings::Settings()
    : configurationFile_(
          Filespec(ProgramIdentity::configurationFolder(), ProgramIdentity::defaultConfigurationFileName).path()),
      rows_(catalogueRows()),
      table_(rows_.data()) {
  // A new object holds defaults only; no file is read until readConfiguration or load is called.
  resetAll();
}

Settings::~Settings() = default;

// The rows in the order of the lines of a written file.
std::vector<TagEntry> Settings::catalogueRows() {
  using namespace tpl;
  // After the tag and its field, a row gives the default, then page template, group and control; a
  // setting without a dialog page has 0 for these last three. The end row must stay last, as the
  // loops in values, setValues and rowOf have no other stop. Values copies carry no tags and match
  // rows by position, so a copy fits only the row order it was taken with.
  return {
      TagEntry::onOff("EDITOR=NOTEPAD", &EDITOR_NOTEPAD, 0, editorPage::templateId, settingsGroup,
                      editorPage::editorNotepad),
      TagEntry::onOff("EDITOR_OPEN_ALL", &EDITOR_OPEN_ALL, 1, editorPage::templateId, settingsGroup,
                      editorPage::editorOpenAll),
      TagEntry::stringable("PANEL_LAYOUT", &PANEL_LAYOUT, "VERTICAL", 0, 0, 0),
      TagEntry::string("EDITOR_TARGET", &EDITOR_TARGET, nullptr, editorPage::templateId, settingsGroup,
                       editorPage::editorTarget),
      TagEntry::string("EDITOR_LINE_ARGUMENTS", &EDITOR_LINE_ARGUMENTS, nullptr, editorPage::templateId,
                       settingsGroup, editorPage::editorLineArguments),
      TagEntry::onOff("DISPLAY=NOTEPAD", &DISPLAY_NOTEPAD, 1, jdkToolsPage::templateId, settingsGroup,
                      jdkToolsPage::displayNotepad),
      TagEntry::onOff("CP_FROM_ENV_NEVER", &CP_FROM_ENV_NEVER, 1, pathsPage::templateId, settingsGroup,
                      pathsPage::cpFromEnvNever),
      TagEntry::onOff("CP_FROM_ENV_ALWAYS", &CP_FROM_ENV_ALWAYS, 0, pathsPage::templateId, settingsGroup,
                      pathsPage::cpFromEnvAlways),
      TagEntry::string("CLASSPATH", &CLASSPATH, nullptr, pathsPage::templateId, settingsGroup, pathsPage::classpath),
      TagEntry::string("SOURCEPATH", &SOURCEPATH, nullptr, pathsPage::templateId, settingsGroup, pathsPage::sourcepath),
      TagEntry::string("BOOTPATH", &BOOTPATH, nullptr, pathsPage::templateId, settingsGroup, pathsPage::bootpath),
      TagEntry::string("EXTDIRS", &EXTDIRS, nullptr, pathsPage::templateId, settingsGroup, pathsPage::extdirs),
      TagEntry::string("JUNIT_JAR", &JUNIT_JAR, nullptr, pathsPage::templateId, settingsGroup, pathsPage::junitJar),
      TagEntry::onOff("JAVAC_DEBUG", &JAVAC_DEBUG, 1, javacPage::templateId, settingsGroup, javacPage::javacDebug),
      TagEntry::onOff("JAVAC_FASTCODE", &JAVAC_FASTCODE, 0, javacPage::templateId, settingsGroup,
                      javacPage::javacFastcode),
      TagEntry::onOff("JAVAC_VERBOSE", &JAVAC_VERBOSE, 0, javacPage::templateId, settingsGroup,
                      javacPage::javacVerbose),
      TagEntry::onOff("JAVAC_SOUND_ONSUCCESS", &JAVAC_SOUND_ONSUCCESS, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacSoundOnsuccess),
      TagEntry::onOff("JAVAC_SOUND_ONERROR", &JAVAC_SOUND_ONERROR, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacSoundOnerror),
      TagEntry::string("JAVAC_TARGET_SPEC", &JAVAC_TARGET_SPEC, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacTargetSpec),
      TagEntry::string("JAVAC_RELEASE", &JAVAC_RELEASE, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacRelease),
      TagEntry::string("JAVAC_ENCODING", &JAVAC_ENCODING, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacEncoding),
      TagEntry::string("JAVAC_OTHER_OPTIONS", &JAVAC_OTHER_OPTIONS, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacOtherOptions),
      TagEntry::string("JAVAC_SOURCEOPTION", &JAVAC_SOURCEOPTION, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacSourceoption),
      TagEntry::string("JAVAC_MY_JDKVERSION", &JAVAC_MY_JDKVERSION, "Pre-1.4", javacPage::templateId, settingsGroup,
                       javacPage::javacMyJdkversion),
      TagEntry::stringable("RECENT_PROJECTS", &RECENT_PROJECTS, nullptr, 0, 0, 0),
      TagEntry::onOff("JAVAC_DEPRECATION", &JAVAC_DEPRECATION, 0, javacPage::templateId, settingsGroup,
                      javacPage::javacDeprecation),
      TagEntry::onOff("JAVAC_NOWARN", &JAVAC_NOWARN, 0, javacPage::templateId, settingsGroup, javacPage::javacNowarn),
      TagEntry::onOff("JAVAC_XSWITCHCHECK", &JAVAC_XSWITCHCHECK, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacXswitchcheck),
      TagEntry::onOff("JAVAC_WARN_CONVERSION", &JAVAC_WARN_CONVERSION, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacWarnConversion),
      TagEntry::onOff("JAVAC_WARN_PATH", &JAVAC_WARN_PATH, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacWarnPath),
      TagEntry::onOff("JAVAC_WARN_SERIALIZE", &JAVAC_WARN_SERIALIZE, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacWarnSerialize),
      TagEntry::onOff("JAVAC_WARN_FINALLY", &JAVAC_WARN_FINALLY, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacWarnFinally),
      TagEntry::onOff("JAVAC_WARN_SWITCH", &JAVAC_WARN_SWITCH, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacWarnSwitch),
      TagEntry::string("JAVAC_DESTINATION", &JAVAC_DESTINATION, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacDestination),
      TagEntry::string("JAVAC_JOPTION", &JAVAC_JOPTION, nullptr, javacPage::templateId, settingsGroup,
                       javacPage::javacJoption),
      TagEntry::onOff("JAVAC_KEEP_READY", &JAVAC_KEEP_READY, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacKeepReady),
      TagEntry::onOff("JAVAC_IMPLICIT_PROCESSORS", &JAVAC_IMPLICIT_PROCESSORS, 0, javacPage::templateId, settingsGroup,
                      javacPage::javacImplicitProcessors),
      TagEntry::onOff("JAVAC_MESSAGE_LIST", &JAVAC_MESSAGE_LIST, 1, javacPage::templateId, settingsGroup,
                      javacPage::javacMessageList),
      TagEntry::string("JAVA_PATH", &JAVA_PATH, nullptr, jdkToolsPage::templateId, settingsGroup,
                       jdkToolsPage::javaPath),
      TagEntry::onOff("JAVA_VERBOSE", &JAVA_VERBOSE, 0, javaPage::templateId, settingsGroup, javaPage::javaVerbose),
      TagEntry::onOff("JAVA_ENABLE_PREVIEW", &JAVA_ENABLE_PREVIEW, 0, javacPage::templateId, settingsGroup,
                      javacPage::javaEnablePreview),
      TagEntry::onOff("JAVA_XFUTURE", &JAVA_XFUTURE, 0, javaPage::templateId, settingsGroup, javaPage::javaXfuture),
      TagEntry::onOff("JAVA_XPROF", &JAVA_XPROF, 0, javaPage::templateId, settingsGroup, javaPage::javaXprof),
      TagEntry::onOff("JAVA_JNI_VALIDATE", &JAVA_JNI_VALIDATE, 0, javaPage::templateId, settingsGroup,
                      javaPage::javaJniValidate),
      TagEntry::string("JAVA_ASSERTENABLE", &JAVA_ASSERTENABLE, nullptr, javaPage::templateId, settingsGroup,
                       javaPage::javaAssertenable),
      TagEntry::string("JAVA_ASSERTDISABLE", &JAVA_ASSERTDISABLE, nullptr, javaPage::templateId, settingsGroup,
                       javaPage::javaAssertdisable),
      TagEntry::onOff("JAVA_SYSTEMASSERTENABLE", &JAVA_SYSTEMASSERTENABLE, 0, javaPage::templateId, settingsGroup,
                      javaPage::javaSystemassertenable),
      TagEntry::onOff("JAVA_SYSTEMASSERTDISABLE", &JAVA_SYSTEMASSERTDISABLE, 0, javaPage::templateId, settingsGroup,
                      javaPage::javaSystemassertdisable),
      TagEntry::string("JAVA_GARBAGECOLLECTOR", &JAVA_GARBAGECOLLECTOR, nullptr, javaPage::templateId, settingsGroup,
                       javaPage::javaGarbagecollector),
      TagEntry::onOff("JDB_LAUNCH", &JDB_LAUNCH, 1, jdbPage::templateId, settingsGroup, jdbPage::jdbLaunch),
      TagEntry::string("JAVA_XRUNHPROF", &JAVA_XRUNHPROF, nullptr, javaPage::templateId, settingsGroup,
                       javaPage::javaXrunhprof),
      TagEntry::string("JAVA_PROPERTY", &JAVA_PROPERTY, nullptr, javaPage::templateId, settingsGroup,
                       javaPage::javaProperty),
      TagEntry::string("JAVA_XMS", &JAVA_XMS, nullptr, javaPage::templateId, settingsGroup, javaPage::javaXms),
      TagEntry::string("JAVA_XMX", &JAVA_XMX, nullptr, javaPage::templateId, settingsGroup, javaPage::javaXmx),
      TagEntry::string("JAVA_XSS", &JAVA_XSS, nullptr, javaPage::templateId, settingsGroup, javaPage::javaXss),
      TagEntry::string("APPLETV_J_OPTION", &APPLETV_J_OPTION, nullptr, appletviewerPage::templateId, settingsGroup,
                       appletviewerPage::appletvJOption),
      TagEntry::string("APPLETV_ENCODING", &APPLETV_ENCODING, nullptr, appletviewerPage::templateId, settingsGroup,
                       appletviewerPage::appletvEncoding),
      TagEntry::string("LAST_JAR_ARCHIVE", &LAST_JAR_ARCHIVE, nullptr, 0, 0, 0),
      TagEntry::string("LAST_JAR_BASEFOLDER", &LAST_JAR_BASEFOLDER, nullptr, 0, 0, 0),
      TagEntry::onOff("JAR_OPEN_AS_ZIP", &JAR_OPEN_AS_ZIP, 0, 0, 0, 0),
      TagEntry::string("LAST_PROJECT_FILE", &LAST_PROJECT_FILE, nullptr, 0, 0, 0),
      TagEntry::integer("FILEVIEW_TAB", &FILEVIEW_TAB, 0, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_RECENT", &FILEVIEW_RECENT, nullptr, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_SOURCE", &FILEVIEW_SOURCE, nullptr, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_CLASS", &FILEVIEW_CLASS, nullptr, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_HTML", &FILEVIEW_HTML, nullptr, 0, 0, 0),
      TagEntry::stringable("FUNCTIONKEYS", &FUNCTIONKEYS, FunctionKeys::defaultText, jdbPage::templateId, settingsGroup,
                           jdbPage::functionKeys),
      TagEntry::string("HELPFILE", &HELPFILE, nullptr, 0, 0, 0),
      TagEntry::stringable("WINDOW_POSITION", &WINDOW_POSITION, nullptr, 0, 0, 0),
      TagEntry::stringable("PERSONAL_TEMPLATES", &PERSONAL_TEMPLATES, nullptr, 0, 0, 0),
      TagEntry::string("ORVANE_VERSION", &ORVANE_VERSION, nullptr, 0, 0, 0),
      TagEntry::string("JDOC_OVERVIEW", &JDOC_OVERVIEW, nullptr, javadocFilesPage::templateId, javadocGroup,
                       javadocFilesPage::jdocOverview),
      TagEntry::string("JDOC_LOCALE", &JDOC_LOCALE, nullptr, javadocOptionsPage::templateId, javadocGroup,
                       javadocOptionsPage::jdocLocale),
      TagEntry::string("JDOC_ENCODING", &JDOC_ENCODING, nullptr, javadocOptionsPage::templateId, javadocGroup,
                       javadocOptionsPage::jdocEncoding),
      TagEntry::string("JDOC_JOPTION", &JDOC_JOPTION, nullptr, javadocOptionsPage::templateId, javadocGroup,
                       javadocOptionsPage::jdocJoption),
      TagEntry::onOff("JDOC_PUBLIC", &JDOC_PUBLIC, 0, javadocOptionsPage::templateId, javadocGroup,
                      javadocOptionsPage::jdocPublic),
      TagEntry::onOff("JDOC_PROTECTED", &JDOC_PROTECTED, 0, javadocOptionsPage::templateId, javadocGroup,
                      javadocOptionsPage::jdocProtected),
      TagEntry::onOff("JDOC_PRIVATE", &JDOC_PRIVATE, 0, javadocOptionsPage::templateId, javadocGroup,
                      javadocOptionsPage::jdocPrivate),
      TagEntry::onOff("JDOC_PACKAGE", &JDOC_PACKAGE, 0, javadocOptionsPage::templateId, javadocGroup,
                      javadocOptionsPage::jdocPackage),
      TagEntry::onOff("JDOC_VERBOSE", &JDOC_VERBOSE, 0, javadocOptionsPage::templateId, javadocGroup,
                      javadocOptionsPage::jdocVerbose),
      TagEntry::onOff("JDOC_QUIET", &JDOC_QUIET, 0, javadocOptionsPage::templateId, javadocGroup,
                      javadocOptionsPage::jdocQuiet),
      TagEntry::string("JDOC_PACKAGELIST", &JDOC_PACKAGELIST, nullptr, sourceFilesPage::templateId, javadocGroup,
                       sourceFilesPage::jdocPackagelist),
      TagEntry::string("JDOC_DOCLETPATH", &JDOC_DOCLETPATH, nullptr, javadocFilesPage::templateId, javadocGroup,
                       javadocFilesPage::jdocDocletpath),
      TagEntry::string("JDOC_DOCLETFILE", &JDOC_DOCLETFILE, nullptr, javadocFilesPage::templateId, javadocGroup,
                       javadocFilesPage::jdocDocletfile),
      TagEntry::string("JDOC_DOCLETOPTIONS", &JDOC_DOCLETOPTIONS, nullptr, javadocOptionsPage::templateId, javadocGroup,
                       javadocOptionsPage::jdocDocletoptions),
      TagEntry::string("JDOC_DESTINATION", &JDOC_DESTINATION, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocDestination),
      TagEntry::string("JDOC_HELPFILE", &JDOC_HELPFILE, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocHelpfile),
      TagEntry::string("JDOC_STYLESHEET", &JDOC_STYLESHEET, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocStylesheet),
      TagEntry::string("JDOC_SUBPACKAGES", &JDOC_SUBPACKAGES, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocSubpackages),
      TagEntry::string("JDOC_EXCLUDE", &JDOC_EXCLUDE, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocExclude),
      TagEntry::string("JDOC_EXCLUDESUBDIR", &JDOC_EXCLUDESUBDIR, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocExcludesubdir),
      TagEntry::stringable("JDOC_TAG", &JDOC_TAG, nullptr, docletFilesPage::templateId, javadocGroup,
                           docletFilesPage::jdocTag),
      TagEntry::stringable("JDOC_TAGLET", &JDOC_TAGLET, nullptr, docletFilesPage::templateId, javadocGroup,
                           docletFilesPage::jdocTaglet),
      TagEntry::string("JDOC_TAGLETPATH", &JDOC_TAGLETPATH, nullptr, docletFilesPage::templateId, javadocGroup,
                       docletFilesPage::jdocTagletpath),
      TagEntry::string("JDOC_WINDOWTITLE", &JDOC_WINDOWTITLE, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocWindowtitle),
      TagEntry::string("JDOC_DOCTITLE", &JDOC_DOCTITLE, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocDoctitle),
      TagEntry::string("JDOC_HEADER", &JDOC_HEADER, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocHeader),
      TagEntry::string("JDOC_FOOTER", &JDOC_FOOTER, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocFooter),
      TagEntry::string("JDOC_BOTTOM", &JDOC_BOTTOM, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocBottom),
      TagEntry::string("JDOC_LINK", &JDOC_LINK, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocLink),
      TagEntry::string("JDOC_LINKOFFLINE", &JDOC_LINKOFFLINE, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocLinkoffline),
      TagEntry::string("JDOC_GROUP", &JDOC_GROUP, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocGroup),
      TagEntry::string("JDOC_DOCENCODING", &JDOC_DOCENCODING, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocDocencoding),
      TagEntry::string("JDOC_CHARSET", &JDOC_CHARSET, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocCharset),
      TagEntry::string("JDOC_NOQUALIFIER", &JDOC_NOQUALIFIER, nullptr, docletOptionsPage::templateId, javadocGroup,
                       docletOptionsPage::jdocNoqualifier),
      TagEntry::onOff("JDOC_USE", &JDOC_USE, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocUse),
      TagEntry::onOff("JDOC_VERSION", &JDOC_VERSION, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocVersion),
      TagEntry::onOff("JDOC_AUTHOR", &JDOC_AUTHOR, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocAuthor),
      TagEntry::onOff("JDOC_SPLITINDEX", &JDOC_SPLITINDEX, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocSplitindex),
      TagEntry::onOff("JDOC_BREAKITERATOR", &JDOC_BREAKITERATOR, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocBreakiterator),
      TagEntry::onOff("JDOC_DOCFILESSUBDIRS", &JDOC_DOCFILESSUBDIRS, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocDocfilessubdirs),
      TagEntry::onOff("JDOC_LINKSOURCE", &JDOC_LINKSOURCE, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocLinksource),
      TagEntry::onOff("JDOC_NOCOMMENT", &JDOC_NOCOMMENT, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNocomment),
      TagEntry::onOff("JDOC_NODEPRECATED", &JDOC_NODEPRECATED, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNodeprecated),
      TagEntry::onOff("JDOC_NODEPRECATEDLIST", &JDOC_NODEPRECATEDLIST, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNodeprecatedlist),
      TagEntry::onOff("JDOC_NOTREE", &JDOC_NOTREE, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNotree),
      TagEntry::onOff("JDOC_NOSINCE", &JDOC_NOSINCE, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNosince),
      TagEntry::onOff("JDOC_NOINDEX", &JDOC_NOINDEX, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNoindex),
      TagEntry::onOff("JDOC_NOHELP", &JDOC_NOHELP, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNohelp),
      TagEntry::onOff("JDOC_NONAVBAR", &JDOC_NONAVBAR, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocNonavbar),
      TagEntry::onOff("JDOC_SERIALWARN", &JDOC_SERIALWARN, 0, docletOptionsPage::templateId, javadocGroup,
                      docletOptionsPage::jdocSerialwarn),
      TagEntry::end(),
  };
}

// Restores the two groups through the table and the settings in between by hand. A new setting
// without a dialog page needs a line of its own here if a reset should reach it.
void Settings::resetAll() {
  table_.resetGroup(settingsGroup);
  // The fields from here to PERSONAL_TEMPLATES have 0 as their group in the catalogue, so they are
  // set one by one.
  JAR_OPEN_AS_ZIP = 1;
  PANEL_LAYOUT.set(PanelLayout::Vertical);
  WINDOW_POSITION.reset();
  LAST_JAR_ARCHIVE.clear();
  LAST_JAR_BASEFOLDER.clear();
  LAST_PROJECT_FILE.clear();
  FILEVIEW_TAB = 0;
  FILEVIEW_RECENT.fromString("");
  RECENT_PROJECTS.fromString("");
  // The path of the guide is found out at run time, which is why the row for this setting has no
  // default text.
  HELPFILE = ProgramIdentity::usersGuide();
  PERSONAL_TEMPLATES.fromString("");
  table_.resetGroup(javadocGroup);
}

// Tries the user's file first and then the copy in the program folder; NotOpened comes back only
// when neither opens. configurationFile_ keeps naming the user's file even when the values came
// from the program folder, so the next save goes to the user's file.
ReadStatus Settings::readConfiguration() {
  // Cleared first, so that a message from an earlier read does not outlast a read that succeeds.
  refusal_.clear();
  // The braces are needed: with parentheses the line would declare a function that takes a
  // Filespec named configurationFile_.
  ConfigurationFile file{Filespec(configurationFile_)};
  try {
    return table_.read(file);
  } catch (const Orvanefile::FileNotOpenE& e) {
    // A file that is simply not there is the normal first start and leaves no trace. One that
    // exists but cannot be read is remembered, so that the values read from the fallback below do
    // not replace the user's own file at the next save.
    if (file.existsUnread()) {
      refusal_ = e.message();
      unreadFiles().insert(configurationFile_);
    }
  }
  try {
    ConfigurationFile fallback(
        Filespec(ProgramIdentity::programFolder(), ProgramIdentity::defaultConfigurationFileName).path());
    return table_.read(fallback);
  } catch (const Orvanefile::FileNotOpenE&) {
    return ReadStatus(ReadStatus::NotOpened);
  }
}

// Reads from a file the caller chose, with no fallback: a file that does not open is told by the
// status, not by an exception.
ReadStatus Settings::load(Orvanefile& file) {
  ReadStatus status;
  try {
    status = table_.read(file);
  } catch (const Orvanefile::FileNotOpenE&) {
    status = ReadStatus(ReadStatus::NotOpened);
  }
  // Looks at the fields as they stand after the read, whatever the status is, so the warning can
  // also appear when the file did not open and both were set before.
  if (JAVAC_DEBUG && JAVAC_FASTCODE) ui::messageBox(debugWithFastCodeWarning);
  return status;
}

void Settings::writeActiveFile() {
  // What the user keeps there stays as it is, whatever this session changes.
  if (unreadFiles().contains(configurationFile_)) return;
  // The result is not tested; if the folder is still missing, that shows when the file in it is
  // opened.
  sys::makeFolders(Filespec(configurationFile_).folderNoSep());
  AtomicFile file(configurationFile_);
  table_.write(file);
  // Reached only when the whole table has been written. An exception on the way skips it, and
  // writeConfiguration counts on the old file being in place then.
  file.commit();
}

// Puts the entry at the head of a recent list in the configuration file. It works on a fresh copy
// of the stored settings, so changes that this session has not saved yet do not reach the file
// along with the list.
void Settings::recordRecent(TokenString Settings::*list, const std::string& entry, int limit) {
  Settings stored;
  // clean() is stricter than hasProblems(): one unknown tag or missing value is enough to leave
  // the file untouched, and so is finding no file at all.
  if (!stored.readConfiguration().clean()) return;
  TokenString recent;
  recent.append(entry);
  // With limit 4 and the list A, B, C, D, recording C gives C, A, B, D: the known C is skipped and
  // the others move down. Recording a new E gives E, A, B, C, and D falls off. The entry itself
  // goes in before the limit is looked at, so it is kept even with a limit of 0.
  for (int i = 0; i < (stored.*list).count() && recent.count() < limit; ++i) {
    std::string known = (stored.*list).get(i);
    if (known != entry) recent.append(known);
  }
  stored.*list = recent;
  // This reads the file once more for HELPFILE and can bring up the location dialog, so
  // FileNotOpenE may leave here when the user cancels it.
  stored.saveConfiguration();
  // With a project open, the running settings keep the list they have, since save() then writes to
  // the project and not to the configuration file.
  if (!theSettings().currentProject()) theSettings().*list = recent;
}

// Writes the active file and, if its folder refuses files, lets the user choose another place and
// tries once more. There are four ways out: written, failed with a message, cancelled with the
// exception passed on, or written to the new place with a note about the variable. A file marked
// as unread counts as written here, without a message, because writeActiveFile returns early for
// it.
void Settings::writeConfiguration() {
  // Set before the write, so that the file names the version of the program that wrote it, not the
  // one read from it earlier.
  ORVANE_VERSION = ProgramIdentity::versionText;
  std::string definition;
  try {
    writeActiveFile();
    return;
  } catch (const Orvanefile::FileNotOpenE& e) {
    // A folder that takes files failed in the writing (a full disk): the old file stays.
    if (folderTakesFiles(Filespec(configurationFile_).folderNoSep())) return reportNotSaved(e);
    // Only the printable start of the message goes into the dialog; line breaks and what follows
    // them are cut off.
    ConfigLocationDlg dialog(printablePrefix(e.message()), e.fileName());
    // Cancelling passes the first error on to the caller. saveOrKeep turns it into a message; a
    // caller of save() or saveConfiguration() has to handle it.
    if (dialog.doModal() != ui::IdOk) throw;
    definition = dialog.definition();
  }
  // The folder is asked for again, because the path set in the constructor dates from before the
  // dialog created its definition.
  configurationFile_ =
      Filespec(ProgramIdentity::configurationFolder(), ProgramIdentity::defaultConfigurationFileName).path();
  try {
    writeActiveFile();
  } catch (const Orvanefile::FileNotOpenE& e) {
    // A second failure is only reported, without another dialog, and the return skips the note
    // below, which would claim success.
    return reportNotSaved(e);
  }
  ui::messageBox("The following environment variable definition has been created:\n\n" + definition +
                 "\n\nThis definition remains effective until you terminate Orvane." +
                 wording::permanentDefinitionReminder);
}

// Writes straight into the file the caller supplies, without the temporary step, the folder test
// or the dialog of the other overload. An error in opening goes to the caller.
void Settings::writeConfiguration(Orvanefile& file) {
  ORVANE_VERSION = ProgramIdentity::versionText;
  file.open(Orvanefile::Write);
  table_.write(file);
}

void Settings::saveConfiguration() {
  Settings stored;
  // The help file named in the stored configuration wins over the one in this object, so saving
  // does not change that line. If the stored file does not read cleanly, this object's own value
  // is written.
  if (stored.readConfiguration().clean()) HELPFILE = stored.HELPFILE;
  writeConfiguration();
}

void Settings::saveConfiguration(Orvanefile& file) {
  Settings stored;
  if (stored.readConfiguration().clean()) HELPFILE = stored.HELPFILE;
  writeConfiguration(file);
}

// A project keeps its own copy of the settings, so while one is open the configuration file is
// left alone.
void Settings::save() {
  if (project_)
    project_->save();
  else
    saveConfiguration();
}

// For callers that must go on when saving fails. What arrives here from saveConfiguration is the
// error passed on after the user cancelled the location dialog; failures that writeConfiguration
// has already reported do not show a second message.
void Settings::saveOrKeep() {
  try {
    save();
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + "\nCan't save configuration data in " + e.fileName() + "\nThe folder " +
                   Filespec(e.fileName()).folderNoSep() +
                   " cannot be written; the settings stay in effect until Orvane ends.");
  }
}

// Takes ownership of the project; a null pointer closes the current one.
void Settings::setCurrentProject(std::unique_ptr<ProjectContext> project) {
  project_ = std::move(project);
  ClassFolder::Provider folder;
  // The function looks at project_ each time it is called and captures this object, which must
  // therefore outlive its use. It is set only when there is a project, since it would otherwise
  // follow a null pointer; closing a project hands over an empty provider in its place.
  if (project_) folder = [this] { return project_->folder(); };
  ClassFolder::setProjectFolderProvider(std::move(folder));
}

// Empty when no project is open, so callers can test the text instead of a pointer.
std::string Settings::projectFile() const { return project_ ? project_->file().path() : std::string(); }

// Saves everything, not just the position, but only when the window has moved; otherwise no file
// is touched.
void Settings::saveIfMoved() {
  if (WINDOW_POSITION.hasMoved()) save();
}

// The "always" switch wins if both are set, and its empty result leaves the class path to the
// environment variable. With "never" and no class path, "." is given, because an empty text would
// let the variable in after all. With neither switch set, CLASSPATH is returned as it is, even
// when empty.
std::string Settings::effectiveClasspath() const {
  if (CP_FROM_ENV_ALWAYS) return "";
  if (CP_FROM_ENV_NEVER && CLASSPATH.empty()) return ".";
  return CLASSPATH;
}

// Turns a list of packages and classes into one option per item. With the prefix "-ea:", the list
// " a.Main.class, b.util " is trimmed, its ", " shrinks to one blank, and the result is
// "-ea:a.Main -ea:b.util " with a blank at the end.
std::string Settings::assertionOptions(const std::string& list, const std::string& prefix) {
  auto separator = [](char c) { return c == ' ' || c == ',' || c == ';'; };
  std::string::size_type first = 0, last = list.size();
  while (first < last && list[first] == ' ') ++first;
  while (last > first && list[last - 1] == ' ') --last;
  std::string text = list.substr(first, last - first);
  // A run of separators keeps its last one.
  for (std::string::size_type i = 0; i + 1 < text.size();) {
    // After an erase the index stays where it is, so the next pair is tested at the same spot and
    // a run of three or more separators shrinks to one as well.
    if (separator(text[i]) && separator(text[i + 1]))
      text.erase(i, 1);
    else
      ++i;
  }
  std::string result;
  std::string::size_type pos = 0;
  while (pos < text.size()) {
    std::string::size_type end = pos;
    while (end < text.size() && !separator(text[end])) ++end;
    std::string item = text.substr(pos, end - pos);
    // Steps over a single separator, which is enough now that runs are gone. At the end of the
    // text it stays on the size and the loop stops.
    pos = end < text.size() ? end + 1 : end;
    // The search runs on a lower-case copy, so "Main.CLASS" is cut too, and the position found
    // there is applied to the item as the user typed it. This needs a toLower that keeps the
    // length.
    std::string::size_type cls = toLower(item).find(".class");
    if (cls != std::string::npos) item.erase(cls);
    // An empty item would make a bare prefix, which means every package.
    if (!item.empty()) result += prefix + item + " ";
  }
  return result;
}

bool Settings::editorIsJar() const {
  std::string::size_type slash = EDITOR_TARGET.rfind('/');
  // Only the part after the last slash counts, so a folder called "tools.jar" does not make its
  // editor a jar. Without a slash, or with one just at the start, the whole text is taken.
  std::string name = slash == std::string::npos || slash == 0 ? EDITOR_TARGET : EDITOR_TARGET.substr(slash + 1);
  name = toLower(name);
  auto at = [&name](const char* extension) {
    std::string::size_type p = name.find(extension);
    // A missing extension must rank below every position. npos is the largest unsigned value and
    // would rank above them, hence the signed -1.
    return p == std::string::npos ? -1L : static_cast<long>(p);
  };
  long jar = at(".jar");
  // For "editor.jar" the positions are 6 for the jar and -1 for the others, so the result is true;
  // for "notepad.exe" they are -1 and 7, with -1 for ".com", so it is false.
  return jar > at(".exe") || jar > at(".com");
}

int Settings::runDialog(int initialPage) {
  SettingsDlg dialog(initialPage);
  return dialog.doModal();
}

namespace {

// Gives the field behind a row as text that setRowValue takes back. The end row gives an empty
// text, which is what an unknown tag reads as.
std::string rowValue(const TagEntry& row) {
  switch (row.kind) {
    case ValueKind::End:
      return {};
    case ValueKind::String:
      return *row.text;
    case ValueKind::Integer:
    case ValueKind::OnOff:
      // On/off settings share the number field, so they come out as numbers here and not as words.
      return std::to_string(*row.number);
    default:
      // The remaining kinds keep their value in an object that has its own text form.
      return row.object->toString();
  }
}

// The reverse of rowValue. For the end row it does nothing, so setting an unknown tag changes no
// field.
void setRowValue(const TagEntry& row, const std::string& value) {
  switch (row.kind) {
    case ValueKind::End:
      break;
    case ValueKind::String:
      *row.text = value;
      break;
    case ValueKind::Integer:
    // std::stol throws for a text that does not start with a number, the empty one included, and
    // nothing here catches that. The value of a numeric row must therefore be a number, as
    // rowValue makes it.
    case ValueKind::OnOff:
      *row.number = static_cast<std::int32_t>(std::stol(value));
      break;
    default:
      try {
        row.object->fromString(value);
      } catch (const StringableM::InvalidDataE&) {
        // A value's own text form is always taken back.
      }
  }
}

}  // namespace

// One text per row in catalogue order, without tags and without the end row. It is a copy, so
// later changes to the fields do not touch it.
Settings::Values Settings::values() const {
  Values copy;
  for (const TagEntry* row = rows_.data(); row->kind != ValueKind::End; ++row) copy.push_back(rowValue(*row));
  return copy;
}

// Pairs texts and rows by position and stops at whichever ends first: a copy with three texts sets
// the first three rows and leaves the rest as they are.
void Settings::setValues(const Values& copy) {
  Values::const_iterator value = copy.begin();
  for (const TagEntry* row = rows_.data(); row->kind != ValueKind::End && value != copy.end(); ++row, ++value)
    setRowValue(*row, *value);
}

// An unknown tag gives the end row instead of an error, and so value returns an empty text and
// setValue has no effect. A misspelt tag thus goes unnoticed. The reference points into rows_ and
// lasts as long as this object.
const TagEntry& Settings::rowOf(std::string_view tag) const {
  const TagEntry* row = rows_.data();
  while (row->kind != ValueKind::End && row->tag != tag) ++row;
  return *row;
}

std::string Settings::value(std::string_view tag) const { return rowValue(rowOf(tag)); }

// Writes to the field through the row's pointer, without saving: the change reaches a file only
// with the next save.
void Settings::setValue(std::string_view tag, const std::string& value) { setRowValue(rowOf(tag), value); }

// The one object that the running program shares. It is built on the first call, with defaults
// only, so the configuration has to be read into it before its values mean anything. The other
// Settings objects made in this code are short-lived copies of the stored file.
Settings& theSettings() {
  static Settings settings;
  return settings;
}
