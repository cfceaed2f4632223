#pragma once
#include <string>

#include "platform/sys/Streams.h"
#include "util/Orvanefile.h"

// A configuration or project file opened for reading. Only a regular file of at most
// sizeLimit bytes is read, so that a FIFO, a device or a huge file can neither hold the program
// up nor fill its memory; the open never waits.
class ConfigurationFile : public Orvanefile {
 public:
  static constexpr long long sizeLimit = 16LL * 1024 * 1024;

  // Opens at once; FileNotOpenE when the file cannot be opened or is refused.
  explicit ConfigurationFile(const std::string& name);
  // Stored without opening.
  explicit ConfigurationFile(const Filespec& name);

  // Whether the last open failed on a file that exists (refused or unreadable), not on one that
  // is missing.
  bool existsUnread() const { return existsUnread_; }

 protected:
  std::FILE* openStream() override;
  std::string openFailure(int error) const override;

 private:
  sys::Refusal refusal_ = sys::Refusal::None;
  bool existsUnread_ = false;
};
