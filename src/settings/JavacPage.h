#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

// The "javac" page of the settings dialog: its controls bound to their settings.
class JavacPage : public OptionPage {
 public:
  explicit JavacPage(ui::Dialog* parent);

  bool onInitDialog() override;

 private:
  std::int32_t javacDebug_ = 0;
  std::int32_t javacFastcode_ = 0;
  std::int32_t javacVerbose_ = 0;
  std::int32_t javacSoundOnsuccess_ = 0;
  std::int32_t javacSoundOnerror_ = 0;
  std::string javacTargetSpec_;
  std::string javacSourceoption_;
  std::string javacMyJdkversion_;
  std::int32_t javacDeprecation_ = 0;
  std::int32_t javacNowarn_ = 0;
  std::int32_t javacXswitchcheck_ = 0;
  std::int32_t javacWarnConversion_ = 0;
  std::int32_t javacWarnPath_ = 0;
  std::int32_t javacWarnSerialize_ = 0;
  std::int32_t javacWarnFinally_ = 0;
  std::int32_t javacWarnSwitch_ = 0;
  std::string javacDestination_;
  std::string javacJoption_;
  ControlBinding bindings_[19];
};
