/*
 * Keeps a run target's path and arguments in step with an edit field and with its stored text.
 * Field text goes through parseField into the name and arguments, and showInField writes the name
 * back. Replacing a path saves the old one, which toString falls back on for a folder. The field
 * methods do nothing until bind has been called.
 */
#include "tools/FileForSubprocess.h"

#include "platform/sys/FileNameText.h"
#include "settings/OptionDialog.h"
#include "util/Filespec.h"
#include "util/TextCase.h"
#include "util/TokenString.h"

namespace {

std::string trimmed(const std::string& text, bool left, bool right) {
  std::string::size_type first = 0, last = text.size();
  while (left && first < last && isWhiteSpace(text[first])) ++first;
  while (right && last > first && isWhiteSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

FileForSubprocess::FileForSubprocess(const std::string& path) : Orvanefile(Filespec(path), NoMode) {}

FileForSubprocess::FileForSubprocess(const std::string& folder, const std::string& name)
    : Orvanefile(Filespec(folder, name), NoMode) {}

void FileForSubprocess::rememberPrevious(const std::string& path) {
  if (!path.empty()) previousPath_ = path;
}

void FileForSubprocess::setPath(const std::string& text) {
  // Copied before clear empties the name; otherwise there would be no previous path to remember.
  std::string old = name().path();
  clear(true);
  setName(Filespec(text));
  rememberPrevious(old);
}

void FileForSubprocess::setPath(const std::string& folder, const std::string& name) {
  setPath(Filespec(folder, name).path());
}

void FileForSubprocess::clear(bool keepArguments) {
  close();
  setMode(NoMode);
  if (!keepArguments) arguments_.clear();
  setName(Filespec());
}

const std::string& FileForSubprocess::argument(int index) const {
  // The negative check comes before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= argumentCount()) throw NoMoreArgsE();
  return arguments_[static_cast<std::size_t>(index)];
}

std::string FileForSubprocess::toString() const {
  std::string folder = defaultFolder_;
  // The set folder wins, then the current path's folder, then that of the previous path when the
  // target is empty.
  if (folder.empty()) folder = Filespec(isEmpty() ? previousPath_ : name().path()).folder();
  TokenString list;
  list << name().path() << folder;
  return list.toString();
}

void FileForSubprocess::fromString(const std::string& text) {
  clear(false);
  try {
    TokenString list(text);
    // Both items are read before the path is set, so a list with only one leaves the name empty.
    std::string path = list.get(0);
    defaultFolder_ = list.get(1);
    setPath(path);
  } catch (const TokenString::OutOfBoundsE&) {
  } catch (const InvalidDataE&) {
  }
}

// The text "/a b/T.java" -x 1, with its quotes, gives the path /a b/T.java and the single argument
// "-x 1". An unclosed quote takes the rest as path and leaves no argument.
FileForSubprocess::Field FileForSubprocess::parseField(const std::string& text) {
  Field field;
  std::string line = trimmed(text, true, true);
  if (line.empty()) return field;
  std::string::size_type delimiter;
  if (line.front() == '"') {
    delimiter = line.find('"', 1);
    field.path = line.substr(1, delimiter == std::string::npos ? std::string::npos : delimiter - 1);
  } else {
    delimiter = line.find(' ');
    field.path = line.substr(0, delimiter);
  }
  if (delimiter != std::string::npos) {
    std::string rest = trimmed(line.substr(delimiter + 1), true, false);
    if (!rest.empty()) field.arguments.push_back(rest);
  }
  return field;
}

FileForSubprocess::FileForSubprocess(OptionDialog& dialog, int controlId) {
  bind(dialog, controlId);
  readField();
}

void FileForSubprocess::bind(OptionDialog& dialog, int controlId) {
  dialog_ = &dialog;
  controlId_ = controlId;
}

void FileForSubprocess::readField() {
  if (!dialog_) return;
  std::string old = name().path();
  clear(false);
  rememberPrevious(old);
  Field field = parseField(dialog_->itemText(controlId_));
  // A display name cannot be turned back into the original bytes, so a field still showing it
  // takes the stored path. Edited text is used as typed.
  setName(Filespec(!shownName_.empty() && field.path == shownName_ ? shownPath_ : field.path));
  arguments_ = field.arguments;
}

void FileForSubprocess::showInField(const std::string* text) {
  if (!dialog_) return;
  if (text) return dialog_->setControlText(controlId_, *text);
  // Dropped first, so that a stale name cannot match the text of a later valid path in readField.
  shownPath_.clear();
  shownName_.clear();
  if (!sys::isUtf8(name().path())) {
    shownPath_ = name().path();
    shownName_ = sys::displayName(shownPath_);
    // Quoted, so that a name with blanks comes back from parseField whole and still equals
    // shownName_.
    return dialog_->setControlText(controlId_, Filespec(shownName_).quoted());
  }
  dialog_->setControlText(controlId_, name().quoted());
}
