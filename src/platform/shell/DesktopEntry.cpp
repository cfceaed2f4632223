/*
 * Writes, reads and amends desktop entry files through GLib's key-file parser. Writing checks the
 * texts first, builds a key file in memory and saves it; amending loads the existing file, changes
 * one key and saves it the same way. An Exec value passes through two layers of escaping: ExecLine
 * quotes the words, then setString() adds the key-file escapes. Reading undoes them in the
 * opposite order.
 */
#include "platform/shell/DesktopEntry.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <memory>

#include "platform/shell/ExecLine.h"
#include "platform/sys/FileReplacement.h"

namespace shell {
namespace {

constexpr int executableMode = 0755;
const char* const group = G_KEY_FILE_DESKTOP_GROUP;

// Lets unique_ptr free the key file on every return path.
struct KeyFileFree {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

// The entry's file as GLib reads it, comments and translations kept; none when it is no key file.
KeyFile loadKeyFile(const std::string& path) {
  KeyFile file(g_key_file_new());
  if (!g_key_file_load_from_file(file.get(), path.c_str(),
                                 GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), nullptr))
    return nullptr;
  return file;
}

// A missing key and an empty value both give "", so callers that must tell them apart ask for the
// key first.
std::string stringOf(GKeyFile* file, const char* key) {
  char* value = g_key_file_get_string(file, group, key, nullptr);
  std::string result = value ? value : "";
  g_free(value);
  return result;
}

// A desktop entry holds UTF-8 text; the key-file writer escapes tabs and line ends, but the
// Exec rules give a line end no meaning and the other control characters no escape at all.
bool writable(const std::string& text, std::string& error) {
  // The length is passed so that the whole text is checked; a zero byte inside it then counts as
  // invalid.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    error = "The text \"" + text + "\" is not valid UTF-8.";
    return false;
  }
  // The bytes are read as unsigned, because with a signed char the UTF-8 bytes from 0x80 up would
  // be negative and pass for control characters.
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t') || c == 0x7f) {
      error = "The text \"" + text + "\" holds a control character, which a desktop entry cannot hold.";
      return false;
    }
  return true;
}

bool allWritable(const DesktopEntry& entry, std::string& error) {
  for (const std::string* text :
       {&entry.name, &entry.comment, &entry.workingFolder, &entry.icon, &entry.categories, &entry.mimeTypes})
    if (!writable(*text, error)) return false;
  for (const std::string& word : entry.command)
    if (!writable(word, error)) return false;
  return true;
}

// The key file's escapes: GLib's writer leaves a tab raw, which makes the entry invalid.
void setString(GKeyFile* file, const char* key, const std::string& value) {
  // Backslashes are doubled, so the Exec text "\$x" is stored as "\\$x" and reads back unchanged.
  // Semicolons stay as they are, which keeps the values of Categories and MimeType lists.
  std::string escaped;
  for (char c : value) {
    if (c == '\\')
      escaped += "\\\\";
    else if (c == '\t')
      escaped += "\\t";
    else
      escaped += c;
  }
  // The parser skips blanks after the "=", so a leading space would be lost. Escaping the first is
  // enough, since the skipping stops there.
  if (!escaped.empty() && escaped.front() == ' ') escaped.replace(0, 1, "\\s");
  // Stores the text raw; g_key_file_set_string would escape the backslashes a second time.
  g_key_file_set_value(file, group, key, escaped.c_str());
}

void setIfGiven(GKeyFile* file, const char* key, const std::string& value) {
  if (!value.empty()) setString(file, key, value);
}

