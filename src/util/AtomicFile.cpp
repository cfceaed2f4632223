/*
 * Gathers everything written to the stream in a memory buffer and touches the named file only in
 * commit, which hands over the whole content in one call.
 */
#include "util/AtomicFile.h"

#include <cstdlib>

#include "platform/sys/FileReplacement.h"

AtomicFile::AtomicFile(const std::string& name) : Orvanefile(Filespec(name), Write) { open(Write); }

AtomicFile::~AtomicFile() {
  // The stream goes first, since it still refers to the buffer freed next.
  close();
  std::free(data_);
}

std::FILE* AtomicFile::openStream() {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
  return sys::openMemoryStream(&data_, &size_);
}

void AtomicFile::commit() {
  std::FILE* out = stream();
  bool written = std::fflush(out) == 0;
  std::string bytes(data_ ? data_ : "", size_);
  close();
  std::string error;
  if (!written) error = "Out of memory";
  if (!written || !sys::replaceFileContents(name().path(), bytes, error)) throw FileNotOpenE(error, name().path());
}
