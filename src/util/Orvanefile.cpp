/*
 * Keeps at most one stream per object and leaves the way it is made to subclasses. open closes the
 * old stream, calls the virtual openStream and, on null, asks the virtual openFailure for the
 * message to throw.
 */
#include "util/Orvanefile.h"

#include "platform/sys/SystemError.h"

sys::StreamMode Orvanefile::streamMode(int mode) {
  switch (mode) {
    case Write:
      return sys::StreamMode::Write;
    case AppendRead:
      return sys::StreamMode::AppendRead;
    default:
      return sys::StreamMode::Read;
  }
}

// During this constructor a virtual call reaches only this class's openStream. A subclass with its
// own override therefore has to use the Filespec constructor and call open itself.
Orvanefile::Orvanefile(const std::string& name, int mode) : name_(name), mode_(mode) { open(NoMode); }

Orvanefile::Orvanefile(const std::string& folder, const std::string& name, int mode)
    : name_(folder, name), mode_(mode) {
  open(NoMode);
}

Orvanefile::Orvanefile(const Filespec& name, int mode) : name_(name), mode_(mode) {}

Orvanefile::~Orvanefile() { close(); }

void Orvanefile::open(int mode) {
  if (mode != NoMode) mode_ = mode;
  if (mode_ == NoMode)
    throw FileNotOpenE("Orvanefile::open(): Don't know how to open " + name_.alwaysQuotedName(), name_.path());
  // Closing comes before the new attempt, so after a failed open the object holds no stream.
  close();
  std::FILE* stream = openStream();
  if (!stream) throw FileNotOpenE(openFailure(sys::lastError()), name_.path());
  stream_ = stream;
}

bool Orvanefile::opensForReading(const std::string& path, std::string* error) {
  try {
    Orvanefile file(path, Read);
    return true;
  } catch (const FileNotOpenE& e) {
    if (error) *error = e.message();
    return false;
  }
}

std::string Orvanefile::openFailure(int error) const { return sys::errorDescription(error); }

std::FILE* Orvanefile::openStream() { return sys::openStream(name_.path(), streamMode(mode_)); }

void Orvanefile::adoptStream(std::FILE* stream) {
  close();
  stream_ = stream;
}

bool Orvanefile::close() {
  // The pointer is dropped even when fclose fails, because the stream may not be used again after
  // it. Without a stream the result is true.
  bool closed = !stream_ || std::fclose(stream_) == 0;
  stream_ = nullptr;
  return closed;
}

std::FILE* Orvanefile::stream() const {
  if (!stream_) throw FileNotOpenE("Attempt to access file that has not been opened.", name_.path());
  return stream_;
}
