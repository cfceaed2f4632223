#pragma once
#include <string>
#include <vector>

#include "util/Orvanefile.h"
#include "util/StringableM.h"

class OptionDialog;

// A run target: the file a tool works on and the program arguments that follow it. Its name
// is the file's path; it is not opened unless a caller checks that the file exists. Stored as
// the list of the path and the folder where file dialogs for it start.
class FileForSubprocess : public Orvanefile, public StringableM {
 public:
  // An argument index outside the list.
  struct NoMoreArgsE {};

  // What an edit field's text names: a path and at most one argument.
  struct Field {
    std::string path;
    std::vector<std::string> arguments;
  };

  FileForSubprocess() = default;
  explicit FileForSubprocess(const std::string& path);
  FileForSubprocess(const std::string& folder, const std::string& name);
  // Bound to the edit control, whose text it reads at once.
  FileForSubprocess(OptionDialog& dialog, int controlId);

  // Binds to the edit control that shows the run target.
  void bind(OptionDialog& dialog, int controlId);
  int controlId() const { return controlId_; }
  // Takes path and argument from the bound control's text; nothing while unbound. A path that
  // the control shows as its display name stays as its bytes.
  void readField();
  // Shows the text, or without one the quoted path (a path that is no UTF-8 as its display
  // name), in the bound control.
  void showInField(const std::string* text = nullptr);

  // Remembers a non-empty current path as the previous one; keeps the arguments.
  void setPath(const std::string& text);
  void setPath(const std::string& folder, const std::string& name);
  // Closes the file and empties the path, and the arguments unless they are kept.
  void clear(bool keepArguments);
  bool isEmpty() const { return name().empty(); }

  int argumentCount() const { return static_cast<int>(arguments_.size()); }
  // NoMoreArgsE outside the list.
  const std::string& argument(int index) const;
  void appendArgument(const std::string& argument) { arguments_.push_back(argument); }
  void clearArguments() { arguments_.clear(); }

  const std::string& previousPath() const { return previousPath_; }
  const std::string& defaultFolder() const { return defaultFolder_; }
  void setDefaultFolder(const std::string& folder) { defaultFolder_ = folder; }

  std::string toString() const override;
  // Never throws: a text that is no list of two items leaves an empty run target.
  void fromString(const std::string& text) override;

  // A field's text: blanks around it are dropped; a path in double quotes (to the next quote,
  // or the end) or up to the first blank; the rest, without its leading blanks, as one argument.
  static Field parseField(const std::string& text);

 private:
  void rememberPrevious(const std::string& path);
  OptionDialog* dialog_ = nullptr;
  int controlId_ = 0;
  std::string previousPath_;
  std::string defaultFolder_;
  // The path that is no UTF-8 and the display name that the control shows for it.
  std::string shownPath_;
  std::string shownName_;
  std::vector<std::string> arguments_;
};
