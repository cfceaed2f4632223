#pragma once
#include <string>
#include <vector>

class Settings;

// The settings of a project file that name the programs and the code that Orvane's tools load:
// the tools folder, the editor, the doclet and taglet settings, the javadoc tags, every option
// text, implicit annotation processors, and the class and source paths where they name anything
// outside the project folder. A project file may come from anywhere, so where its values of
// these differ from the user's configuration file, the user is asked once per project file and
// set of values whether to use them. The answer is kept in the configuration folder's
// "trusted-projects", each record vouched for by an HMAC under a secret of the user's, so that
// no record can be written by anyone else; one that does not verify is asked again.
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
  // The key of the records, made on first use, private to the user (mode 0600).
  static constexpr const char* secretFileName = "trusted-projects.key";

 private:
  // A setting whose project value the session replaced by the user's.
  struct Replaced {
    std::string tag;
    std::string projectValue;
    std::string userValue;
  };
  std::vector<Replaced> replaced_;
};
