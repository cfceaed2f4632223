/*
 * Takes a numbered file name in the configuration folder, or in the temporary folder when that
 * fails, and removes the file with the object. create first tries the name the object already has;
 * otherwise createIn counts through the numbers and tryCandidate takes one, by exclusive creation
 * or by reusing an old file. The name is set only once a file is taken.
 */
#include "util/Tempfile.h"

#include <cerrno>

#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/SystemError.h"
#include "util/ProgramIdentity.h"

namespace {
constexpr int lastNumber = 9998;
constexpr std::int64_t staleAge = 86400;
}  // namespace

Tempfile::Tempfile(std::string prefix)
    : Orvanefile(Filespec(), Write), prefix_(std::move(prefix)), folder_(ProgramIdentity::configurationFolder()) {}

Tempfile::~Tempfile() {
  close();
  if (!name().empty()) sys::removeFile(name().path());
}

std::FILE* Tempfile::openStream() { return sys::openOwnedRegularStream(name().path(), streamMode(mode())); }

void Tempfile::create(int mode) {
  if (!name().empty()) {
    try {
      open(mode);
      return;
    } catch (const FileNotOpenE&) {
    }
  }
  try {
    createIn(folder_, mode);
  } catch (const FileNotOpenE&) {
    // A configuration folder that takes no files stops no run: its files go elsewhere.
    const std::string temporary = sys::getEnv("TMPDIR").value_or("/tmp");
    // Without a second, different folder to try, the first error goes on to the caller.
    if (temporary.empty() || temporary == folder_) throw;
    // The change lasts: a later search by this object starts in the temporary folder.
    folder_ = temporary;
    createIn(folder_, mode);
  }
}

void Tempfile::createIn(const std::string& folder, int mode) {
  sys::makeFolders(folder);
  std::string prefix = folder;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::string candidate;
  for (int n = 1; n <= lastNumber; ++n) {
    candidate = prefix + prefix_ + std::to_string(n) + ".tmp";
    if (tryCandidate(candidate, mode)) return;
  }
  throw FileNotOpenE("Can't create temporary file " + candidate, candidate);
}

// True when the candidate was taken; raises the errors of creating a new file.
bool Tempfile::tryCandidate(const std::string& candidate, int mode) {
  if (std::FILE* stream = sys::createExclusiveStream(candidate, streamMode(mode))) {
    setName(Filespec(candidate));
    setMode(mode);
    adoptStream(stream);
    return true;
  }
  // Only a name already in use lets the search go on; another error ends it for this folder.
  if (sys::lastError() != EEXIST) throw FileNotOpenE(sys::errorDescription(sys::lastError()), candidate);
  sys::FileStatus status = sys::linkStatus(candidate);
  // A younger file may still be in use by another running program, so its number is passed over.
  if (!status.regular || !status.ownedByUser || status.modified > sys::now() - staleAge) return false;
  // The file can change between the status check and this open, so a failure here just moves the
  // search to the next number.
  std::FILE* stream = sys::openOwnedRegularStream(candidate, streamMode(mode));
  if (!stream) return false;
  setName(Filespec(candidate));
  setMode(mode);
  adoptStream(stream);
  return true;
}
