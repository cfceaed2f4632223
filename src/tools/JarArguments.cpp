/*
 * Builds the command line of jar from the choices of the jar dialog. entries puts together the
 * letters, the archive, the manifest and the names; names splits a field into words and expands
 * the patterns. An entry can hold several names in one string, which is why each expanded name is
 * quoted when they are joined.
 */
#include "tools/JarArguments.h"

#include "platform/process/CommandLine.h"
#include "platform/sys/FileNamePattern.h"
#include "settings/SettingForms.h"
#include "util/Filespec.h"

using proc::CommandLine;
using sys::FileNamePattern;

std::vector<std::string> JarArguments::names(const std::string& field, const std::string& folder) {
  // The field reads as the arguments of a command line, as jar would get them.
  std::vector<std::string> result;
  for (const std::string& word : CommandLine::argumentWords(field)) {
    std::vector<std::string> matches;
    if (FileNamePattern::isPattern(word)) matches = FileNamePattern::expand(folder, word);
    // A word without a pattern and a pattern without a match both stay as they are, so jar itself
    // reports a name that does not exist.
    if (matches.empty())
      result.push_back(word);
    else
      result.insert(result.end(), matches.begin(), matches.end());
  }
  return result;
}

std::string JarArguments::expandedNames(const std::string& field, const std::string& folder) {
  // Without a pattern the field keeps the user's own quotes and blanks; it is not split and quoted
  // anew.
  if (!FileNamePattern::isPattern(field)) return field;
  std::string text;
  for (const std::string& name : names(field, folder)) text += (text.empty() ? "" : " ") + CommandLine::quote(name);
  return text;
}

std::string JarArguments::filesFromFolder(const std::string& files, const std::string& folder) {
  const std::vector<std::string> picked = names(files, Filespec(folder).path());
  std::string text;
  // jar applies -C only to the name after it, so the folder is repeated for each one. Names a and
  // b from /d give the group for b first, then the one for a.
  for (auto name = picked.rbegin(); name != picked.rend(); ++name)
    text += " -C " + folder + " " + CommandLine::quote(*name);
  return text;
}

std::vector<std::string> JarArguments::entries(const JarDlg::Result& result, const std::string& manifestArgument) {
  const std::string archive = SettingForms::word(SettingForms::Form::Path,
                                                 Filespec(CommandLine::unquoted(result.archive)).path(), "the archive");
  // Creating an index needs only the archive, so the other choices of the dialog are not looked
  // at.
  if (result.operation == JarDlg::CreateIndex) return {"jar", "-i", archive};
  const bool manifest = !manifestArgument.empty();
  std::string letters = result.operation == JarDlg::Update ? "uf" : "cf";
  // jar expects the archive and the manifest in the order of the letters f and m, so m follows f
  // here and the manifest follows the archive below. A verbose create with a manifest gives
  // "cfmv".
  if (manifest) letters += 'm';
  if (result.verbose) letters += 'v';
  if (result.noCompression) letters += '0';
  if (result.noManifest) letters += 'M';
  std::vector<std::string> list{"jar", letters, archive};
  if (manifest) list.push_back(manifestArgument);
  // With all files chosen, the fields for subfolders and files are ignored.
  if (result.allFiles) {
    list.push_back(expandedNames("*", ""));
    return list;
  }
  if (!result.inputSubfolders.empty()) list.push_back(expandedNames(result.inputSubfolders, ""));
  if (!result.inputFiles.empty())
    list.push_back(result.filesFolder.empty() ? expandedNames(result.inputFiles, "")
                                              : filesFromFolder(result.inputFiles, result.filesFolder));
  return list;
}
