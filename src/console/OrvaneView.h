#pragma once
#include <functional>
#include <memory>
#include <string>

class QWidget;
class OrvaneDoc;

// The console view: paints the line store on a grid of character cells in the system's
// fixed-pitch font, runs the one program of the console with its standard streams connected to
// it, and sends what the user types to the program line by line. Everything here runs on the
// UI thread.
class OrvaneView {
 public:
  // What the console runs.
  struct Run {
    std::string executable;  // the program file
    std::string command;     // the command line; its first word is the argument-0 slot
    std::string folder;      // the folder the program runs in; empty: ours
    bool debug = false;      // a debugger session
  };
  enum RunState { NotStarted = -1, Ended = 0, Running = 1 };

  OrvaneView(OrvaneDoc& doc, Run run, QWidget* parent = nullptr);
  // Ends a program that still runs and waits for the run's threads.
  ~OrvaneView();
  OrvaneView(const OrvaneView&) = delete;
  OrvaneView& operator=(const OrvaneView&) = delete;

  // The widget to host in the console window; the view owns it.
  QWidget* widget() const;
  OrvaneDoc& document() const;
  const Run& run() const;

  // Starts the run, once. The view does so itself when its widget is first shown.
  void startRun();
  RunState runState() const;

  // Types text into the input line as if the user had typed it; the two characters "\n"
  // (backslash, n) are Enter, which sends the line. An empty text only processes what is
  // pending.
  void typeText(const std::string& text);

  // The edit commands and their enabling; select all is always enabled.
  void copy();
  void paste();
  void selectAll();
  bool canCopy() const;
  bool canPaste() const;

  // F5 to F12 go to this handler before anything else sees them: key index 0 (F5) to 7 (F12),
  // group Shift 1 + Ctrl 2 + Alt 4. Their releases are swallowed. Without a handler they do
  // nothing.
  void setFunctionKeyHandler(std::function<void(int keyIndex, int group)> handler);

  // The file commands: recording of completed lines and saving of everything shown, each
  // with its save dialog and messages.
  void saveDisplay();
  bool startRecording();
  void stopRecording();
  bool isRecording() const;

  // Closing the console window: a program that still runs gets SIGTERM (SIGKILL two seconds
  // later) and is reaped; then the process ends with `exitCode`, 0 when the user closes it.
  void close(int exitCode = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
