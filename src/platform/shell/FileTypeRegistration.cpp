#include "platform/shell/FileTypeRegistration.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <glib/gstdio.h>

#include <filesystem>

#include "platform/shell/DesktopEntry.h"
#include "platform/shell/ExecLine.h"

namespace shell {
namespace {

// Holds the error of a failed GLib call and frees it.
class Failure {
 public:
  ~Failure() {
    if (error_) g_error_free(error_);
  }
  GError** out() { return &error_; }
  bool report(const std::string& step, std::string& text) const {
    text = step + (error_ ? std::string(": ") + error_->message : std::string());
    return false;
  }

 private:
  GError* error_ = nullptr;
};

std::string dataPath(const char* folder, const std::string& name) {
  char* path = g_build_filename(g_get_user_data_dir(), folder, name.c_str(), nullptr);
  std::string result = path;
  g_free(path);
  return result;
}

std::string packageXml(const FileType& type) {
  char* text = g_markup_printf_escaped(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"%s\">\n"
      "    <comment>%s</comment>\n"
      "    <sub-class-of type=\"text/plain\"/>\n"
      "    <glob pattern=\"%s\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n",
      type.mimeType.c_str(), type.description.c_str(), type.glob.c_str());
  std::string xml = text;
  g_free(text);
  return xml;
}

void makeParentFolder(const std::string& path) {
  char* folder = g_path_get_dirname(path.c_str());
  g_mkdir_with_parents(folder, 0700);
  g_free(folder);
}

bool writeFile(const std::string& path, const std::string& bytes, GError** error) {
  makeParentFolder(path);
  return g_file_set_contents(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()), error);
}

bool updateMimeDatabase(GError** error) {
  std::string folder = dataPath("mime", "");
  char* argv[] = {const_cast<char*>("update-mime-database"), folder.data(), nullptr};
  int status = 0;
  return g_spawn_sync(nullptr, argv, nullptr,
                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                      nullptr, nullptr, nullptr, nullptr, &status, error) &&
         g_spawn_check_wait_status(status, error);
}

// The entry exists for the association; the menus show the user's own shortcuts.
bool writeHiddenEntry(const FileType& type, const std::string& path, std::string& error) {
  makeParentFolder(path);
  DesktopEntry entry;
  entry.name = type.programName;
  entry.command = {type.program};
  entry.takesFile = true;
  entry.mimeTypes = type.mimeType + ";";
  entry.hidden = true;
  return writeDesktopEntry(path, entry, error);
}

// The program that an entry starts, found on the search path when its Exec names no folder.
std::string startedProgram(GDesktopAppInfo* info) {
  gchar* exec = g_desktop_app_info_get_string(info, "Exec");
  const std::optional<std::vector<std::string>> words = splitExecLine(exec ? exec : "");
  g_free(exec);
  if (!words || words->empty()) return "";
  gchar* found = g_find_program_in_path(words->front().c_str());
  std::string program = found ? found : "";
  g_free(found);
  return program;
}

// The entry of the id that an install put into a system data folder, when the menus show it and
// it starts this program; empty when there is none. A user's hidden entry of that id would hide
// it from the menus, so the association goes to it instead.
std::string installedEntry(const FileType& type) {
  for (const gchar* const* folder = g_get_system_data_dirs(); *folder; ++folder) {
    const std::string path = std::string(*folder) + "/applications/" + type.desktopId;
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.c_str());
    if (!info) continue;
    std::error_code error;
    const bool ours = !g_desktop_app_info_get_nodisplay(info) &&
                      std::filesystem::equivalent(startedProgram(info), type.program, error);
    g_object_unref(info);
    if (ours) return path;
  }
  return "";
}

bool setAsDefault(const FileType& type, const std::string& entryPath, GError** error) {
  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entryPath.c_str());
  if (!info) {
    g_set_error(error, G_IO_ERROR, G_IO_ERROR_FAILED, "%s is not a valid desktop entry", entryPath.c_str());
    return false;
  }
  bool set = g_app_info_set_as_default_for_type(G_APP_INFO(info), type.mimeType.c_str(), error);
  g_object_unref(info);
  return set;
}

}  // namespace

bool registerFileType(const FileType& type, std::string& error) {
  std::string package = dataPath("mime/packages", type.packageName + ".xml");
  std::string entry = dataPath("applications", type.desktopId);
  g_remove(package.c_str());
  // A shown entry of the same id is the user's own shortcut to the program: it gains the type
  // and stays shown. A hidden one is what an earlier registration wrote.
  const bool keepEntry = isShownEntry(entry);
  if (!keepEntry) g_remove(entry.c_str());
  const std::string installed = keepEntry ? "" : installedEntry(type);
  g_app_info_reset_type_associations(type.mimeType.c_str());

  Failure failure;
  if (!writeFile(package, packageXml(type), failure.out())) return failure.report("Can't write " + package, error);
  if (!updateMimeDatabase(failure.out())) return failure.report("update-mime-database failed", error);
  std::string entryError;
  if (!installed.empty()) {
    entry = installed;
  } else if (!(keepEntry ? addMimeType(entry, type.mimeType, entryError) : writeHiddenEntry(type, entry, entryError))) {
    error = "Can't write " + entry + ": " + entryError;
    return false;
  }
  if (!setAsDefault(type, entry, failure.out()))
    return failure.report("Can't make " + type.desktopId + " the default for " + type.mimeType, error);
  return true;
}

}  // namespace shell
