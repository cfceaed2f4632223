/*
 * Reads a source file and line number out of a console line and looks that file up on disk. `of`
 * trims the line and tries a matcher for each form in turn, the first match winning. The two
 * class-based matchers build a path such as "app/Tool.java" and set `fromClass`; javac's path is
 * taken as written. `find` then tries that path against a list of folders, which `runFolders` can
 * draw from a run's command line.
 */
#include "console/SourceLink.h"

#include <cctype>
#include <filesystem>

#include "javasrc/JavacLogParser.h"
#include "javasrc/PackageRoot.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/FileStatus.h"
#include "util/PathItems.h"

namespace {

// At most nine digits are taken, so the value cannot overflow an int; empty text, a sign or any
// other character, and zero all give none.
std::optional<int> number(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value > 0 ? std::optional<int>(value) : std::nullopt;
}

// A stack frame is usually indented, and `stackFrame` wants "at " at the very front; a "\r" left
// at the end would likewise defeat its test for ")".
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// "app.Tool" gives "app/"; a nested class's "$" part belongs to its outer class's file.
std::string packageFolder(std::string_view qualifiedClass) {
  const std::string_view::size_type dot = qualifiedClass.rfind('.');
  if (dot == std::string_view::npos) return {};
  return PackageRoot::path(std::string(qualifiedClass.substr(0, dot))) + "/";
}

// "at [module/]pkg.Cls.method(File.java:N)"
std::optional<SourceLink> stackFrame(std::string_view text) {
  if (!text.starts_with("at ")) return std::nullopt;
  text.remove_prefix(3);
  // For "app.Tool.main(Tool.java:12)" `open` is 13 and `colon` 23: the file is the nine characters
  // between them, and the digits are what is left without the final ")". A frame without a colon,
  // such as "(Native Method)", gives no link.
  const std::string_view::size_type open = text.find('('), colon = text.rfind(':');
  if (open == std::string_view::npos || colon == std::string_view::npos || colon < open || !text.ends_with(")"))
    return std::nullopt;
  std::string_view method = text.substr(0, open);
  if (const auto slash = method.rfind('/'); slash != std::string_view::npos) method.remove_prefix(slash + 1);
  const std::string_view file = text.substr(open + 1, colon - open - 1);
  const std::optional<int> line = number(text.substr(colon + 1, text.size() - colon - 2));
  const std::string_view::size_type methodDot = method.rfind('.');
  if (!line || !file.ends_with(".java") || file.find('/') != std::string_view::npos ||
      methodDot == std::string_view::npos)
    return std::nullopt;
  // Only the package comes from the class name. The file name comes from the parentheses, so a
  // frame in app.Tool$Inner still gives "app/Tool.java".
  return SourceLink{packageFolder(method.substr(0, methodDot)) + std::string(file), *line, true};
}

// javac's "PATH:N: error: ..." or "PATH:N: warning: ...", of a source file.
std::optional<SourceLink> javacMessage(std::string_view text) {
  const std::optional<JavacLogParser::MessageStart> start = JavacLogParser::messageStart(text);
  if (!start || !start->path.ends_with(".java") || start->line < 1) return std::nullopt;
  return SourceLink{std::string(start->path), start->line, false};
}

// jdb: ... "thread=NAME", pkg.Cls.method(), line=N bci=M
std::optional<SourceLink> jdbLocation(std::string_view text) {
  const std::string_view::size_type thread = text.find("\"thread=");
  if (thread == std::string_view::npos) return std::nullopt;
  // The 8 steps over `"thread=`, as the 3 and the 7 below step over `", ` and ", line=". The order
  // of the two finds matters: a ", line=" before the closing quote would make the length of
  // `location` wrap round.
  const std::string_view::size_type close = text.find("\", ", thread + 8);
  const std::string_view::size_type lineAt = text.find(", line=", thread);
  if (close == std::string_view::npos || lineAt == std::string_view::npos || lineAt < close) return std::nullopt;
  const std::string_view location = text.substr(close + 3, lineAt - close - 3);
  const std::string_view::size_type paren = location.find('(');
  if (paren == std::string_view::npos) return std::nullopt;
  const std::string_view method = location.substr(0, paren);
  const std::string_view::size_type methodDot = method.rfind('.');
  if (methodDot == std::string_view::npos) return std::nullopt;
  std::string_view digits = text.substr(lineAt + 7);
  digits = digits.substr(0, digits.find(' '));
  const std::optional<int> line = number(digits);
  if (!line) return std::nullopt;
  std::string_view qualifiedClass = method.substr(0, methodDot);
  // jdb names no file, so it is derived from the outermost class: "app.Tool$Inner" is cut to
  // "app.Tool", which gives "app/" and "Tool.java".
  qualifiedClass = qualifiedClass.substr(0, qualifiedClass.find('$'));
  const std::string_view::size_type classDot = qualifiedClass.rfind('.');
  const std::string_view simple =
      classDot == std::string_view::npos ? qualifiedClass : qualifiedClass.substr(classDot + 1);
  return SourceLink{packageFolder(qualifiedClass) + std::string(simple) + ".java", *line, true};
}

}  // namespace

std::optional<SourceLink> SourceLink::of(std::string_view text) {
  text = trimmed(text);
  if (std::optional<SourceLink> link = stackFrame(text)) return link;
  if (std::optional<SourceLink> link = jdbLocation(text)) return link;
  return javacMessage(text);
}

// Both candidates are tried in a folder before the next folder is looked at. With "app/Tool.java"
// and the folder "/p/app", "/p/app/app/Tool.java" comes first, then "/p/app/Tool.java". A javac
// path stops after the first candidate, as its bare name could match an unrelated file.
std::string SourceLink::find(const std::vector<std::string>& folders) const {
  namespace fs = std::filesystem;
  if (file.starts_with('/')) return sys::fileStatus(file).exists ? file : std::string();
  const std::string name = fs::path(file).filename().string();
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    for (const std::string& candidate : {file, name}) {
      const std::string path = (fs::path(folder) / candidate).lexically_normal().string();
      if (sys::fileStatus(path).regular) return path;
      if (!fromClass) break;
    }
  }
  return {};
}

std::vector<std::string> SourceLink::runFolders(const std::string& folder, const std::string& command) {
  std::vector<std::string> folders{folder};
  const std::vector<std::string> words = proc::CommandLine::split(command);
  // Starts past the program's own name and stops one word early, so that `words[i + 1]` exists.
  // Items of repeated options are all added, in the order of the command line, and relative ones
  // are put below the run's folder.
  for (std::size_t i = 1; i + 1 < words.size(); ++i) {
    if (words[i] != "-sourcepath" && words[i] != "-classpath" && words[i] != "-cp" && words[i] != "--source-path")
      continue;
    for (std::string item : pathItems(words[i + 1])) {
      if (item.empty()) continue;
      if (!item.starts_with('/') && !folder.empty()) item = folder + "/" + item;
      folders.push_back(item);
    }
  }
  return folders;
}
