#include <cstdio>

#include "app/ProgramIdentity.h"
#include "app/WinApp.h"

int main() {
  WinApp app;
  std::printf("%s\nprogram folder: %s\nconfiguration folder: %s\n", ProgramIdentity::versionText,
              ProgramIdentity::programFolder().c_str(), ProgramIdentity::configurationFolder().c_str());
  return 0;
}
