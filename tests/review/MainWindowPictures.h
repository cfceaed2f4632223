#pragma once
#include <filesystem>
#include <functional>

namespace ui {
class Dialog;
namespace testing {
class ScriptedInterface;
}
}  // namespace ui

namespace review {

// Draws the main window with the file view in each arrangement on each tab, into
// "158_ARRANGEMENT_tabINDEX.png"; `check` sees the panel, its pages and bars in each arrangement.
bool saveMainWindowPictures(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder,
                            const std::function<void(const ui::Dialog&)>& check);

// The same with the project view on an open project, into "157_ARRANGEMENT_tabINDEX.png".
bool saveProjectViewPictures(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder,
                             const std::function<void(const ui::Dialog&)>& check);

}  // namespace review
