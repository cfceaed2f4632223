#pragma once
#include <optional>
#include <string>

#include "platform/sys/Environment.h"

namespace testenv {

// Sets (or, without a value, removes) an environment variable while it lives; the old state
// comes back afterwards. The environment is the process's: tests set it on the UI thread only.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)), old_(sys::getEnv(name_)) {
    apply(value);
  }
  ~ScopedVariable() { apply(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void apply(const std::optional<std::string>& value) {
    if (value)
      sys::setEnv(name_, *value);
    else
      sys::unsetEnv(name_);
  }
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace testenv
