#include "util/SystemErrorText.h"

#include <cstdio>

#include "platform/sys/SystemError.h"

std::string systemErrorText(const std::string& operation) { return systemErrorText(operation, sys::lastError()); }

std::string systemErrorText(const std::string& operation, int code) {
  char number[32];
  std::snprintf(number, sizeof number, " error %d\n", code);
  return operation + number + sys::errorDescription(code).substr(0, 998);
}
