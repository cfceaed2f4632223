#pragma once
#include <string>

namespace sys {

// The error number of the last failed system call on this thread.
int lastError();
void setLastError(int code);
// The system's own description of an error number.
std::string errorDescription(int code);

}  // namespace sys
