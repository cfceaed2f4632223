/*
 * Holds a path as trimmed text and cuts its parts out on demand. Folder and name meet at
 * nameStart, just after the last slash, so the two joined give the whole path again. In the same
 * way base and extension divide the name at its last dot.
 */
#include "util/Filespec.h"

#include <filesystem>

#include "platform/process/CommandLine.h"
#include "util/TextCase.h"

std::string Filespec::normalise(const std::string& text) {
  std::string result = trimmedWhiteSpace(text);
  // The closing quote is assumed, not tested.
  if (!result.empty() && result.front() == '"') result = result.substr(1, result.size() >= 2 ? result.size() - 2 : 0);
  return result;
}

std::string Filespec::relative(const std::string& path, const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path relative = fs::path(path).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
  // "/p/app/Tool.java" against "/p" gives "app/Tool.java". "/q/x" would give "../q/x" and the
  // folder itself ".", so both come back as they were given.
  if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") return path;
  return relative.string();
}

// A part that is absent adds nothing to a command line.
std::string Filespec::quote(const std::string& part) { return part.empty() ? part : proc::CommandLine::quote(part); }

Filespec::Filespec(const std::string& text) : path_(normalise(text)) {}

Filespec::Filespec(const std::string& folder, const std::string& name) {
  std::string dir = normalise(folder);
  // An empty folder gets no slash, as a bare name would otherwise land in the root.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  path_ = normalise(dir + normalise(name));
}

std::string::size_type Filespec::nameStart() const {
  std::string::size_type slash = path_.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string Filespec::folder() const { return path_.substr(0, nameStart()); }

std::string Filespec::folderNoSep() const {
  std::string dir = folder();
  if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string Filespec::name() const { return path_.substr(nameStart()); }

std::string Filespec::base() const {
  std::string n = name();
  // The last dot decides: "a.tar.gz" gives "a.tar", while ".profile" has an empty base and is all
  // extension.
  std::string::size_type dot = n.rfind('.');
  return dot == std::string::npos ? n : n.substr(0, dot);
}

std::string Filespec::extension() const {
  std::string n = name();
  std::string::size_type dot = n.rfind('.');
  return dot == std::string::npos ? std::string() : n.substr(dot);
}
