#pragma once
#include <string>

// The report of a failed system call: the operation's name, " error N\n" with the last error
// number, and the system's description of it, cut to at most 998 characters.
std::string systemErrorText(const std::string& operation);

// The same for a given error number.
std::string systemErrorText(const std::string& operation, int code);
