#pragma once
#include "javasrc/TypeDefinition.h"

// A top-level interface (also an annotation type): every name after `extends`, nothing implemented.
class InterfaceDefinition : public TypeDefinition {
 public:
  explicit InterfaceDefinition(std::string name = {}, bool isPublic = false)
      : TypeDefinition(std::move(name), isPublic) {}

  void clear() override;
  int extendsCount() const override { return static_cast<int>(extends_.size()); }
  int implementsCount() const override { return 0; }
};
