#include "settings/Settings.h"

#include <cerrno>
#include <random>

#include "app/ProgramIdentity.h"
#include "authoring/ConfigLocationDlg.h"
#include "platform/sys/SystemError.h"
#include "platform/sys/Streams.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "util/AtomicFile.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"
#include "util/TextCase.h"

namespace {

// Whether a file can be made in the folder: a probe is created there and removed.
bool folderTakesFiles(const std::string& folder) {
  if (!sys::makeFolders(folder)) return false;
  std::string probe = Filespec(folder, ".Orvane_probe" + std::to_string(std::random_device()())).path();
  std::FILE* stream = sys::createExclusiveStream(probe, sys::StreamMode::Write);
  if (!stream) return sys::lastError() == EEXIST;
  std::fclose(stream);
  sys::removeFile(probe);
  return true;
}

// The text up to its first character that is not printable.
std::string printablePrefix(const std::string& text) {
  std::string::size_type end = 0;
  while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x20 && text[end] != 0x7f) ++end;
  return text.substr(0, end);
}

void reportNotSaved(const Orvanefile::FileNotOpenE& e) {
  ui::messageBox(e.message() + "\nCan't save configuration data in " + e.fileName());
}

}  // namespace

Settings::Settings()
    : configurationFile_(
          Filespec(ProgramIdentity::configurationFolder(), ProgramIdentity::defaultConfigurationFileName).path()),
      rows_(catalogueRows()),
      table_(rows_.data()) {
  resetAll();
}

