#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/process/StartError.h"
#include "platform/shell/ExecLine.h"

struct _GAppInfo;

namespace shell {

// The MIME type that the desktop gives to files with this extension (".txt" gives "text/plain");
// empty when the extension names no known type.
std::string mimeTypeOfExtension(const std::string& extension);

// A desktop entry of an installed application, such as the desktop's default for a MIME type.
class DesktopApplication {
 public:
  // None.
  DesktopApplication() = default;
  // The default application of the extension's MIME type; none when either is unknown.
  static DesktopApplication forExtension(const std::string& extension);
  static DesktopApplication forType(const std::string& mimeType);

  DesktopApplication(const DesktopApplication& other);
  DesktopApplication& operator=(const DesktopApplication& other);
  ~DesktopApplication();

  bool found() const { return info_ != nullptr; }
  // The desktop file id ("org.example.Editor.desktop"); empty for none.
  std::string id() const;
  // The Exec value, key-file escapes undone; empty for none.
  std::string exec() const;
  // Terminal=true: the program runs in a terminal.
  bool terminal() const;
  EntryFields fields() const;

  // Starts the program through the desktop's launcher, which fills the field codes and runs a
  // Terminal=true program in a terminal. The target is a local file, a local file followed by
  // "#" and an anchor, or a link with a scheme ("https://..."), which goes unchanged; it is
  // empty for none. A file reaches `%u` as a file URI with the anchor and `%f` as its path alone.
  bool launch(const std::string& target, proc::StartError& failure) const;

  // The program's argument vector for a local file: the Exec words with the file (as a path, or
  // a URI for `%u`) in place of the first placeholder, or after the words when there is none,
  // the other field codes expanded, and `extra` appended.
  std::vector<std::string> commandWith(const std::string& file, const std::vector<std::string>& extra) const;
  // The Exec words with `words` in place of the first file placeholder (or after the words when
  // there is none) and the other field codes expanded; a Terminal=true program runs in the
  // desktop's terminal, "x-terminal-emulator -e" followed by that command, as the desktop's
  // launcher would start it. Empty for none.
  std::vector<std::string> commandWithWords(const std::vector<std::string>& words) const;

 private:
  // The Exec words with what `inPlace` gives for the first file placeholder (for "%f" after the
  // words when there is none) and the other field codes expanded.
  std::vector<std::string> execWith(const std::function<std::vector<std::string>(const std::string&)>& inPlace) const;

  explicit DesktopApplication(_GAppInfo* info) : info_(info) {}
  _GAppInfo* info_ = nullptr;
};

}  // namespace shell
