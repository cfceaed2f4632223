#pragma once
#include <memory>
#include <vector>

#include "platform/ui/Services.h"
#include "tools/Jdk.h"

class OptionDialog;

// The controls of a page whose options a JDK refuses, disabled with "Not supported by JDK N"
// after their tooltips; those it ignores are noted "ignored by JDK N" and stay enabled. Since
// the JDK's tools are tried in the background, the marks follow once the trial is done.
class JdkMarks {
 public:
  // A control and the option it puts on the tool's command line.
  struct Offer {
    int controlId;
    JdkTool::Kind tool;
    const char* option;
  };

  JdkMarks(OptionDialog& page, std::vector<Offer> offers);
  // Marks the controls for the JDK (none: no marks), now and when its trial is done.
  void show(std::shared_ptr<const Jdk> jdk);

 private:
  void mark();

  OptionDialog& page_;
  std::vector<Offer> offers_;
  std::shared_ptr<const Jdk> jdk_;
  std::unique_ptr<ui::Timer> waiting_;
};