// The rows in the order of the lines of a written file.
std::vector<TagEntry> Settings::catalogueRows() {
  return {
      TagEntry::onOff("EDITOR=NOTEPAD", &EDITOR_NOTEPAD, 0, 143, 148, 1013),
      TagEntry::onOff("EDITOR_OPEN_ALL", &EDITOR_OPEN_ALL, 1, 143, 148, 1153),
      TagEntry::stringable("PANEL_LAYOUT", &PANEL_LAYOUT, "VERTICAL", 0, 0, 0),
      TagEntry::string("EDITOR_TARGET", &EDITOR_TARGET, nullptr, 143, 148, 1042),
      TagEntry::onOff("DISPLAY=NOTEPAD", &DISPLAY_NOTEPAD, 1, 144, 148, 1017),
      TagEntry::onOff("CP_FROM_ENV_NEVER", &CP_FROM_ENV_NEVER, 1, 184, 148, 1138),
      TagEntry::onOff("CP_FROM_ENV_ALWAYS", &CP_FROM_ENV_ALWAYS, 0, 184, 148, 1139),
      TagEntry::string("CLASSPATH", &CLASSPATH, nullptr, 184, 148, 1029),
      TagEntry::string("SOURCEPATH", &SOURCEPATH, nullptr, 184, 148, 1039),
      TagEntry::string("BOOTPATH", &BOOTPATH, nullptr, 184, 148, 1043),
      TagEntry::string("EXTDIRS", &EXTDIRS, nullptr, 184, 148, 1045),
      TagEntry::onOff("JAVAC_DEBUG", &JAVAC_DEBUG, 1, 145, 148, 1026),
      TagEntry::onOff("JAVAC_FASTCODE", &JAVAC_FASTCODE, 0, 145, 148, 1024),
      TagEntry::onOff("JAVAC_VERBOSE", &JAVAC_VERBOSE, 0, 145, 148, 1027),
      TagEntry::onOff("JAVAC_SOUND_ONSUCCESS", &JAVAC_SOUND_ONSUCCESS, 1, 145, 148, 1021),
      TagEntry::onOff("JAVAC_SOUND_ONERROR", &JAVAC_SOUND_ONERROR, 1, 145, 148, 1022),
      TagEntry::string("JAVAC_TARGET_SPEC", &JAVAC_TARGET_SPEC, nullptr, 145, 148, 1028),
      TagEntry::string("JAVAC_SOURCEOPTION", &JAVAC_SOURCEOPTION, nullptr, 145, 148, 1179),
      TagEntry::string("JAVAC_MY_JDKVERSION", &JAVAC_MY_JDKVERSION, "Pre-1.4", 145, 148, 1269),
      TagEntry::stringable("RECENT_PROJECTS", &RECENT_PROJECTS, nullptr, 0, 0, 0),
      TagEntry::onOff("JAVAC_DEPRECATION", &JAVAC_DEPRECATION, 0, 145, 148, 1044),
      TagEntry::onOff("JAVAC_NOWARN", &JAVAC_NOWARN, 0, 145, 148, 1270),
      TagEntry::onOff("JAVAC_XSWITCHCHECK", &JAVAC_XSWITCHCHECK, 1, 145, 148, 1271),
      TagEntry::onOff("JAVAC_WARN_CONVERSION", &JAVAC_WARN_CONVERSION, 1, 145, 148, 1264),
      TagEntry::onOff("JAVAC_WARN_PATH", &JAVAC_WARN_PATH, 1, 145, 148, 1265),
      TagEntry::onOff("JAVAC_WARN_SERIALIZE", &JAVAC_WARN_SERIALIZE, 1, 145, 148, 1266),
      TagEntry::onOff("JAVAC_WARN_FINALLY", &JAVAC_WARN_FINALLY, 1, 145, 148, 1267),
      TagEntry::onOff("JAVAC_WARN_SWITCH", &JAVAC_WARN_SWITCH, 1, 145, 148, 1268),
      TagEntry::string("JAVAC_DESTINATION", &JAVAC_DESTINATION, nullptr, 145, 148, 1040),
      TagEntry::string("JAVAC_JOPTION", &JAVAC_JOPTION, nullptr, 145, 148, 1117),
      TagEntry::string("JAVA_PATH", &JAVA_PATH, nullptr, 144, 148, 1041),
      TagEntry::onOff("JAVA_VERBOSE", &JAVA_VERBOSE, 0, 146, 148, 1032),
      TagEntry::onOff("JAVA_XFUTURE", &JAVA_XFUTURE, 1, 146, 148, 1123),
      TagEntry::onOff("JAVA_XPROF", &JAVA_XPROF, 0, 146, 148, 1124),
      TagEntry::onOff("JAVA_JNI_VALIDATE", &JAVA_JNI_VALIDATE, 0, 146, 148, 1125),
      TagEntry::string("JAVA_ASSERTENABLE", &JAVA_ASSERTENABLE, nullptr, 146, 148, 1180),
      TagEntry::string("JAVA_ASSERTDISABLE", &JAVA_ASSERTDISABLE, nullptr, 146, 148, 1181),
      TagEntry::onOff("JAVA_SYSTEMASSERTENABLE", &JAVA_SYSTEMASSERTENABLE, 0, 146, 148, 1182),
      TagEntry::onOff("JAVA_SYSTEMASSERTDISABLE", &JAVA_SYSTEMASSERTDISABLE, 0, 146, 148, 1183),
      TagEntry::string("JAVA_GARBAGECOLLECTOR", &JAVA_GARBAGECOLLECTOR, nullptr, 146, 148, 1184),
      TagEntry::onOff("JDB_LAUNCH", &JDB_LAUNCH, 1, 173, 148, 1125),
      TagEntry::string("JAVA_XRUNHPROF", &JAVA_XRUNHPROF, nullptr, 146, 148, 1126),
      TagEntry::string("JAVA_PROPERTY", &JAVA_PROPERTY, nullptr, 146, 148, 1031),
      TagEntry::string("JAVA_XMS", &JAVA_XMS, nullptr, 146, 148, 1129),
      TagEntry::string("JAVA_XMX", &JAVA_XMX, nullptr, 146, 148, 1130),
      TagEntry::string("JAVA_XSS", &JAVA_XSS, nullptr, 146, 148, 1131),
      TagEntry::string("APPLETV_J_OPTION", &APPLETV_J_OPTION, nullptr, 147, 148, 1033),
      TagEntry::string("APPLETV_ENCODING", &APPLETV_ENCODING, nullptr, 147, 148, 1034),
      TagEntry::string("LAST_JAR_ARCHIVE", &LAST_JAR_ARCHIVE, nullptr, 0, 0, 0),
      TagEntry::string("LAST_JAR_BASEFOLDER", &LAST_JAR_BASEFOLDER, nullptr, 0, 0, 0),
      TagEntry::onOff("JAR_OPEN_AS_ZIP", &JAR_OPEN_AS_ZIP, 0, 0, 0, 0),
      TagEntry::string("LAST_PROJECT_FILE", &LAST_PROJECT_FILE, nullptr, 0, 0, 0),
      TagEntry::integer("FILEVIEW_TAB", &FILEVIEW_TAB, 0, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_SOURCE", &FILEVIEW_SOURCE, nullptr, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_CLASS", &FILEVIEW_CLASS, nullptr, 0, 0, 0),
      TagEntry::stringable("FILEVIEW_HTML", &FILEVIEW_HTML, nullptr, 0, 0, 0),
      TagEntry::stringable("FUNCTIONKEYS", &FUNCTIONKEYS, FunctionKeys::defaultText, 173, 148, 1158),
      TagEntry::string("HELPFILE", &HELPFILE, nullptr, 0, 0, 0),
      TagEntry::stringable("WINDOW_POSITION", &WINDOW_POSITION, nullptr, 0, 0, 0),
      TagEntry::stringable("PERSONAL_TEMPLATES", &PERSONAL_TEMPLATES, nullptr, 0, 0, 0),
      TagEntry::string("ORVANE_VERSION", &ORVANE_VERSION, nullptr, 0, 0, 0),
      TagEntry::string("JDOC_OVERVIEW", &JDOC_OVERVIEW, nullptr, 151, 150, 1057),
      TagEntry::string("JDOC_LOCALE", &JDOC_LOCALE, nullptr, 152, 150, 1060),
      TagEntry::string("JDOC_ENCODING", &JDOC_ENCODING, nullptr, 152, 150, 1062),
      TagEntry::string("JDOC_JOPTION", &JDOC_JOPTION, nullptr, 152, 150, 1063),
      TagEntry::onOff("JDOC_PUBLIC", &JDOC_PUBLIC, 0, 152, 150, 1052),
      TagEntry::onOff("JDOC_PROTECTED", &JDOC_PROTECTED, 0, 152, 150, 1049),
      TagEntry::onOff("JDOC_PRIVATE", &JDOC_PRIVATE, 0, 152, 150, 1050),
      TagEntry::onOff("JDOC_PACKAGE", &JDOC_PACKAGE, 0, 152, 150, 1102),
      TagEntry::onOff("JDOC_VERBOSE", &JDOC_VERBOSE, 0, 152, 150, 1054),
      TagEntry::onOff("JDOC_QUIET", &JDOC_QUIET, 0, 152, 150, 1247),
      TagEntry::string("JDOC_PACKAGELIST", &JDOC_PACKAGELIST, nullptr, 155, 150, 1101),
      TagEntry::string("JDOC_DOCLETPATH", &JDOC_DOCLETPATH, nullptr, 151, 150, 1059),
      TagEntry::string("JDOC_DOCLETFILE", &JDOC_DOCLETFILE, nullptr, 151, 150, 1064),
      TagEntry::string("JDOC_DOCLETOPTIONS", &JDOC_DOCLETOPTIONS, nullptr, 152, 150, 1066),
      TagEntry::string("JDOC_DESTINATION", &JDOC_DESTINATION, nullptr, 153, 150, 1046),
      TagEntry::string("JDOC_HELPFILE", &JDOC_HELPFILE, nullptr, 153, 150, 1048),
      TagEntry::string("JDOC_STYLESHEET", &JDOC_STYLESHEET, nullptr, 153, 150, 1056),
      TagEntry::string("JDOC_SUBPACKAGES", &JDOC_SUBPACKAGES, nullptr, 153, 150, 1253),
      TagEntry::string("JDOC_EXCLUDE", &JDOC_EXCLUDE, nullptr, 153, 150, 1254),
      TagEntry::string("JDOC_EXCLUDESUBDIR", &JDOC_EXCLUDESUBDIR, nullptr, 153, 150, 1255),
      TagEntry::stringable("JDOC_TAG", &JDOC_TAG, nullptr, 153, 150, 1256),
      TagEntry::stringable("JDOC_TAGLET", &JDOC_TAGLET, nullptr, 153, 150, 1258),
      TagEntry::string("JDOC_TAGLETPATH", &JDOC_TAGLETPATH, nullptr, 153, 150, 1257),
      TagEntry::string("JDOC_WINDOWTITLE", &JDOC_WINDOWTITLE, nullptr, 154, 150, 1068),
      TagEntry::string("JDOC_DOCTITLE", &JDOC_DOCTITLE, nullptr, 154, 150, 1069),
      TagEntry::string("JDOC_HEADER", &JDOC_HEADER, nullptr, 154, 150, 1070),
      TagEntry::string("JDOC_FOOTER", &JDOC_FOOTER, nullptr, 154, 150, 1071),
      TagEntry::string("JDOC_BOTTOM", &JDOC_BOTTOM, nullptr, 154, 150, 1072),
      TagEntry::string("JDOC_LINK", &JDOC_LINK, nullptr, 154, 150, 1087),
      TagEntry::string("JDOC_LINKOFFLINE", &JDOC_LINKOFFLINE, nullptr, 154, 150, 1088),
      TagEntry::string("JDOC_GROUP", &JDOC_GROUP, nullptr, 154, 150, 1089),
      TagEntry::string("JDOC_DOCENCODING", &JDOC_DOCENCODING, nullptr, 154, 150, 1090),
      TagEntry::string("JDOC_CHARSET", &JDOC_CHARSET, nullptr, 154, 150, 1102),
      TagEntry::string("JDOC_NOQUALIFIER", &JDOC_NOQUALIFIER, nullptr, 154, 150, 1252),
      TagEntry::onOff("JDOC_USE", &JDOC_USE, 0, 154, 150, 1091),
      TagEntry::onOff("JDOC_VERSION", &JDOC_VERSION, 0, 154, 150, 1092),
      TagEntry::onOff("JDOC_AUTHOR", &JDOC_AUTHOR, 0, 154, 150, 1093),
      TagEntry::onOff("JDOC_SPLITINDEX", &JDOC_SPLITINDEX, 0, 154, 150, 1094),
      TagEntry::onOff("JDOC_BREAKITERATOR", &JDOC_BREAKITERATOR, 0, 154, 150, 1249),
      TagEntry::onOff("JDOC_DOCFILESSUBDIRS", &JDOC_DOCFILESSUBDIRS, 0, 154, 150, 1250),
      TagEntry::onOff("JDOC_LINKSOURCE", &JDOC_LINKSOURCE, 0, 154, 150, 1248),
      TagEntry::onOff("JDOC_NOCOMMENT", &JDOC_NOCOMMENT, 0, 154, 150, 1251),
      TagEntry::onOff("JDOC_NODEPRECATED", &JDOC_NODEPRECATED, 0, 154, 150, 1095),
      TagEntry::onOff("JDOC_NODEPRECATEDLIST", &JDOC_NODEPRECATEDLIST, 0, 154, 150, 1100),
      TagEntry::onOff("JDOC_NOTREE", &JDOC_NOTREE, 0, 154, 150, 1096),
      TagEntry::onOff("JDOC_NOSINCE", &JDOC_NOSINCE, 0, 154, 150, 1185),
      TagEntry::onOff("JDOC_NOINDEX", &JDOC_NOINDEX, 0, 154, 150, 1097),
      TagEntry::onOff("JDOC_NOHELP", &JDOC_NOHELP, 0, 154, 150, 1098),
      TagEntry::onOff("JDOC_NONAVBAR", &JDOC_NONAVBAR, 0, 154, 150, 1099),
      TagEntry::onOff("JDOC_SERIALWARN", &JDOC_SERIALWARN, 0, 154, 150, 1101),
      TagEntry::end(),
  };
}

