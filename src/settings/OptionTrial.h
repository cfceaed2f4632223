#pragma once
#include <string>
#include <vector>

class Settings;

// The settings dialog's trial of the javac and java options with the tools folder's own tools,
// since current JDKs refuse many options that older ones took (stored files keep them). javac
// compiles a one-line source in a temporary folder with the options, java runs "-version" with
// them, each as a batch run. A tool refuses the options when it exits with a code other than 0.
class OptionTrial {
 public:
  // Notes the options of the settings that the dialog opens with.
  explicit OptionTrial(const Settings& opened);

  // At OK and at "Save ...": tries the javac options and the java options of `shown` that
  // differ from those noted; nothing without a tools folder or without the tool there. A
  // refusal is shown with OK and Cancel. False when the user chose Cancel (the dialog stays
  // open); otherwise the options of `shown` are the noted ones from now on.
  bool accepted(const Settings& shown);

  // The line of a tool's output that tells why it refused: the first one that does not begin
  // with "warning:", else the first one.
  static std::string refusalLine(const std::string& output);

 private:
  std::vector<std::string> javac_;
  std::vector<std::string> java_;
};
