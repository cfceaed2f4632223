#pragma once
#include <string>

#include "settings/StringableM.h"

// A setting chosen from a fixed list, each choice standing for a piece of a tool's command line.
// Stored as the chosen label, the user's own text for "User-defined", or empty for the default.
class OptionChoice : public StringableM {
 public:
  // One choice; a table ends with a row without label, whose id is the default id.
  struct Row {
    const char* label;
    int id;
    const char* option;
  };
  // A table with the drop-down list and the edit box (-1: none) that show it, and the id that
  // stands for "User-defined" (-1: none).
  struct Choices {
    const Row* rows;
    int listId;
    int editId;
    int userDefinedId;
  };
  static const Choices targetVersion;     // JAVAC_TARGET_SPEC
  static const Choices sourceVersion;     // JAVAC_SOURCEOPTION
  static const Choices jdkVersion;        // JAVAC_MY_JDKVERSION
  static const Choices garbageCollector;  // JAVA_GARBAGECOLLECTOR

  explicit OptionChoice(const Choices& choices);
  OptionChoice(const Choices& choices, const std::string& stored);

  std::string toString() const override;
  void fromString(const std::string& text) override;

  int defaultId() const;
  int currentId() const { return current_; }
  const std::string& text() const { return text_; }
  void select(int id);

  // The command-line text of the current choice; empty for the default.
  std::string optionText() const;

 private:
  const Row* rowWithId(int id) const;
  void parse(const std::string& text);
  Choices choices_;
  int current_ = 0;
  std::string text_;
};
