#pragma once
#include <string>

#include "app/WebLinksDlg.h"

// "Welcome to Orvane": a heading and a body given by the caller, the fixed welcome and two links
// to the program's web pages.
class WelcomeDlg : public WebLinksDlg {
 public:
  WelcomeDlg(std::string heading, std::string body, ui::Dialog* parent = nullptr);

  // The greeting of a user without a configuration; `foundTools` is the tools folder that the
  // settings dialog's detection enters for the user, empty when it finds none.
  static WelcomeDlg firstUse(const std::string& foundTools, ui::Dialog* parent);
  // The greeting of a user whose configuration an earlier version wrote.
  static WelcomeDlg upgrade(ui::Dialog* parent);

  static constexpr const char* firstUseHeading =
      "You seem to be using Orvane for the first time,\nas I can't find any data from a previous session.";
  static constexpr const char* upgradeHeading =
      "You seem to be upgrading from a previous Orvane version,\nas far as I can tell from data from a previous "
      "session.";
  static constexpr const char* upgradeBody =
      "You may wish to review the javac options.\nDepending on the JDK version, different options exist for\n"
      "compiler warnings. They are not compatible across JDK versions,\nso you should select the options "
      "appropriate for your JDK.";
  static std::string firstUseBody(const std::string& foundTools);

  bool onInitDialog() override;

  const std::string& heading() const { return heading_; }
  const std::string& body() const { return body_; }

 private:
  std::string heading_;
  std::string body_;
};