// The key file's text replaces the file in one step; the result is executable.
bool save(GKeyFile* file, const std::string& path, std::string& error) {
  gsize length = 0;
  char* data = g_key_file_to_data(file, &length, nullptr);
  std::string bytes(data, length);
  g_free(data);
  if (!sys::replaceFileContents(path, bytes, error)) return false;
  // The mode is set after the replacement, so that it applies to the new file.
  if (g_chmod(path.c_str(), executableMode) != 0) {
    error = g_strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool writeDesktopEntry(const std::string& path, const DesktopEntry& entry, std::string& error) {
  // Checked before anything is built, so a refused text leaves an existing file untouched.
  if (!allWritable(entry, error)) return false;
  KeyFile file(g_key_file_new());
  GKeyFile* f = file.get();
  g_key_file_set_string(f, group, G_KEY_FILE_DESKTOP_KEY_TYPE, G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
  setString(f, G_KEY_FILE_DESKTOP_KEY_NAME, entry.name);
  // A comment that repeats the name tells nothing more.
  if (entry.comment != entry.name) setIfGiven(f, G_KEY_FILE_DESKTOP_KEY_COMMENT, entry.comment);
  std::string exec = joinExecWords(entry.command);
  // Added after the quoting, which would have turned it into "%%f", a literal text instead of a
  // field code.
  if (entry.takesFile) exec += " %f";
  setString(f, G_KEY_FILE_DESKTOP_KEY_EXEC, exec);
  setIfGiven(f, G_KEY_FILE_DESKTOP_KEY_PATH, entry.workingFolder);
  setIfGiven(f, G_KEY_FILE_DESKTOP_KEY_ICON, entry.icon);
  g_key_file_set_boolean(f, group, G_KEY_FILE_DESKTOP_KEY_TERMINAL, FALSE);
  setIfGiven(f, G_KEY_FILE_DESKTOP_KEY_CATEGORIES, entry.categories);
  setIfGiven(f, G_KEY_FILE_DESKTOP_KEY_MIME_TYPE, entry.mimeTypes);
  if (entry.hidden) g_key_file_set_boolean(f, group, G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY, TRUE);
  return save(f, path, error);
}

std::optional<std::vector<std::string>> readCommand(const std::string& path) {
  KeyFile file = loadKeyFile(path);
  // The key is asked for explicitly because stringOf() would turn a missing Exec into an empty
  // command.
  if (!file || !g_key_file_has_key(file.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr)) return std::nullopt;
  std::optional<std::vector<std::string>> words = splitExecLine(stringOf(file.get(), G_KEY_FILE_DESKTOP_KEY_EXEC));
  if (!words) return std::nullopt;
  std::vector<std::string> command;
  // Expanded with empty fields, so "prog %c %f 5%%" gives prog and "5%". One word can give no
  // argument at all, hence the inner loop.
  for (const std::string& word : *words)
    for (std::string& argument : expandWord(word, {})) command.push_back(std::move(argument));
  return command;
}

// A missing NoDisplay key reads as FALSE, so such an entry counts as shown. The group is checked
// because another kind of key file would pass otherwise.
bool isShownEntry(const std::string& path) {
  KeyFile file = loadKeyFile(path);
  return file && g_key_file_has_group(file.get(), group) &&
         !g_key_file_get_boolean(file.get(), group, G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY, nullptr);
}

bool addMimeType(const std::string& path, const std::string& mimeType, std::string& error) {
  KeyFile file = loadKeyFile(path);
  if (!file) {
    error = path + " is not a desktop entry";
    return false;
  }
  gsize count = 0;
  char** types = g_key_file_get_string_list(file.get(), group, G_KEY_FILE_DESKTOP_KEY_MIME_TYPE, &count, nullptr);
  // `types` is null when the entry has no MimeType key; the type is then simply added.
  bool listed = types && g_strv_contains(types, mimeType.c_str());
  g_strfreev(types);
  // A type that is already listed is a success and leaves the file unwritten.
  if (listed) return true;
  std::string list = stringOf(file.get(), G_KEY_FILE_DESKTOP_KEY_MIME_TYPE);
  // The last item may lack its separator: "a/b" plus "c/d" becomes "a/b;c/d;".
  if (!list.empty() && list.back() != ';') list += ';';
  setString(file.get(), G_KEY_FILE_DESKTOP_KEY_MIME_TYPE, list + mimeType + ";");
  return save(file.get(), path, error);
}

void markTrusted(const std::string& path) {
  GFile* file = g_file_new_for_path(path.c_str());
  // The result is dropped, so callers do not learn whether the mark was stored.
  g_file_set_attribute_string(file, "metadata::trusted", "true", G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
  g_object_unref(file);
}

}  // namespace shell
