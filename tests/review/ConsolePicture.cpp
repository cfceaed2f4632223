#include "tests/review/ConsolePicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "app/CMainFrame.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "tools/JdkTool.h"

namespace review {
namespace {

// Line 6 is where the session stops, in the loop's first round.
const char* const helloSource =
    "public class Hello {\n"
    "    public static void main(String[] args) {\n"
    "        String greeting = \"Hello\";\n"
    "        int count = 3;\n"
    "        for (int i = 0; i < count; i++) {\n"
    "            System.out.println(greeting + \", world \" + i);\n"
    "        }\n"
    "    }\n"
    "}\n";

// Processes events until `done`, for at most thirty seconds.
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 30000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// jdb takes the next command once it shows `prompt` as the last line, after `answer`.
bool answered(OrvaneDoc& doc, const std::string& answer, const std::string& prompt) {
  std::lock_guard<std::mutex> lock(doc.lock());
  bool found = false;
  for (const OrvaneDoc::Line& line : doc.lines()) found = found || line.text().find(answer) != std::string::npos;
  return found && !doc.lines().empty() && doc.lines().back().text() == prompt;
}

}  // namespace

bool saveConsolePicture(const std::filesystem::path& file) {
  QTemporaryDir folder;
  const std::string classes = folder.path().toStdString(), tools = JdkTool::installedToolsFolder();
  std::ofstream(classes + "/Hello.java") << helloSource;
  // With its local variables' names, which `locals` shows.
  if (QProcess::execute(QString::fromStdString(tools + "javac"),
                        {"-g", "-d", folder.path(), folder.path() + "/Hello.java"}) != 0)
    return false;
  OrvaneDoc doc("Hello");
  OrvaneView view(doc, {tools + "jdb", "jdb -classpath " + classes + " -sourcepath " + classes + " Hello", "", true});
  CMainFrame frame(view);
  frame.resize(640, 400);
  frame.show();
  // What is typed, the answer it waits for, and jdb's prompt after it: before the run, then of
  // the stopped thread.
  const struct Step {
    const char* command;
    const char* answer;
    const char* prompt;
  } steps[] = {
      {"", "Initializing jdb", "> "},
      {"stop at Hello:6\\n", "Deferring breakpoint Hello:6", "> "},
      {"run\\n", "Breakpoint hit", "main[1] "},
      {"locals\\n", "count = 3", "main[1] "},
  };
  for (const Step& step : steps) {
    view.typeText(step.command);
    if (!waitFor([&] { return answered(doc, step.answer, step.prompt); })) return false;
  }
  QCoreApplication::processEvents();
  return frame.saveImage(file.string());
}

}  // namespace review
