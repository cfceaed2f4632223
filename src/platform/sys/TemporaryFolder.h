#pragma once
#include <string>

namespace sys {

// A folder of this user's alone (mode 0700), made with a fresh name in $TMPDIR (else /tmp) and
// removed with what it holds when the object goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // The folder without a trailing "/"; empty when it could not be made (errno says why).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace sys
