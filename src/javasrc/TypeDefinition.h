#pragma once
#include <string>
#include <vector>

// What the analysis records of one top-level type: its simple name, whether it is public, and
// the names it extends and implements, each as written without type arguments.
class TypeDefinition {
 public:
  TypeDefinition(std::string name, bool isPublic) : name_(std::move(name)), public_(isPublic) {}
  TypeDefinition(const TypeDefinition&) = default;
  TypeDefinition& operator=(const TypeDefinition&) = default;
  virtual ~TypeDefinition() = default;

  virtual void clear() = 0;
  virtual int extendsCount() const = 0;
  virtual int implementsCount() const = 0;

  const std::string& name() const { return name_; }
  bool isPublic() const { return public_; }
  const std::vector<std::string>& extendsList() const { return extends_; }
  const std::vector<std::string>& implementsList() const { return implements_; }

  void addExtends(std::string name) { extends_.push_back(std::move(name)); }

 protected:
  std::string name_;
  bool public_;
  std::vector<std::string> extends_;
  std::vector<std::string> implements_;
};
