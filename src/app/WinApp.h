#pragma once

// The application object: one per process.
class WinApp {
 public:
  WinApp();
  WinApp(const WinApp&) = delete;
  WinApp& operator=(const WinApp&) = delete;
  ~WinApp();

  // The one instance while it exists.
  static WinApp* instance();
};
