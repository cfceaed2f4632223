#pragma once
#include <memory>
#include <optional>
#include <string>

class BatchLog;

// The application object: one per process.
class WinApp {
 public:
  WinApp();
  WinApp(const WinApp&) = delete;
  WinApp& operator=(const WinApp&) = delete;
  ~WinApp();

  // The one instance while it exists.
  static WinApp* instance();

  // Opens the user's guide at an anchor ("#jdb"), or at its start without one. When the guide
  // is not where the configuration file says, the user may locate it, and the new place is
  // stored in the configuration file.
  void showUsersGuide(const std::string& anchor = "");
  // The guide's path followed by the anchor, once the guide can be opened; none when the user
  // gives up looking for it.
  static std::optional<std::string> usersGuideTarget(const std::string& anchor);

  // The log of the batch runs, with the batch-log lock; its file goes with the application.
  BatchLog& batchLog() { return *batchLog_; }

 private:
  std::unique_ptr<BatchLog> batchLog_;
};
