#pragma once
#include "resources/templates/FileViewIds.h"
#include "tools/ToolPanel.h"

// A tool panel without a view of its own, for the tool starts, which need no window.
class PlainToolPanel : public ToolPanel {
 public:
  PlainToolPanel() : ToolPanel(tpl::fileView::templateId, nullptr, nullptr) {}
  void setTitle() override {}
  // jshell in the current folder, without a class path.
  bool jshellPlace(std::string& folder, std::string& classpath) override {
    folder = ".";
    classpath.clear();
    return true;
  }
  int keyButton(Key) const override { return 0; }
};
