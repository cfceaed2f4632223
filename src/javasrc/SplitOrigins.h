#pragma once
#include <string>
#include <string_view>
#include <vector>

// The split files of one compile and the sources they were cut from, each by the name that javac
// was given for it: "Second.java" and "Both.java" in the file view, "src/app/Second.java" and
// "src/app/Both.java" in a project. javac prints that name at the start of each diagnostic line
// ("Second.java:12: error: ..."), so a reader of the log maps it back here. The compile has done
// so for its log already; stack traces and jdb name the split file, as javac records it.
class SplitOrigins {
 public:
  void add(std::string splitName, std::string originalName);
  bool empty() const { return names_.empty(); }

  // The source that a name of javac's output stands for: the original of a split file, any
  // other name as it is.
  const std::string& originalOf(const std::string& name) const;
  // A diagnostic line that begins with a split file's name, a ":", a line number and a ":", with
  // the original's name in its place ("Both.java:12: error: ..."); every other line as it is.
  std::string mapLine(std::string_view line) const;
  // Every line of the text mapped; the line ends stay.
  std::string mapText(std::string_view text) const;

 private:
  struct Names {
    std::string split, original;
  };
  std::vector<Names> names_;
};
