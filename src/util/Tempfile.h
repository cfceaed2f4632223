#pragma once
#include <string>

#include "util/Orvanefile.h"

// A file named in the configuration folder from a prefix and a number ("Orvane_LOG3.tmp"),
// removed when the object goes; in the system's temporary folder when the configuration folder
// takes no files. A file of that name is reused only when it is a day old, a
// regular file of this user's with no other link, and it is then made 0600; temporary files
// are never opened through a link.
class Tempfile : public Orvanefile {
 public:
  explicit Tempfile(std::string prefix);
  ~Tempfile() override;

  // Gives the object a file and opens it with the mode.
  void create(int mode);

  const std::string& prefix() const { return prefix_; }
  const std::string& folder() const { return folder_; }

 protected:
  std::FILE* openStream() override;

 private:
  bool tryCandidate(const std::string& candidate, int mode);
  // Takes the first free name in the folder; FileNotOpenE when the folder takes no file.
  void createIn(const std::string& folder, int mode);
  std::string prefix_;
  std::string folder_;
};