void Settings::resetAll() {
  table_.resetGroup(settingsGroup);
  JAR_OPEN_AS_ZIP = 1;
  PANEL_LAYOUT.set(PanelLayout::Vertical);
  WINDOW_POSITION.reset();
  LAST_JAR_ARCHIVE.clear();
  LAST_JAR_BASEFOLDER.clear();
  LAST_PROJECT_FILE.clear();
  FILEVIEW_TAB = 0;
  RECENT_PROJECTS.fromString("");
  HELPFILE = ProgramIdentity::programFolder() + "usersguide.htm";
  PERSONAL_TEMPLATES.fromString("");
  table_.resetGroup(javadocGroup);
}

ReadStatus Settings::readConfiguration() {
  try {
    Orvanefile file(Filespec(configurationFile_), Orvanefile::Read);
    return table_.read(file);
  } catch (const Orvanefile::FileNotOpenE&) {
  }
  try {
    Orvanefile fallback(Filespec(ProgramIdentity::programFolder(), ProgramIdentity::defaultConfigurationFileName),
                        Orvanefile::Read);
    return table_.read(fallback);
  } catch (const Orvanefile::FileNotOpenE&) {
    return ReadStatus(ReadStatus::NotOpened);
  }
}

ReadStatus Settings::load(Orvanefile& file) {
  ReadStatus status;
  try {
    status = table_.read(file);
  } catch (const Orvanefile::FileNotOpenE&) {
    status = ReadStatus(ReadStatus::NotOpened);
  }
  if (JAVAC_DEBUG && JAVAC_FASTCODE)
    ui::messageBox(
        "Javac settings:\n\nAs of JDK 1.2, you can combine -g and -O, but you may get surprising results,\n"
        "such as missing variables or relocated or missing code.");
  return status;
}

