/*
 * Makes a private folder with mkdtemp and deletes the whole tree in the destructor, where a failed
 * removal goes unreported.
 */
#include "platform/sys/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "platform/sys/Environment.h"

namespace sys {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  const std::optional<std::string> tmp = getEnv("TMPDIR");
  std::string pattern = (tmp && !tmp->empty() ? *tmp : std::string("/tmp")) + "/" + prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp writes the final name over the X's, so it needs a writable buffer that ends in a null.
  name.push_back('\0');
  if (mkdtemp(name.data())) path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sys
