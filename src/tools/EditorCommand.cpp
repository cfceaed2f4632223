/*
 * Turns a file and a line into an editor's argument vector and starts it detached. Control enters
 * at open, which picks one of three routes from the settings: the desktop's application, a Java
 * archive or a program. The first and the last share arguments(), which chooses a pattern by
 * program name and fills it in; the desktop route wraps those words through the desktop entry.
 * Nothing is kept between calls.
 */
#include "tools/EditorCommand.h"

#include <array>
#include <utility>

#include "platform/process/CommandLine.h"
#include "platform/process/DetachedStart.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/shell/DesktopApplication.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/Settings.h"
#include "tools/DetachedSubprocess.h"
#include "tools/JarEditor.h"
#include "util/Filespec.h"
#include "util/SystemErrorText.h"

namespace {

// The size must equal the number of entries: a larger one would leave null pointers, which
// knownPattern would then compare with a string. Names match whole and by case.
constexpr std::array<std::pair<const char*, const char*>, 19> knownEditors{{
    {"gedit", "+%l %f"},        {"gnome-text-editor", "+%l %f"}, {"pluma", "+%l %f"},  {"xed", "+%l %f"},
    {"vim", "+%l %f"},          {"gvim", "+%l %f"},              {"nvim", "+%l %f"},   {"emacs", "+%l %f"},
    {"emacsclient", "+%l %f"},  {"nano", "+%l %f"},              {"micro", "+%l %f"},  {"geany", "+%l %f"},
    {"kate", "--line %l %f"},   {"kwrite", "--line %l %f"},      {"mousepad", "--line %l %f"},
    {"code", "--goto %f:%l"},   {"codium", "--goto %f:%l"},      {"code-oss", "--goto %f:%l"},
    {"subl", "%f:%l"},
}};

std::string programName(const std::string& program) {
  const std::string::size_type slash = program.rfind('/');
  return slash == std::string::npos ? program : program.substr(slash + 1);
}

// The search resumes after the inserted value, so a code inside the value is left alone and the
// loop ends. With "%f" and the value "/x/%f.txt", the next search starts at offset 9, past the
// inserted name.
std::string replaced(std::string word, const std::string& code, const std::string& value) {
  for (std::string::size_type at = 0; (at = word.find(code, at)) != std::string::npos; at += value.size())
    word.replace(at, code.size(), value);
  return word;
}

// The desktop's application for Java sources; text/x-java is a kind of text/plain, so GIO falls
// back to the plain-text default by itself, and the explicit second look covers a database
// that lacks the type.
shell::DesktopApplication javaSourceEditor() {
  shell::DesktopApplication application = shell::DesktopApplication::forType("text/x-java");
  return application.found() ? application : shell::DesktopApplication::forType("text/plain");
}

// Each failure shows its own message here: an empty vector means no usable desktop entry, while a
// failed start names the whole command.
bool startInTextEditor(const std::string& file, int line, const std::string& folder) {
  const std::vector<std::string> argv =
      EditorCommand::desktopCommand(javaSourceEditor(), file, line, theSettings().EDITOR_LINE_ARGUMENTS);
  if (argv.empty()) {
    ui::messageBox(std::string("Unable to start ") + wording::textEditor +
                   ".\n\nNo program is registered for .txt files.");
    return false;
  }
  proc::StartError failure;
  if (proc::DetachedStart::startArgv(argv, folder, failure)) return true;
  ui::messageBox("Can't start " + proc::CommandLine::join(argv) + "\n" + startFailureText(failure));
  return false;
}

}  // namespace

std::string EditorCommand::knownPattern(const std::string& name) {
  for (const auto& [editor, pattern] : knownEditors)
    if (name == editor) return pattern;
  return {};
}

std::vector<std::string> EditorCommand::arguments(const std::string& program, const std::string& file, int line,
                                                  const std::string& lineArguments) {
  if (file.empty()) return {};
  const std::string pattern = !lineArguments.empty() ? lineArguments : knownPattern(programName(program));
  // Without a line the whole pattern is dropped, along with other options it holds, since a
  // leftover "%l" would have no value.
  if (line == noLine || pattern.empty()) return {file};
  std::vector<std::string> words = proc::CommandLine::argumentWords(pattern);
  // The line first: a file name may itself hold "%l".
  for (std::string& word : words) word = replaced(replaced(word, "%l", std::to_string(line)), "%f", file);
  return words;
}

std::vector<std::string> EditorCommand::desktopCommand(const shell::DesktopApplication& application,
                                                       const std::string& file, int line,
                                                       const std::string& lineArguments) {
  // An Exec line that cannot be split counts as an empty one. Its first word is needed only to
  // choose the pattern; the application itself puts the finished words into its command.
  std::vector<std::string> exec = shell::splitExecLine(application.exec()).value_or(std::vector<std::string>{});
  if (exec.empty()) return {};
  return application.commandWithWords(arguments(exec.front(), file, line, lineArguments));
}

bool EditorCommand::open(const std::string& file, int line) {
  Settings& settings = theSettings();
  // The dialog runs only when neither kind of editor is set. The settings are read again below,
  // because the dialog may have changed either.
  if (!settings.EDITOR_NOTEPAD && settings.EDITOR_TARGET.empty() &&
      settings.runDialog(tpl::settingsDialog::editorPageIndex) != ui::IdOk)
    return false;
  const std::string folder = Filespec(file).folder();
  if (settings.EDITOR_NOTEPAD) {
    startInTextEditor(file, line, folder);
    return true;
  }
  const std::string editor = Filespec::normalise(settings.EDITOR_TARGET);
  if (editor.empty()) {
    ui::messageBox("No editor definition available from settings.");
    return false;
  }
  if (settings.editorIsJar()) {
    if (!JarEditor::start(editor, file, folder))
      ui::messageBox("Unable to activate " + proc::CommandLine::quote(editor) + " " +
                     (file.empty() ? std::string() : Filespec(file).quoted()));
    return true;
  }
  // The editor is its own argument 0. For an empty file nothing follows it, so the editor starts
  // without a document.
  std::vector<std::string> argv{editor};
  for (std::string& argument : arguments(editor, file, line, settings.EDITOR_LINE_ARGUMENTS))
    argv.push_back(std::move(argument));
  proc::StartError failure;
  if (!proc::DetachedStart::startArgv(argv, folder, failure)) DetachedSubprocess::reportStartFailure(editor, failure);
  return true;
}
