#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "javasrc/JavaSourcefile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

// A project folder with a blank in its name, the configuration file naming the installed JDK
// and nothing else, theSettings fresh and no project open.
class ProjectFolderCase : public ::testing::Test {
 protected:
  void SetUp() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    std::filesystem::create_directories(configFile().parent_path());
    testenv::writeFile(configFile(), "JAVA_PATH  " + JdkTool::installedToolsFolder() + "\n");
    folder = testenv::freshFolder("project folder");
  }
  void TearDown() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    std::filesystem::remove(configFile());
  }

  static std::filesystem::path configFile() { return Settings().configurationFile(); }
  std::string projectPath() const { return (folder / "demo.jdp").string(); }
  void source(const std::string& name, const std::string& text = "class Plain {}\n") {
    testenv::writeFile(folder / name, text);
  }
  // A new current project whose sources are the files named in the token list text.
  ProjectContext& newProject(const std::string& sources) {
    theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Create));
    ProjectContext& project = *theSettings().currentProject();
    project.sources().fromString(sources);
    return project;
  }
  static std::vector<std::string> sourceNames(const ProjectContext& project) {
    std::vector<std::string> names;
    for (const auto& file : project.sources().files()) names.push_back(file->name().name());
    return names;
  }
  // A list box's entries, sorted here so that the check does not depend on the list's collation.
  static std::vector<std::string> entries(const ui::Dialog& dialog, int list) {
    std::vector<std::string> texts;
    for (int i = 0; i < dialog.count(list); ++i) texts.push_back(dialog.stringAt(list, i));
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  ui::testing::ScriptedUi script;
  std::filesystem::path folder;
};
