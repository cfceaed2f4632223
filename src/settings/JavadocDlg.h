#pragma once
#include <string>
#include <vector>

#include "settings/DocletFilesPage.h"
#include "settings/DocletOptionsPage.h"
#include "settings/JavadocFilesPage.h"
#include "settings/JavadocOptionsPage.h"
#include "settings/SourceFilesPage.h"
#include "settings/TabbedDialog.h"
#include "util/Tempfile.h"

// "javadoc": every javadoc setting on five pages, the files and packages to document, and paths
// for this run in the place of the configuration's. "Run javadoc" takes the pages' values into
// the settings, saves them, and prepares javadoc's input: a list file with one file per line, or
// the files themselves when the list file cannot name them. The caller builds javadoc's command
// line from the settings, the four paths and inputArgument() after OK.
class JavadocDlg : public TabbedDialog {
 public:
  explicit JavadocDlg(std::string inputFiles, ui::Dialog* parent = nullptr);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

  // The input as one argument: the direct list when there is one, else "@" and the list file.
  std::string inputArgument() const;
  // The Java files as the user left them, for the next run.
  const std::string& inputFiles() const { return inputFiles_; }
  const std::string& classpath() const { return classpath_; }
  const std::string& sourcepath() const { return sourcepath_; }
  const std::string& bootclasspath() const { return bootclasspath_; }
  const std::string& extdirs() const { return extdirs_; }
  const Tempfile& listFile() const { return listFile_; }

  // The names of the Java files: a name in double quotes runs to the next double quote, any
  // other to the next blank.
  static std::vector<std::string> splitNames(const std::string& text);

 private:
  // A path of the run and its field, in the order in which the page shows and gives them.
  struct RunPath {
    int field;
    std::string JavadocDlg::*path;
  };
  static const RunPath runPaths[];

  void collectValues();
  // Writes the names to the list file; false when they are to be passed directly.
  bool writeListFile(const std::vector<std::string>& names);

  SourceFilesPage source_{this};
  JavadocFilesPage files_{this};
  JavadocOptionsPage options_{this};
  DocletFilesPage docletFiles_{this};
  DocletOptionsPage docletOptions_{this};
  std::string inputFiles_;
  std::string directList_;
  Tempfile listFile_{"Orvane_javadoc_list"};
  std::string classpath_, sourcepath_, bootclasspath_, extdirs_;
};
