#pragma once
#include <string>

#include "util/Orvaneexception.h"

// The javac driver. For now it holds only the failure that the source analysis reports.
class Compiler {
 public:
  // A compile or analysis failure that the user must read; the message is shown unchanged.
  class CannotCompileE : public Orvaneexception {
   public:
    explicit CannotCompileE(std::string message) : Orvaneexception(std::move(message)) {}
  };
};
