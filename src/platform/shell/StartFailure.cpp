#include "platform/shell/StartFailure.h"

#include <glib.h>

#include <cerrno>

namespace shell {
namespace {

// GLib's spawn errors each stand for an error number of exec or fork.
int errorNumberOf(const GError* error) {
  if (error->domain != G_SPAWN_ERROR) return 0;
  switch (error->code) {
    case G_SPAWN_ERROR_ACCES: return EACCES;
    case G_SPAWN_ERROR_PERM: return EPERM;
    case G_SPAWN_ERROR_TOO_BIG: return E2BIG;
    case G_SPAWN_ERROR_NOEXEC: return ENOEXEC;
    case G_SPAWN_ERROR_NAMETOOLONG: return ENAMETOOLONG;
    case G_SPAWN_ERROR_NOENT: return ENOENT;
    case G_SPAWN_ERROR_NOMEM: return ENOMEM;
    case G_SPAWN_ERROR_NOTDIR: return ENOTDIR;
    case G_SPAWN_ERROR_LOOP: return ELOOP;
    case G_SPAWN_ERROR_TXTBUSY: return ETXTBSY;
    case G_SPAWN_ERROR_IO: return EIO;
    case G_SPAWN_ERROR_NFILE: return ENFILE;
    case G_SPAWN_ERROR_MFILE: return EMFILE;
    case G_SPAWN_ERROR_INVAL: return EINVAL;
    case G_SPAWN_ERROR_ISDIR: return EISDIR;
    case G_SPAWN_ERROR_LIBBAD: return ELIBBAD;
    default: return 0;
  }
}

}  // namespace

StartFailure startFailure(const std::string& operation, const _GError* error) {
  StartFailure failure;
  failure.operation = operation;
  if (error) {
    failure.errorNumber = errorNumberOf(error);
    failure.message = error->message;
  }
  return failure;
}

}  // namespace shell
