#pragma once
#include <string>

// Base of the exceptions that carry a complete, user-readable message. Handlers show the message
// unchanged; the object text names the object concerned and is never shown.
class Orvaneexception {
 public:
  explicit Orvaneexception(std::string message, std::string object = "unknown")
      : message_(std::move(message)), object_(std::move(object)) {}
  virtual ~Orvaneexception() = default;

  const std::string& message() const { return message_; }
  const std::string& object() const { return object_; }

 private:
  std::string message_;
  std::string object_;
};
