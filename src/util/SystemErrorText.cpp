/*
 * Builds the reports of failed system calls and of children that did not start, where the number 0
 * marks a failure without a system error.
 */
#include "util/SystemErrorText.h"

#include <cstdio>

#include "platform/process/StartError.h"
#include "platform/sys/SystemError.h"

std::string systemErrorText(const std::string& operation) { return systemErrorText(operation, sys::lastError()); }

std::string systemErrorText(const std::string& operation, int code) {
  char number[32];
  std::snprintf(number, sizeof number, " error %d\n", code);
  return operation + number + sys::errorDescription(code).substr(0, 998);
}

std::string startFailureText(const proc::StartError& failure) {
  if (failure.number != 0) return systemErrorText(failure.operation, failure.number);
  return failure.operation + " failed\n" + failure.text;
}