void Settings::writeActiveFile() {
  sys::makeFolders(Filespec(configurationFile_).folderNoSep());
  AtomicFile file(configurationFile_);
  table_.write(file);
  file.commit();
}

void Settings::writeConfiguration() {
  ORVANE_VERSION = ProgramIdentity::versionText;
  std::string definition;
  try {
    writeActiveFile();
    return;
  } catch (const Orvanefile::FileNotOpenE& e) {
    // A folder that takes files failed in the writing (a full disk): the old file stays.
    if (folderTakesFiles(Filespec(configurationFile_).folderNoSep())) return reportNotSaved(e);
    ConfigLocationDlg dialog(printablePrefix(e.message()), e.fileName());
    if (dialog.doModal() != ui::IdOk) throw;
    definition = dialog.definition();
  }
  configurationFile_ =
      Filespec(ProgramIdentity::configurationFolder(), ProgramIdentity::defaultConfigurationFileName).path();
  try {
    writeActiveFile();
  } catch (const Orvanefile::FileNotOpenE& e) {
    return reportNotSaved(e);
  }
  ui::messageBox("The following environment variable definition has been created:\n\n" + definition +
                 "\n\nThis definition remains effective until you terminate Orvane." +
                 wording::permanentDefinitionReminder);
}

void Settings::writeConfiguration(Orvanefile& file) {
  ORVANE_VERSION = ProgramIdentity::versionText;
  file.open(Orvanefile::Write);
  table_.write(file);
}

