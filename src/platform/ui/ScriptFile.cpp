/*
 * Reads a text script of answers and dialog actions into a ScriptedInterface and can install it in
 * place of the Qt interface. Each line is one answer: its first word selects the kind and the rest
 * is the argument, with a backslash as escape. Actions for a dialog are split while loading but
 * carried out only when the script's handler is called with that dialog. The environment variable
 * ORVANE_UI_SCRIPT names the script, and the interface is installed only after the file could be
 * opened.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"

namespace ui::testing {
namespace {

// Splits at unescaped `separator` and resolves the escapes.
std::vector<std::string> splitEscaped(const std::string& text, char separator) {
  // Starts with one empty part, so even an empty text gives one. Split at ";", "a\;b;c" gives
  // "a;b" and "c"; "\n" becomes a line break, and a lone backslash at the end stays as it is.
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      char next = text[++i];
      parts.back() += next == 'n' ? '\n' : next;
    } else if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string trimmed(const std::string& text) {
  // "\r" is included so that scripts with Windows line ends read the same.
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One action on a dialog: "click 1", "set 1041 text", "check 1026 1", "choose 1092 2".
void act(Dialog& dialog, const std::string& action) {
  std::istringstream in(action);
  std::string verb;
  int id = 0;
  in >> verb >> id;
  std::string rest;
  std::getline(in, rest);
  // Only the one space after the id goes; further spaces belong to the text. "set 1041" with
  // nothing after it sets an empty text.
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  if (verb == "click")
    dialog.clickButton(id);
  else if (verb == "set")
    dialog.setItemText(id, rest);
  else if (verb == "type")
    dialog.typeText(id, rest);
  else if (verb == "check")
    dialog.setChecked(id, std::atoi(rest.c_str()) != 0);
  else if (verb == "choose")
    dialog.chooseItem(id, std::atoi(rest.c_str()));
}

}  // namespace

// False means only that the file could not be opened; lines with an unknown first word are passed
// over without notice.
bool loadScript(const std::string& path, ScriptedInterface& script) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == '@' || line[0] == '#') continue;
    std::string word = line.substr(0, line.find(' '));
    std::string rest = line.size() > word.size() ? trimmed(line.substr(word.size())) : std::string();
    if (word == "yes" || word == "ok")
      script.answerYes();
    else if (word == "no" || word == "cancel")
      script.answerNo();
    else if (word == "folder")
      script.answerFolder(splitEscaped(rest, '\0').front());
    else if (word == "files") {
      std::vector<std::string> paths;
      // Without this test an empty argument would give one empty path; a bare "files" thus answers
      // with no files, as a cancelled dialog does.
      if (!rest.empty()) paths = splitEscaped(rest, '|');
      script.answerFiles(paths);
    } else if (word == "dialog") {
      std::size_t colon = rest.find(':');
      // "dialog 1041: set 1026 abc; click 1" gives the id 1041 and two actions. Without a colon
      // the whole rest is the id and the list of actions is empty.
      int id = std::atoi(rest.substr(0, colon).c_str());
      std::vector<std::string> actions =
          colon == std::string::npos ? std::vector<std::string>{} : splitEscaped(rest.substr(colon + 1), ';');
      // The actions are captured by value, since the handler can be called after this loop has
      // moved on. They are trimmed so that spaces around ";" do no harm.
      script.onDialog(id, [actions](Dialog& dialog) {
        for (const std::string& action : actions) act(dialog, trimmed(action));
      });
    }
  }
  return true;
}

bool installScriptFromEnvironment() {
  const char* path = std::getenv("ORVANE_UI_SCRIPT");
  // An empty variable counts as unset, and the interface in use stays.
  if (!path || !*path) return false;
  auto script = std::make_unique<ScriptedInterface>();
  if (!loadScript(path, *script)) return false;
  script->writeRecordsTo(path);
  script->setEndsProcess(true);
  installInterface(std::move(script));
  return true;
}

}  // namespace ui::testing
