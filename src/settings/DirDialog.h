#pragma once
#include <string>

namespace ui {
class Dialog;
}

// The folder picker that pages use to add folders to path lists.
class DirDialog {
 public:
  // Special folders that can be the root: the desktop, the start menu, or none.
  static constexpr int Desktop = 0;
  static constexpr int StartMenu = 11;
  static constexpr int NoRoot = 4;

  explicit DirDialog(ui::Dialog* owner) : owner_(owner) {}

  // The chosen folder as one word of a command line (CommandLine::quote); empty
  // when cancelled or when the root or the choice cannot be used (after a message).
  std::string browse(int root);
  const std::string& path() const { return path_; }
  // The folder as the picker gave it, not quoted; empty when browse gave none.
  const std::string& folder() const { return folder_; }

  // A folder as an item of a path list: without trailing "/" (the root keeps it), quoted as
  // one word of a command line.
  static std::string listItem(const std::string& folder);
  // A folder as the picker gives it, without trailing "/" (the root keeps it), not quoted.
  static std::string withoutTrailingSlash(const std::string& folder);

 private:
  std::string path_;
  std::string folder_;
  ui::Dialog* owner_;
};
