/*
 * Turns a GLib spawn failure into an errno-style number with a description. fromSpawn picks the
 * source of the number: a fixed table for most spawn codes, or a fresh look at the folder when the
 * change into it failed.
 */
#include "platform/process/StartError.h"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace proc {
namespace {

// Repeats the checks that entering a folder makes, in order: it exists, is a folder, and may be
// searched. A plain file gives ENOTDIR.
int folderError(const std::string& folder) {
  struct stat status;
  if (stat(folder.c_str(), &status) != 0) return errno;
  if (!S_ISDIR(status.st_mode)) return ENOTDIR;
  if (access(folder.c_str(), X_OK) != 0) return errno;
  return ENOENT;  // gone again by now
}

int spawnErrorNumber(int code) {
  switch (code) {
    case G_SPAWN_ERROR_FORK:
      return EAGAIN;
    case G_SPAWN_ERROR_NOMEM:
      return ENOMEM;
    case G_SPAWN_ERROR_ACCES:
      return EACCES;
    case G_SPAWN_ERROR_PERM:
      return EPERM;
    case G_SPAWN_ERROR_TOO_BIG:
      return E2BIG;
    case G_SPAWN_ERROR_NOEXEC:
      return ENOEXEC;
    case G_SPAWN_ERROR_NAMETOOLONG:
      return ENAMETOOLONG;
    case G_SPAWN_ERROR_NOENT:
      return ENOENT;
    case G_SPAWN_ERROR_NOTDIR:
      return ENOTDIR;
    case G_SPAWN_ERROR_LOOP:
      return ELOOP;
    case G_SPAWN_ERROR_TXTBUSY:
      return ETXTBSY;
    case G_SPAWN_ERROR_NFILE:
      return ENFILE;
    case G_SPAWN_ERROR_MFILE:
      return EMFILE;
    case G_SPAWN_ERROR_INVAL:
      return EINVAL;
    case G_SPAWN_ERROR_ISDIR:
      return EISDIR;
    case G_SPAWN_ERROR_LIBBAD:
      return ELIBBAD;
    // Codes without an errno counterpart, such as G_SPAWN_ERROR_FAILED, end here.
    default:
      return EIO;
  }
}

}  // namespace

StartError StartError::fromSpawn(const char* operation, const GError* error, const std::string& folder) {
  StartError result;
  result.operation = operation;
  result.text = error ? error->message : "unknown failure";
  // Error codes have a meaning only within their domain, so the domain is checked before the code
  // is read.
  if (!error || error->domain != G_SPAWN_ERROR) {
    result.number = 0;
  } else if (error->code == G_SPAWN_ERROR_CHDIR) {
    result.number = folderError(folder);
  } else {
    result.number = spawnErrorNumber(error->code);
  }
  return result;
}

}  // namespace proc