void Settings::saveConfiguration() {
  Settings stored;
  if (stored.readConfiguration().clean()) HELPFILE = stored.HELPFILE;
  writeConfiguration();
}

void Settings::saveConfiguration(Orvanefile& file) {
  Settings stored;
  if (stored.readConfiguration().clean()) HELPFILE = stored.HELPFILE;
  writeConfiguration(file);
}

void Settings::save() { saveConfiguration(); }

void Settings::saveIfMoved() {
  if (WINDOW_POSITION.hasMoved()) save();
}

std::string Settings::effectiveClasspath() const {
  if (CP_FROM_ENV_ALWAYS) return "";
  if (CP_FROM_ENV_NEVER && CLASSPATH.empty()) return ".";
  return CLASSPATH;
}

std::string Settings::assertionOptions(const std::string& list, const std::string& prefix) {
  auto separator = [](char c) { return c == ' ' || c == ',' || c == ';'; };
  std::string::size_type first = 0, last = list.size();
  while (first < last && list[first] == ' ') ++first;
  while (last > first && list[last - 1] == ' ') --last;
  std::string text = list.substr(first, last - first);
  // A run of separators keeps its last one.
  for (std::string::size_type i = 0; i + 1 < text.size();) {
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
    pos = end < text.size() ? end + 1 : end;
    std::string::size_type cls = toLower(item).find(".class");
    if (cls != std::string::npos) item.erase(cls);
    // An empty item would make a bare prefix, which means every package.
    if (!item.empty()) result += prefix + item + " ";
  }
  return result;
}

bool Settings::editorIsJar() const {
  std::string::size_type slash = EDITOR_TARGET.rfind('/');
  std::string name = slash == std::string::npos || slash == 0 ? EDITOR_TARGET : EDITOR_TARGET.substr(slash + 1);
  name = toLower(name);
  auto at = [&name](const char* extension) {
    std::string::size_type p = name.find(extension);
    return p == std::string::npos ? -1L : static_cast<long>(p);
  };
  long jar = at(".jar");
  return jar > at(".exe") || jar > at(".com");
}

int Settings::runDialog(int) { return 2; }

Settings& theSettings() {
  static Settings settings;
  return settings;
}
