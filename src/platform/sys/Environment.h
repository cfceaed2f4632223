#pragma once
#include <optional>
#include <string>

// The process environment. Setting is not thread-safe: only the UI thread sets, while no run is active.
namespace sys {

std::optional<std::string> getEnv(const std::string& name);
void setEnv(const std::string& name, const std::string& value);
void unsetEnv(const std::string& name);

}  // namespace sys
