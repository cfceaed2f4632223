/*
 * Puts test sources on disk and turns an analysed file into one line of text that tests can
 * compare. describe() walks the types the file owns, in their order, so a file that merely lists
 * types it doesn't own gives no types here.
 */
#include "SourceFiles.h"

#include "javasrc/ClassDefinition.h"
#include "javasrc/InterfaceDefinition.h"
#include "javasrc/JavaSourcefile.h"
#include "support/TestEnv.h"

namespace sourcefiles {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// A new folder for each call keeps texts of the same name apart and lets tests count or create
// neighbours of the file.
std::filesystem::path write(const std::string& text, const std::string& name) {
  std::filesystem::path path = testenv::freshFolder("src") / name;
  testenv::writeFile(path, text);
  return path;
}

std::string describe(const JavaSourcefile& file) {
  std::string text;
  if (!file.package().empty()) text = "package " + file.package();
  for (const auto& type : file.allTypes()) {
    if (!text.empty()) text += "; ";
    if (type->isPublic()) text += "public ";
    // Classes and interfaces are told apart by their dynamic type; an enum or record held as a
    // ClassDefinition reads "class".
    if (auto* definition = dynamic_cast<const ClassDefinition*>(type.get())) {
      text += "class " + type->name();
      // Either list alone brings in both sides of the bar, so `class S implements X` gives "class
      // S :  | X".
      if (!type->extendsList().empty() || !type->implementsList().empty())
        text += " : " + joined(type->extendsList()) + " | " + joined(type->implementsList());
      if (definition->mainCount()) text += " main " + std::to_string(definition->mainCount());
    } else {
      text += "interface " + type->name();
      if (!type->extendsList().empty()) text += " : " + joined(type->extendsList());
    }
  }
  return text;
}

}  // namespace sourcefiles
