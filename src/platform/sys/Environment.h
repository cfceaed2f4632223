#pragma once
#include <optional>
#include <string>
#include <vector>

// The process environment. Setting is not thread-safe: only the UI thread sets, while no run is active.
namespace sys {

std::optional<std::string> getEnv(const std::string& name);
void setEnv(const std::string& name, const std::string& value);
void unsetEnv(const std::string& name);
// The user's home folder, where file dialogs start when nothing names another: HOME, else "/".
std::string homeFolder();
// Every "NAME=value" entry, in the environment's order.
std::vector<std::string> environmentEntries();

}  // namespace sys
