#pragma once
#include <string>
#include <vector>

class Settings;

// The settings of a project file that name the programs and the code that Orvane's tools load.
// A project file may come from anywhere, so where its values of these differ from the user's
// configuration file, the user is asked once per project file and set of values whether to use
// them; the answer is kept in the configuration folder's "trusted-projects".
class ProjectTrust {
 public:
  // Asks unless the values equal the user's or an answer for them is kept. On No the settings
  // take the user's values for the session.
  void check(const std::string& projectFile, Settings& settings);

  // While it lives, the settings hold the project's own values where the session uses the
  // user's instead, so that a save writes the project file as the project had it.
  class ProjectValues {
   public:
    ProjectValues(const ProjectTrust& trust, Settings& settings);
    ~ProjectValues();
    ProjectValues(const ProjectValues&) = delete;
    ProjectValues& operator=(const ProjectValues&) = delete;

   private:
    const ProjectTrust& trust_;
    Settings& settings_;
    std::vector<bool> swapped_;
  };

  static constexpr const char* answersFileName = "trusted-projects";

 private:
  // A setting whose project value the session replaced by the user's.
  struct Replaced {
    const char* tag;
    std::string projectValue;
    std::string userValue;
  };
  std::vector<Replaced> replaced_;
};
