#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/JdkTool.h"

// What the JDK of a tools folder is: its feature version, the releases its javac compiles for,
// the tools it has, and which of the options that the settings offer its tools refuse or ignore.
// Learnt once per JDK and cached until the folder's java, javac or release file changes; the
// options are tried in the background, so the answers about them come in late. Its tools are
// run only when it has a release file, as every JDK has.
//
// Threads: of() and the queries from any thread; an object stays valid while it is held.
class Jdk {
 public:
  // Which JDK this is, whatever path reached it: the real files of java and javac, their
  // device, inode and time, and the release file's text.
  struct Identity {
    std::string java;
    std::string javac;
    std::vector<std::int64_t> files;  // device, inode, time of java, then of javac
    std::string release;
    bool operator==(const Identity&) const = default;
  };
  enum class Support { Unknown, Taken, Ignored, Refused };
  // An option that a tool of the JDK is tried with, by the text it has on a command line.
  struct Option {
    JdkTool::Kind tool;
    std::string text;
  };

  // The JDK of a tools folder (with its trailing "/"); null when the folder holds no javac.
  static std::shared_ptr<const Jdk> of(const std::string& toolsFolder);
  static Identity identityOf(const std::string& toolsFolder);

  const Identity& identity() const { return identity_; }
  // 25 for JDK 25, 8 for 1.8; 0 when neither the release file nor java -version tells.
  int featureVersion() const { return feature_; }
  // The full version, such as "25.0.3"; empty when unknown.
  const std::string& version() const { return version_; }
  // The releases javac's --release takes, oldest first; empty when javac does not say. Asked
  // of javac at the first call.
  const std::vector<int>& supportedReleases() const;
  bool supportsRelease(int release) const;
  bool has(JdkTool::Kind tool) const;

  // What the tool does with the option: Unknown while the trial runs or for an option it is not
  // tried with. A -source or -target value is judged by the supported releases.
  Support support(JdkTool::Kind tool, const std::string& option) const;
  bool refuses(JdkTool::Kind tool, const std::string& option) const {
    return support(tool, option) == Support::Refused;
  }
  // The note a control gets: "Not supported by JDK 25", "ignored by JDK 17", or empty.
  std::string note(JdkTool::Kind tool, const std::string& option) const;
  // "JDK 25", or "this JDK" when its version is unknown.
  std::string name() const;
  // Waits until the options have been tried (tests, and code that must know).
  void awaitTrial() const;
  bool tried() const;

  static constexpr const char* noAppletviewer = "This JDK has no appletviewer (removed in JDK 11)";
  static constexpr const char* noJshell = "This JDK has no jshell (it came with JDK 9)";

  // The options tried for each JDK.
  static const std::vector<Option>& triedOptions();

  // The text of the release file beside the tools folder; empty when there is none.
  static std::string releaseFileText(const std::string& toolsFolder);
  // The feature version in a release file's text (JAVA_VERSION="17.0.15"), 0 when none.
  static int featureOfReleaseFile(const std::string& text, std::string& version);
  // The same from the first line of "java -version".
  static int featureOfVersionOutput(const std::string& text, std::string& version);
  // The releases after "Supported releases:" in javac's help, on its line or the next.
  static std::vector<int> releasesOfHelp(const std::string& help);
  // "1.8" is 8, "17" is 17; 0 when the text is no release.
  static int releaseNumber(const std::string& text);

  // The children running for its questions, which its end cancels.
  struct Runs;

  Jdk(const std::string& toolsFolder, Identity identity);
  ~Jdk();
  Jdk(const Jdk&) = delete;
  Jdk& operator=(const Jdk&) = delete;

 private:
  void learn();
  void runTrial();
  void note(const Option& option, Support support);

  std::string toolsFolder_;
  Identity identity_;
  int feature_ = 0;
  std::string version_;
  mutable std::once_flag releasesLearnt_;
  mutable std::vector<int> releases_;
  std::vector<JdkTool::Kind> tools_;

  mutable std::mutex lock_;
  mutable std::condition_variable trialChanged_;
  std::map<std::pair<int, std::string>, Support> supports_;
  bool trialDone_ = false;
  std::shared_ptr<Runs> runs_;
  std::thread trial_;
};
