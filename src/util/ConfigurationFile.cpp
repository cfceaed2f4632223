/*
 * Opens configuration files through a check of file type and size, and turns the kind of refusal
 * into the message of the failed open.
 */
#include "util/ConfigurationFile.h"

#include <cerrno>

ConfigurationFile::ConfigurationFile(const std::string& name) : Orvanefile(Filespec(name), Read) { open(Read); }

ConfigurationFile::ConfigurationFile(const Filespec& name) : Orvanefile(name, Read) {}

std::FILE* ConfigurationFile::openStream() {
  std::FILE* stream = sys::openRegularStream(name().path(), sizeLimit, refusal_);
  // ENOTDIR counts as missing too: in "a.cfg/b", with a.cfg a plain file, the path names nothing
  // that exists.
  existsUnread_ = !stream && errno != ENOENT && errno != ENOTDIR;
  return stream;
}

std::string ConfigurationFile::openFailure(int error) const {
  switch (refusal_) {
    case sys::Refusal::NotRegular:
      return name().path() + " is not a regular file";
    case sys::Refusal::TooLarge:
      return name().path() + " is too large to be an Orvane configuration file";
    case sys::Refusal::None:
      break;
  }
  return Orvanefile::openFailure(error);
}
