#pragma once

// Texts whose Windows wording names something this platform does not have, in this platform's
// words: where a permanent environment variable is defined, what stands for Notepad.
namespace wording {

inline constexpr const char* permanentDefinitionHint =
    "For a permanent definition please update your shell profile. Consult Orvane's usersguide.htm for more "
    "information.";
inline constexpr const char* permanentDefinitionReminder = "\nUpdate your shell profile\nfor a permanent definition!";

// Notepad, in a sentence: the program that the desktop registers for ".txt" files.
inline constexpr const char* textEditor = "the desktop's text editor";

// The tools carry no ".exe" here.
inline constexpr const char* noToolsFolder = "No path to javac and other tools available from settings";

// The editor page: Notepad as a choice, and an editor that is a program rather than an ".exe".
inline constexpr const char* textEditorChoice = "Text editor";
inline constexpr const char* useTextEditorTip = "Use the desktop's text editor as the java source file editor";
inline constexpr const char* someOtherEditorTip =
    "Use a user-defined editor for java source file editing. You must provide a file specification for your "
    "editor's program or jar file.";
inline constexpr const char* editorTargetTip = "File specification for editor program or jar file";
inline constexpr const char* editorBrowseTip = "Locate editor program or jar file";
inline constexpr const char* editorBrowseFilter = "programs and java archives|*;*.jar||";

}  // namespace wording
