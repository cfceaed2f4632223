#pragma once
#include <functional>
#include <string>

// The report after a compile command, the same for the file view and the project view, which
// only call run:
//
//   CompileReport::run([&] {
//     Compiler compiler;
//     bool wroteOutput = compiler.compile(source, 1);
//     return CompileReport::of(compiler, wroteOutput);
//   });
class Compiler;

class CompileReport {
 public:
  // What a compile command came to: whether javac wrote anything (in any of its compiles),
  // whether the user cancelled it, and whether it failed: with its message shown already, or
  // with `failure` to show.
  struct Outcome {
    bool wroteOutput = false;
    bool cancelled = false;
    bool failed = false;
    std::string failure;
  };
  // The outcome of the compiler's last compile, which returned `wroteOutput`.
  static Outcome of(const Compiler& compiler, bool wroteOutput);

  // Runs the command, then reports: nothing after Cancel; after a failure its message, if any,
  // and the exclamation when JAVAC_SOUND_ONERROR is on; after diagnostics the exclamation and
  // the log; without them the asterisk when JAVAC_SOUND_ONSUCCESS is on. Compiler::CannotCompileE and FileNotOpenE show their message; a declined split
  // (Compiler::DontWantToSplitE) ends the command quietly.
  static void run(const std::function<Outcome()>& command);

 private:
  static void report(Outcome outcome);
};
