#pragma once
#include <string>

namespace proc {
struct StartError;
}

// The report of a failed system call: the operation's name, " error N\n" with the last error
// number, and the system's description of it, cut to at most 998 characters.
std::string systemErrorText(const std::string& operation);

// The same for a given error number.
std::string systemErrorText(const std::string& operation, int code);

// The report of a child that did not start: the system error text of the failed call and its
// error number, or, for a failure that is none of the system's, the call's name, " failed\n"
// and why.
std::string startFailureText(const proc::StartError& failure);
