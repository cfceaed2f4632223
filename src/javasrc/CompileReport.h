#pragma once
#include <functional>

// The report after a compile command, the same for the file view and the project view, which
// only call run:
//
//   CompileReport::run([&] {
//     Compiler compiler;
//     bool wroteOutput = compiler.compile(source, 1);
//     return CompileReport::Outcome{wroteOutput, compiler.cancelled()};
//   });
class CompileReport {
 public:
  // What a compile command came to: whether javac wrote anything (in any of its compiles), and
  // whether the user cancelled it.
  struct Outcome {
    bool wroteOutput = false;
    bool cancelled = false;
  };

  // Runs the command, then reports: nothing after Cancel; after diagnostics the exclamation when
  // JAVAC_SOUND_ONERROR is on and the log; without them the asterisk when JAVAC_SOUND_ONSUCCESS
  // is on. Compiler::CannotCompileE and FileNotOpenE show their message; a declined split
  // (Compiler::DontWantToSplitE) ends the command quietly.
  static void run(const std::function<Outcome()>& command);

 private:
  static void report(Outcome outcome);
};
