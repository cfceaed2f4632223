#pragma once
#include <string>
#include <vector>

#include "settings/JarDlg.h"

// jar's command line for what the jar dialog chose. jar expands no file name patterns itself,
// so the names that hold one are expanded here, as a shell would.
class JarArguments {
 public:
  // The entries from "jar" on. Names are read relative to the current folder, which is the base
  // folder when jar runs; picked files relative to the folder they came from.
  static std::vector<std::string> entries(const JarDlg::Result& result, const std::string& manifestArgument);

  // The names of a field (blank-separated, a name with a blank in double quotes), a pattern
  // replaced by the names it matches in the folder (empty: the current one) or, matching none,
  // standing as it is; each name quoted. A field without a pattern stands as typed.
  static std::string expandedNames(const std::string& field, const std::string& folder);
  // The files picked from a folder as one entry: for each name, from the last to the first,
  // " -C ", the folder, a blank and the name.
  static std::string filesFromFolder(const std::string& files, const std::string& folder);

 private:
  // The field's names, each expanded.
  static std::vector<std::string> names(const std::string& field, const std::string& folder);
};
