#pragma once
#include <iterator>
#include <string_view>

// The sections of the user's guide that Help commands open. Every Help command names one of
// these, so that each place it can open is known here and found in the guide.
enum class GuideAnchor {
  Start,  // the guide's first page
  FileView,
  ProjectView,
  ProjectFiles,
  Console,
  NewFile,
  UserTemplate,
  Shortcut,
  JarMenu,
  JavadocMenu,
  Jdb,
  JdbParams,
  JdkToolsPage,
  JavacPage,
  JavaPage,
  AppletviewerPage,
  EditorPage,
  PathsPage,
  Tests,
};

struct GuideAnchorEntry {
  GuideAnchor anchor;
  std::string_view text;  // what follows the guide's path: "#jdb", or nothing for its start
};

inline constexpr GuideAnchorEntry guideAnchors[] = {
    {GuideAnchor::Start, ""},
    {GuideAnchor::FileView, "#fileview"},
    {GuideAnchor::ProjectView, "#projectview"},
    {GuideAnchor::ProjectFiles, "#projectfiles"},
    {GuideAnchor::Console, "#console"},
    {GuideAnchor::NewFile, "#newfile"},
    {GuideAnchor::UserTemplate, "#usertemplate"},
    {GuideAnchor::Shortcut, "#shortcut"},
    {GuideAnchor::JarMenu, "#jarmenu"},
    {GuideAnchor::JavadocMenu, "#javadocmenu"},
    {GuideAnchor::Jdb, "#jdb"},
    {GuideAnchor::JdbParams, "#jdbparams"},
    {GuideAnchor::JdkToolsPage, "#configTab1"},
    {GuideAnchor::JavacPage, "#javacparameters"},
    {GuideAnchor::JavaPage, "#javaparameters"},
    {GuideAnchor::AppletviewerPage, "#appletviewerparameters"},
    {GuideAnchor::EditorPage, "#editorparameters"},
    {GuideAnchor::PathsPage, "#paths"},
    {GuideAnchor::Tests, "#tests"},
};

// The table holds every anchor once, in the order of the enumeration.
constexpr bool guideAnchorsInOrder() {
  for (int i = 0; i < static_cast<int>(std::size(guideAnchors)); ++i)
    if (guideAnchors[i].anchor != static_cast<GuideAnchor>(i)) return false;
  return std::size(guideAnchors) == static_cast<int>(GuideAnchor::Tests) + 1;
}
static_assert(guideAnchorsInOrder());

constexpr std::string_view anchorText(GuideAnchor anchor) { return guideAnchors[static_cast<int>(anchor)].text; }
