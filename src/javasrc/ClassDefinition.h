#pragma once
#include "javasrc/TypeDefinition.h"

// A top-level class (also an enum or a record): at most one extended name, any number of
// implemented ones, and the number of `public static void main` methods directly in its body.
class ClassDefinition : public TypeDefinition {
 public:
  explicit ClassDefinition(std::string name = {}, bool isPublic = false) : TypeDefinition(std::move(name), isPublic) {}

  void clear() override;
  int extendsCount() const override { return static_cast<int>(extends_.size()); }
  int implementsCount() const override { return static_cast<int>(implements_.size()); }

  void addImplements(std::string name) { implements_.push_back(std::move(name)); }
  int mainCount() const { return mainCount_; }
  void addMain() { ++mainCount_; }

 private:
  int mainCount_ = 0;
};
