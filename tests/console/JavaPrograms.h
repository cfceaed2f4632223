/*
 * Keeps Java sources as string literals and turns them into command lines that a test can run. The
 * first request for a command line makes classFolder write the sources to a fresh folder and
 * compile them; later requests reuse that folder. A program is chosen by its class name, with its
 * arguments added as plain text. The path of the java executable is given separately, since the
 * command line starts with the bare word java.
 */
#pragma once
// Small Java programs that the console tests run with the machine's JDK, compiled once per
// test binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace javaprograms {

// The classes are not public, so they can share one source file; Java wants a public class in a
// file of its own name. Tests compare the output exactly, so print and println are not
// interchangeable: PrintX and LongLine leave their last line unfinished. The long sleeps last ten
// minutes, so a test has to end those programs itself. PidSleeper writes to a .part file and
// renames it when complete, so that whoever waits for the named file does not find it half
// written.
inline const char* const source = R"java(
import java.io.*;
import java.nio.charset.StandardCharsets;

class PrintX { public static void main(String[] a) { System.out.print("x"); } }

class LongLine {
  public static void main(String[] a) {
    StringBuilder text = new StringBuilder();
    for (int i = 0; i < 200000; ++i) text.append((char) ('a' + i % 26));
    System.out.print(text);
  }
}

class Flood {
  public static void main(String[] a) {
    for (int i = 0; i < 100000; ++i) System.out.println("flood line " + i);
  }
}

class Silent { public static void main(String[] a) { } }

class ExitWith { public static void main(String[] a) { System.out.print("bye"); System.exit(Integer.parseInt(a[0])); } }

class ToError { public static void main(String[] a) { System.err.print("oops"); } }

class RawBytes {
  // Writes each argument, a hex byte or "pause" (a short sleep between two writes).
  public static void main(String[] a) throws Exception {
    for (String s : a) {
      if (s.equals("pause")) { Thread.sleep(300); continue; }
      System.out.write(Integer.parseInt(s, 16));
      System.out.flush();
    }
  }
}

class LineEcho {
  // Prints its arguments as lines, then echoes each line of its input as [line]; "EOF" at the
  // end of the input.
  public static void main(String[] a) throws Exception {
    PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), true, "UTF-8");
    BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
    for (String s : a) out.println(s);
    for (String line; (line = in.readLine()) != null; ) out.println("[" + line + "]");
    out.println("EOF");
  }
}

class ByteEcho {
  // Prints each byte of its input in hex; "EOF" at the end of the input.
  public static void main(String[] a) throws Exception {
    for (int b; (b = System.in.read()) >= 0; ) { System.out.print(String.format("%02x ", b)); System.out.flush(); }
    System.out.println("EOF");
  }
}

class Ticker {
  // Prints a tick every 100 ms until a line arrives on its input, then prints the line.
  public static void main(String[] a) throws Exception {
    Thread ticks = new Thread(() -> {
      try { for (int i = 0; ; ++i) { System.out.println("tick " + i); Thread.sleep(100); } }
      catch (InterruptedException e) { }
    });
    ticks.setDaemon(true);
    ticks.start();
    BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
    String line = in.readLine();
    ticks.interrupt();
    ticks.join();
    System.out.println("got:[" + line + "]");
  }
}

class InputCloser {
  // Closes its input, says so, and waits.
  public static void main(String[] a) throws Exception {
    System.in.close();
    System.out.println("closed");
    Thread.sleep(600000);
  }
}

class LateReader {
  // Reads nothing until the file its argument names exists, then counts its input to the end.
  public static void main(String[] a) throws Exception {
    System.out.println("waiting");
    while (!new File(a[0]).exists()) Thread.sleep(10);
    long count = 0;
    byte[] buffer = new byte[65536];
    for (int n; (n = System.in.read(buffer)) != -1;) count += n;
    System.out.println("read " + count);
  }
}

class InputToEnd {
  // Echoes each line of its input as [line]; at the end of the input prints "EOF" and waits.
  public static void main(String[] a) throws Exception {
    BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
    for (String line; (line = in.readLine()) != null; ) System.out.println("[" + line + "]");
    System.out.println("EOF");
    Thread.sleep(600000);
  }
}

class PidSleeper {
  // Writes its process id into the file that its argument names, then waits far longer than any
  // test.
  public static void main(String[] a) throws Exception {
    File part = new File(a[0] + ".part");
    try (PrintStream out = new PrintStream(part)) { out.print(ProcessHandle.current().pid()); }
    part.renameTo(new File(a[0]));
    Thread.sleep(600000);
  }
}

class Sleeper {
  // Prints a line, then waits far longer than any test.
  public static void main(String[] a) throws Exception {
    System.out.println("sleeping");
    Thread.sleep(600000);
  }
}
)java";

// The debugger's example: compiled with debugging information.
inline const char* const helloSource = R"java(
public class Hello {
  public static void main(String[] args) {
    int answer = 42;
    String greeting = "hello";
    System.out.println(greeting + " " + answer);
  }
}
)java";

// The folder that holds the compiled classes.
inline const std::string& classFolder() {
  // The lambda runs on the first call, and C++ lets just one thread run it while others wait. A
  // failed compilation is not tried again either: the folder name is stored all the same.
  static const std::string folder = [] {
    std::filesystem::path dir = testenv::freshFolder("java");
    testenv::writeFile(dir / "Programs.java", source);
    // Hello is a public class, so the file has to bear its name.
    testenv::writeFile(dir / "Hello.java", helloSource);
    std::string output;
    // The option -g adds the names of local variables such as answer and greeting to the class
    // files, and -d puts the classes directly into the folder that command passes as class path.
    int status = testenv::run({JdkTool::installedToolsFolder() + "javac", "-g", "-d", dir.string(),
                               (dir / "Programs.java").string(), (dir / "Hello.java").string()},
                              &output);
    // An ASSERT macro returns without a value and would not compile in a lambda that returns a
    // string. This marks the running test as failed and carries on, with the compiler's output as
    // the explanation.
    if (status != 0) ADD_FAILURE() << "javac failed: " << output;
    return dir.string();
  }();
  return folder;
}

// The name is joined on without a separator, so a folder has to come with its closing slash.
inline std::string java() { return JdkTool::installedToolsFolder() + "java"; }

// The command line that runs a class of the programs above with its arguments.
inline std::string command(const std::string& program, const std::string& arguments = "") {
  // Nothing is quoted: the text 41 c1 for RawBytes makes two arguments. Without arguments no space
  // is left at the end.
  return "java -cp " + classFolder() + " " + program + (arguments.empty() ? "" : " " + arguments);
}

}  // namespace javaprograms
