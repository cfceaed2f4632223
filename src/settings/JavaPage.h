#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

class JdkToolsPage;

// The "java" page of the settings dialog: its controls bound to their settings.
class JavaPage : public OptionPage {
 public:
  JavaPage(ui::Dialog* parent, JdkToolsPage& tools);

  bool onInitDialog() override;

 private:
  std::int32_t javaVerbose_ = 0;
  std::int32_t javaXfuture_ = 0;
  std::int32_t javaXprof_ = 0;
  std::int32_t javaJniValidate_ = 0;
  std::string javaAssertenable_;
  std::string javaAssertdisable_;
  std::int32_t javaSystemassertenable_ = 0;
  std::int32_t javaSystemassertdisable_ = 0;
  std::string javaGarbagecollector_;
  std::string javaXrunhprof_;
  std::string javaProperty_;
  std::string javaXms_;
  std::string javaXmx_;
  std::string javaXss_;
  ControlBinding bindings_[15];
};
