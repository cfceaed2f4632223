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

// The page "JDK tools": the tools folder, the text editor as a choice, the desktop's shortcuts.
namespace wording {

inline constexpr const char* toolsFolderLabel = "Tools directory";
inline constexpr const char* javaPathTip = "Folder containing the file javac (created by the installation of the JDK)";
inline constexpr const char* locateJavacTip = "Locate the file javac in the JDK installation folder";
inline constexpr const char* textEditorChoice = "Text editor";
inline constexpr const char* displayTextEditorTip =
    "Display compiler (and other) diagnostics with the desktop's text editor";
inline constexpr const char* shortcutGroup = " Create desktop shortcut to Orvane ";
inline constexpr const char* onDesktopTip = "Create an icon on the desktop. A double click on it will start Orvane.";
inline constexpr const char* inStartmenuTip =
    "Create an entry in the desktop's applications menu that will start Orvane.";

// The editor page: an editor that is a program rather than an ".exe"; Notepad as a choice is
// textEditorChoice above.
inline constexpr const char* useTextEditorTip = "Use the desktop's text editor as the java source file editor";
inline constexpr const char* someOtherEditorTip =
    "Use a user-defined editor for java source file editing. You must provide the path of your editor's program or "
    "jar file.";
inline constexpr const char* editorTargetTip = "Path of the editor program or jar file";
inline constexpr const char* editorBrowseTip = "Locate editor program or jar file";
inline constexpr const char* editorBrowseFilter = "programs and java archives|*;*.jar||";

// Path lists here are separated by ":".
inline constexpr const char* tagletPathTip =
    "Search path for finding taglet class files (.class). Separate multiple paths with a colon (:)";

}  // namespace wording

// The jar dialog: the archive opens in the desktop's archive manager.
namespace wording {

inline constexpr const char* openAsZipTip =
    "After having run jar, open archive as zip archive, using an archive manager";

// Where the Windows tooltips name a file by its full name, these name its path.
inline constexpr const char* helpFileTip =
    "Path of an alternate help file that the HELP link in the top and bottom navigation bars link to.";
inline constexpr const char* stylesheetTip = "Path of an alternate HTML stylesheet file";
inline constexpr const char* archiveTip = "Path of the archive file";
inline constexpr const char* manifestFileTip = "Path of a file containing a user-supplied manifest";
inline constexpr const char* cpFromEnvAlwaysTip =
    "Disable the user's classpath definition and enable the environment variable.";

}  // namespace wording

// The utilities page of the tool panels: the shortcut is a desktop entry.
namespace wording {

inline constexpr const char* shortcutButton = "Shortcut";
inline constexpr const char* shortcutButtonTip =
    "Create a desktop shortcut to a Java application on the desktop or in the desktop's applications menu";

}  // namespace wording

// The program that opens zip archives, as messages name it.
namespace wording {

inline constexpr const char* archiveManager = "archive manager";

}  // namespace wording

// The welcome of a first use: javac has no ".exe", the field is named by its label toolsFolderLabel
// (the body ends with that label, then "\".\n"), and a JDK that the machine has is named.
namespace wording {

inline constexpr const char* firstUseBodyStart =
    "Please make sure that you have an installation of a JDK (J2SE) on your system.\n\n"
    "On the next display you will have to tell Orvane where the JDK programs are located.\n"
    "Look for a file \"javac\" in a \"bin\" subfolder of the JDK installation tree and\n"
    "enter it in the field \"";
inline constexpr const char* foundJdkStart = "Orvane has found a JDK in ";
inline constexpr const char* foundJdkEnd = " and entered it for you.";

}  // namespace wording

// The project selection's button that makes Orvane open .jdp files: a double click in the file
// manager, not in Explorer.
namespace wording {
inline constexpr const char* associateProjectFiles =
    "Click here to make Orvane the default program for\nopening .jdp files (file manager double-click)";

}  // namespace wording

// The shortcut dialog: a shortcut is a desktop entry, the start menu the applications menu, and
// java without a console is java itself.
namespace wording {

inline constexpr const char* shortcutCaption = "Create desktop shortcut to Java application";
inline constexpr const char* shortcutApplicationTip = ".class or .jar file to be represented by a desktop shortcut";
inline constexpr const char* shortcutBrowseTip = "Locate class or jar file to be represented by a desktop shortcut";
inline constexpr const char* shortcutStartmenuTip =
    "Create an entry for your java application in the desktop's applications menu";
inline constexpr const char* shortcutStartmenuFolderTip =
    "Folder below the desktop's applications folder (empty: the applications folder itself)";
inline constexpr const char* shortcutBrowseStartmenuTip = "Find a folder below the desktop's applications folder";
inline constexpr const char* shortcutLocationCheckTip =
    "Create a desktop shortcut to your java application in a folder of your choice";
inline constexpr const char* shortcutTruncatedWarning =
    "Warning: the desktop entry may have truncated shortcut arguments!";
// The special folder that the desktop names none for, by its number.
inline constexpr const char* specialFolderLookupFailed = "Special folder lookup(";

}  // namespace wording

// A file named with its folders is a path here, in the texts that name one.
namespace wording {

inline constexpr const char* sourceFieldTip =
    "Java source file path. If empty, pressing the Edit button will let you create a new file";
inline constexpr const char* classFieldTip =
    "Path of the executable class file, optionally followed by runtime arguments";
inline constexpr const char* htmlFieldTip = "HTML file path";
inline constexpr const char* noJarArchive = "No valid jar archive path available.";
inline constexpr const char* badJarBaseFolder = "Invalid basefolder path.";

}  // namespace wording
