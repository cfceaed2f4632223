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

// F6 is the same on every system here: its tooltip names no exception for an old Windows.
inline constexpr const char* jdbKeyF6Tip = "String sent to jdb when pressing key F6 (possibly with Shift, Ctrl or Alt)";

// The compiler's sounds are the desktop's event sounds, not Windows' Asterisk and Exclamation.
inline constexpr const char* successSoundTip =
    "Play the desktop's information sound at the end of a compilation without diagnostics";
inline constexpr const char* diagnosticsSoundTip =
    "Play the desktop's warning sound at the end of a compilation that produced diagnostics";

// "Show java version" without a tools folder.
inline constexpr const char* noJavaFolder =
    "Don't know where to look for java. Please set tools directory in common parameters panel.";

}  // namespace wording
