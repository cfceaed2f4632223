/*
 * Finds an application's desktop entry through GIO and either launches it or builds its argument
 * vector. An extension leads to a MIME type, and that to the default application, held as a
 * counted GAppInfo reference; a null reference stands for no application. launch() hands a target
 * URI to GIO, while commandWith() and commandWithWords() go through execWith(), which splits the
 * Exec line and fills its field codes here.
 */
#include "platform/shell/DesktopApplication.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <functional>

namespace shell {
namespace {

// Takes a GLib string and frees it.
std::string adopt(char* text) {
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

// Tests existence alone, so a folder passes too.
bool isFile(const std::string& path) { return !path.empty() && g_file_test(path.c_str(), G_FILE_TEST_EXISTS); }

std::string fileUri(const std::string& path) {
  GFile* file = g_file_new_for_path(path.c_str());
  std::string uri = adopt(g_file_get_uri(file));
  g_object_unref(file);
  return uri;
}

// A file with an anchor is a path that does not exist as written but does before its last "#".
std::string targetUri(const std::string& target) {
  // The whole path is tried first, so an existing file named "a#b" is not cut at its "#".
  if (isFile(target)) return fileUri(target);
  std::string::size_type hash = target.rfind('#');
  // A slash after the "#" means that it belongs to a folder's name. For "/d/a.html#top" with
  // "/d/a.html" present, the URI of the file gets "#top" put back unescaped; converting the whole
  // text would have turned the "#" into "%23".
  if (hash != std::string::npos && target.find('/', hash) == std::string::npos && isFile(target.substr(0, hash)))
    return fileUri(target.substr(0, hash)) + target.substr(hash);
  // A one-letter scheme would be a drive letter, which this platform has not.
  const char* scheme = g_uri_peek_scheme(target.c_str());
  bool isLink = scheme && std::string(scheme).size() > 1;
  // What is neither an existing file nor a link is still taken as a path, so a missing file gets a
  // file URI and the failure is left to the launch.
  return isLink ? target : fileUri(target);
}

}  // namespace

std::string mimeTypeOfExtension(const std::string& extension) {
  if (extension.empty()) return {};
  // A guess from the name alone is "uncertain" for types that content can also reveal (HTML),
  // yet the name is all there is to go by.
  std::string type = adopt(g_content_type_guess(("x" + extension).c_str(), nullptr, 0, nullptr));
  if (type.empty() || g_content_type_is_unknown(type.c_str())) return {};
  return adopt(g_content_type_get_mime_type(type.c_str()));
}

DesktopApplication DesktopApplication::forExtension(const std::string& extension) {
  std::string type = mimeTypeOfExtension(extension);
  return type.empty() ? DesktopApplication() : forType(type);
}

DesktopApplication DesktopApplication::forType(const std::string& mimeType) {
  GAppInfo* info = g_app_info_get_default_for_type(mimeType.c_str(), FALSE);
  // The other methods cast info_ to GDesktopAppInfo, so an application of another kind is released
  // and counts as none.
  if (info && !G_IS_DESKTOP_APP_INFO(info)) {
    g_object_unref(info);
    info = nullptr;
  }
  // GLib returned a new reference, which the object takes over without adding one.
  return DesktopApplication(info);
}

// Copies share one GLib object; each holds its own reference.
DesktopApplication::DesktopApplication(const DesktopApplication& other)
    : info_(other.info_ ? G_APP_INFO(g_object_ref(other.info_)) : nullptr) {}

DesktopApplication& DesktopApplication::operator=(const DesktopApplication& other) {
  if (this != &other) {
    DesktopApplication copy(other);
    // The old reference moves into `copy` and is released with it.
    std::swap(info_, copy.info_);
  }
  return *this;
}

DesktopApplication::~DesktopApplication() {
  if (info_) g_object_unref(info_);
}

std::string DesktopApplication::id() const {
  const char* id = info_ ? g_app_info_get_id(info_) : nullptr;
  return id ? id : "";
}

std::string DesktopApplication::exec() const {
  const char* exec = info_ ? g_app_info_get_commandline(info_) : nullptr;
  return exec ? exec : "";
}

bool DesktopApplication::terminal() const {
  return info_ && g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(info_), "Terminal");
}

EntryFields DesktopApplication::fields() const {
  EntryFields fields;
  if (!info_) return fields;
  GDesktopAppInfo* entry = G_DESKTOP_APP_INFO(info_);
  // GLib keeps ownership of the name and the file name, so these are copied and not freed; the
  // icon string is newly allocated and goes through adopt().
  fields.name = g_app_info_get_name(info_) ? g_app_info_get_name(info_) : "";
  fields.icon = adopt(g_desktop_app_info_get_string(entry, "Icon"));
  fields.location = g_desktop_app_info_get_filename(entry) ? g_desktop_app_info_get_filename(entry) : "";
  return fields;
}

bool DesktopApplication::launch(const std::string& target, proc::StartError& failure) const {
  if (!info_) {
    // Without a GError the failure reads "unknown failure" with number 0.
    failure = proc::StartError::fromSpawn("g_app_info_launch_uris", nullptr, "");
    return false;
  }
  std::string uri = target.empty() ? std::string() : targetUri(target);
  // A one-element list on the stack that borrows the text of `uri`, so `uri` must outlive the call
  // and the list must not be freed.
  GList item = {uri.data(), nullptr, nullptr};
  GError* error = nullptr;
  bool started = g_app_info_launch_uris(info_, uri.empty() ? nullptr : &item, nullptr, &error);
  if (!started) failure = proc::StartError::fromSpawn("g_app_info_launch_uris", error, "");
  if (error) g_error_free(error);
  return started;
}

std::vector<std::string> DesktopApplication::execWith(
    const std::function<std::vector<std::string>(const std::string&)>& inPlace) const {
  // No application and an Exec line that can't be split both end as an empty vector, which the
  // callers pass on as "no command".
  std::vector<std::string> words = splitExecLine(exec()).value_or(std::vector<std::string>{});
  std::vector<std::string> argv;
  if (words.empty()) return argv;
  EntryFields entry = fields();
  argv.push_back(words.front());
  bool placed = false;
  // Sets `placed` even when inPlace gives no arguments, so an empty file is not offered a second
  // time after the words.
  auto place = [&](const std::string& placeholder) {
    for (std::string& argument : inPlace(placeholder)) argv.push_back(std::move(argument));
    placed = true;
  };
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (isFilePlaceholder(words[i])) {
      // Further file placeholders are dropped: "prog %f -x %u" with the file /a gives prog, /a,
      // -x.
      if (!placed) place(words[i]);
      continue;
    }
    for (std::string& argument : expandWord(words[i], entry)) argv.push_back(std::move(argument));
  }
  if (!placed) place("%f");
  return argv;
}

std::vector<std::string> DesktopApplication::commandWith(const std::string& file,
                                                         const std::vector<std::string>& extra) const {
  std::vector<std::string> argv = execWith([&file](const std::string& placeholder) {
    if (file.empty()) return std::vector<std::string>{};
    return std::vector<std::string>{placeholderTakesUris(placeholder) ? fileUri(file) : file};
  });
  // Appending to an empty vector would make the first extra argument the program to start.
  if (!argv.empty()) argv.insert(argv.end(), extra.begin(), extra.end());
  return argv;
}

std::vector<std::string> DesktopApplication::commandWithWords(const std::vector<std::string>& words) const {
  std::vector<std::string> argv = execWith([&words](const std::string&) { return words; });
  // The terminal goes in front, so {"vim", "a"} becomes {"x-terminal-emulator", "-e", "vim", "a"}.
  if (!argv.empty() && terminal()) argv.insert(argv.begin(), {"x-terminal-emulator", "-e"});
  return argv;
}

}  // namespace shell
