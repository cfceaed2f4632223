#pragma once
#include <functional>
#include <string>

class Compiler;

// The report after a compile command, the same for the file view and the project view, which
// only call run:
//
//   CompileReport::run([&] {
//     Compiler compiler;
//     bool wroteOutput = compiler.compile(source, 1);
//     return CompileReport::of(compiler, wroteOutput, "Hello.java");
//   });
class CompileReport {
 public:
  // What a compile command came to.
  struct Outcome {
    bool wroteOutput = false;  // javac wrote anything, in any of its compiles
    bool cancelled = false;    // the user cancelled it
    bool failed = false;       // it failed: with its message shown already, or with `failure` to show
    std::string failure;
    std::string subject;   // what was compiled: "Hello.java", "project demo"
    int files = 1;         // sources given to javac; 0 when nothing needed compiling
    bool project = false;  // the project view's compile
    std::string folder;    // javac's working folder, from which its messages name relative paths
  };
  // The outcome of the compiler's last compile, which returned `wroteOutput`, of `subject`.
  static Outcome of(const Compiler& compiler, bool wroteOutput, std::string subject = {});

  // Runs the command, then reports; the status line tells the outcome, and once in a session
  // that javac is no longer kept ready. Nothing more after
  // Cancel. After a failure its message, if any, and the exclamation when JAVAC_SOUND_ONERROR is
  // on. After a compile that wrote anything, the exclamation, and javac's messages in the
  // "Compile messages" window when JAVAC_MESSAGE_LIST is on and the log holds any, else the log
  // in the editor; without output the asterisk when JAVAC_SOUND_ONSUCCESS is on.
  // Compiler::CannotCompileE and FileNotOpenE show their message; a declined split
  // (Compiler::DontWantToSplitE) ends the command quietly.
  static void run(const std::function<Outcome()>& command);

 private:
  static void report(const Outcome& outcome, double seconds);
  static void reportMessages(const Outcome& outcome);
};
