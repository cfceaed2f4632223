#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <future>

#include "console/RunFixture.h"

using Doc = OrvaneDoc;
using RunTest = RunFixture;

TEST_F(RunTest, OutputThenTwoLineEndsAndTheBanner) {
  startJava("PrintX");
  ASSERT_TRUE(waitForEnd());
  EXPECT_FALSE(events.wroteNothing);
  EXPECT_EQ(run->state(), ConsoleRun::Ended);
  std::vector<std::string> expected = {"", "", "x", "", ConsoleRun::endBanner, "Program ended with exit code 0", ""};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(attributeOf(2), Doc::Output);
  EXPECT_EQ(attributeOf(4), Doc::Message);
  EXPECT_EQ(attributeOf(5), Doc::Message);
  EXPECT_EQ(run->outputCount(), 1);
}

TEST_F(RunTest, TheBannerSaysTheExitCode) {
  for (const char* code : {"3", "255"}) {
    OrvaneDoc doc("t");
    Events events;
    {
      ConsoleRun run(doc, events);
      run.start(javaprograms::java(), javaprograms::command("ExitWith", code), "");
      std::unique_lock<std::mutex> lock(events.mutex);
      ASSERT_TRUE(events.changed.wait_for(lock, std::chrono::seconds(60), [&] { return events.ended; })) << code;
    }
    const auto& all = doc.lines();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2].text(), std::string("Program ended with exit code ") + code);
  }
}

TEST_F(RunTest, StandardErrorHasItsOwnAttribute) {
  startJava("ToError");
  ASSERT_TRUE(waitForEnd());
  int line = lineIndex("oops");
  ASSERT_GE(line, 0);
  EXPECT_EQ(attributeOf(line), Doc::Error);
}

TEST_F(RunTest, AProgramThatWritesNothingEndsWithoutBanner) {
  startJava("Silent");
  ASSERT_TRUE(waitForEnd());
  EXPECT_TRUE(events.wroteNothing);
  EXPECT_EQ(lineIndex(ConsoleRun::endBanner), -1);
}

TEST_F(RunTest, OutputBytesBecomeCharactersAndLines) {
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;  // the program's lines, before the banner's
    int bells;
  };
  const Case cases[] = {
      {"41 c1", {"AA"}, 0},                             // a byte that starts no sequence loses its top bit
      {"c3 pause a9", {"\xc3\xa9"}, 0},                 // a character split across two writes stays whole
      {"61 0d 0a 62", {"a", "b"}, 0},                   // the carriage return is dropped
      {"41 07 42", {"AB"}, 1},                          // the bell sounds and shows nothing
      {"e4 b8 ad 09 7c", {"\xe4\xb8\xad       |"}, 0},  // a tab after a wide character
  };
  for (const Case& c : cases) {
    OrvaneDoc doc("t");
    Events events;
    {
      ConsoleRun run(doc, events);
      run.start(javaprograms::java(), javaprograms::command("RawBytes", c.bytes), "");
      std::unique_lock<std::mutex> lock(events.mutex);
      ASSERT_TRUE(events.changed.wait_for(lock, std::chrono::seconds(60), [&] { return events.ended; })) << c.bytes;
    }
    std::vector<std::string> all;
    for (const OrvaneDoc::Line& line : doc.lines()) all.push_back(line.text());
    std::vector<std::string> expected = {"", ""};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.insert(expected.end(), {"", ConsoleRun::endBanner, ConsoleRun::exitLine(0), ""});
    EXPECT_EQ(all, expected) << c.bytes;
    EXPECT_EQ(events.bells, c.bells) << c.bytes;
  }
}

TEST_F(RunTest, OutputWithoutLineEndsIsBrokenIntoLongLines) {
  startJava("LongLine");
  ASSERT_TRUE(waitForEnd());
  std::vector<std::string> all = lines();
  ASSERT_EQ(all.size(), 2u + 4u + 4u);
  std::string joined;
  for (int i = 2; i < 6; ++i) {
    EXPECT_LE(all[i].size(), static_cast<std::size_t>(Doc::lineLengthLimit));
    joined += all[i];
  }
  EXPECT_EQ(all[2].size(), static_cast<std::size_t>(Doc::lineLengthLimit));
  EXPECT_EQ(joined.size(), 200000u);
  EXPECT_EQ(joined.substr(65530, 8), "klmnopqr");  // nothing lost at the breaks
}

TEST_F(RunTest, AMissingExecutableEndsTheProcessAfterItsMessage) {
  run->start("/no/such/java", "java Hello", "");
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(events.messages.size(), 1u);
  EXPECT_EQ(events.messages[0], "Can't open /no/such/java.\nCheck java path in settings.");
  EXPECT_TRUE(events.endsProcess);
  EXPECT_EQ(run->state(), ConsoleRun::Ended);
  // No reader ever started, so the close that follows has nothing to wait for.
  auto start = std::chrono::steady_clock::now();
  run->terminate();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(RunTest, AFailedStartLeavesTheConsoleOpenWithItsMessage) {
  auto dir = testenv::freshFolder("start");
  std::string notProgram = (dir / "notes.txt").string();
  testenv::writeFile(notProgram, "not a program");
  chmod(notProgram.c_str(), 0644);
  run->start(notProgram, "notes", "");
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(events.messages.size(), 1u);
  EXPECT_EQ(events.messages[0].rfind("Can't start " + notProgram + "\n", 0), 0u) << events.messages[0];
  EXPECT_FALSE(events.endsProcess);
  EXPECT_EQ(run->state(), ConsoleRun::NotStarted);
}

TEST_F(RunTest, AVerboseCommandIsShownFirst) {
  run->start("/bin/echo", "echo -verbose hi", "");
  ASSERT_TRUE(waitForEnd());
  std::vector<std::string> all = lines();
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(all[0], "echo echo -verbose hi");
  EXPECT_EQ(attributeOf(0), Doc::Typed);
  EXPECT_GE(lineIndex("-verbose hi"), 0);
}

TEST_F(RunTest, TypedLinesReachTheProgramEditedAndCtrlDEndsItsInput) {
  startJava("LineEcho");
  type("abc");
  input.key(ConsoleInput::Key::Left);
  input.key(ConsoleInput::Key::Left);
  type("X\r");
  ASSERT_TRUE(waitForLine("[aXbc]"));
  EXPECT_EQ(input.history().entries(), std::deque<std::string>{"aXbc"});
  type("\xc3\xa9t\xc3\xa9\r");
  ASSERT_TRUE(waitForLine("[\xc3\xa9t\xc3\xa9]"));
  type("\x04");
  ASSERT_TRUE(waitForEnd());
  EXPECT_GE(lineIndex("EOF"), 0);
  EXPECT_GE(lineIndex(ConsoleRun::endBanner), 0);
  EXPECT_TRUE(events.messages.empty());
}

TEST_F(RunTest, CtrlZSendsTheTypedTextAndThenByte26) {
  startJava("ByteEcho");
  ASSERT_TRUE(waitForStart());
  type("ab\x1a");
  // The typed text stays where it was; the output follows it.
  ASSERT_TRUE(waitUntil([&] { return lineIndex("ab61 62 1a ") >= 0; }));
  type("\x04");
  ASSERT_TRUE(waitForEnd());
  EXPECT_GE(lineIndex("ab61 62 1a EOF"), 0);
}

TEST_F(RunTest, TypingWhileTheProgramPrintsLosesNothing) {
  startJava("Ticker");
  ASSERT_TRUE(waitForLine("tick 1"));
  std::string typed;
  for (const char* c : {"a", "b", "c"}) {
    int before = static_cast<int>(lines().size());
    type(c);
    typed += c;
    // A tick arrives between the keys; the typed text stays at the end of the last line.
    ASSERT_TRUE(waitUntil([&] { return static_cast<int>(lines().size()) > before; }));
    std::lock_guard<std::mutex> lock(doc.lock());
    ASSERT_NE(doc.lastPiece(), nullptr);
    EXPECT_EQ(doc.lastPiece()->text, typed);
    EXPECT_EQ(doc.lastPiece()->attribute, Doc::Typed);
    EXPECT_EQ(doc.caret(), doc.lastLineLength());
  }
  type("\r");
  ASSERT_TRUE(waitForEnd());
  EXPECT_GE(lineIndex("got:[abc]"), 0);
}

TEST_F(RunTest, InputTypedBeforeTheStartIsSentOnceItRuns) {
  type("early\r");
  startJava("LineEcho");
  type("\x04");
  ASSERT_TRUE(waitForEnd());
  EXPECT_GE(lineIndex("[early]"), 0);
  EXPECT_GE(lineIndex("EOF"), 0);
}

TEST_F(RunTest, WritesToAProgramThatClosedItsInputAreReported) {
  startJava("InputCloser");
  ASSERT_TRUE(waitForLine("closed"));
  type("lost\r");
  ASSERT_TRUE(waitUntil([&] { return !events.messages.empty(); }));
  EXPECT_EQ(events.messages, std::vector<std::string>{"write error to jStdin"});
  type("\x04");  // the input ends all the same; the program goes on
  EXPECT_EQ(run->state(), ConsoleRun::Running);
}

// Far more than a pipe holds, so that a write of it would wait for the program.
const std::string largePaste(1 << 20, 'x');

TEST_F(RunTest, InputWaitsForAProgramThatDoesNotReadYet) {
  const std::filesystem::path flag = testenv::freshFolder("flag") / "go";
  startJava("LateReader", flag.string());
  ASSERT_TRUE(waitForLine("waiting"));
  run->write(largePaste);
  run->closeInput();
  testenv::writeFile(flag, "");
  ASSERT_TRUE(waitForEnd());
  EXPECT_GE(lineIndex("read " + std::to_string(largePaste.size())), 0);
  EXPECT_TRUE(events.messages.empty());
}

TEST_F(RunTest, TerminateEndsAProgramThatHoldsUpItsInput) {
  startJava("Sleeper");
  ASSERT_TRUE(waitForLine("sleeping"));
  run->write(largePaste);
  run->terminate();
  EXPECT_EQ(run->state(), ConsoleRun::Ended);
  EXPECT_TRUE(events.messages.empty());
}

TEST_F(RunTest, TerminateEndsARunningProgram) {
  startJava("Sleeper");
  ASSERT_TRUE(waitForLine("sleeping"));
  EXPECT_EQ(run->state(), ConsoleRun::Running);
  run->terminate();
  EXPECT_EQ(run->state(), ConsoleRun::Ended);
  EXPECT_EQ(lineIndex(ConsoleRun::endBanner), -1);
}

// A program that left something outside its group holding its pipes, closed while it runs and
// after it has ended: the close returns within the group's SIGKILL time all the same.
TEST_F(RunTest, ClosingDoesNotWaitForWhatHoldsThePipesFromOutsideTheGroup) {
  struct Case {
    const char* script;
    bool endsFirst;
    bool typesMore;  // more than the input pipe holds, which the holder never reads
  } cases[] = {
      {"setsid sleep 600 & echo $!; sleep 1000", false, false},
      {"setsid sleep 600 & echo $!", true, false},
      // A background command's input is /dev/null unless it is redirected from another descriptor.
      {"exec 3<&0; setsid sleep 600 0<&3 & echo $!; sleep 1000", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    OrvaneDoc doc("t");
    Events events;
    ConsoleRun run(doc, events);
    run.start("/bin/sh", std::string("sh -c \"") + c.script + "\"", "");
    pid_t holder = 0;
    {
      std::unique_lock<std::mutex> lock(events.mutex);
      ASSERT_TRUE(events.changed.wait_for(lock, std::chrono::seconds(60), [&] {
        std::lock_guard<std::mutex> lines(doc.lock());
        for (const OrvaneDoc::Line& line : doc.lines())
          if (!line.text().empty() && line.text().find_first_not_of("0123456789") == std::string::npos)
            holder = std::stoi(line.text());
        return holder > 0 && (!c.endsFirst || events.ended);
      }));
    }
    if (c.typesMore) run.write(std::string(1 << 20, 'x'));
    auto start = std::chrono::steady_clock::now();
    std::future<void> closed = std::async(std::launch::async, [&] { run.terminate(); });
    // Should the close hang, the holder goes, so that the case fails instead.
    if (closed.wait_for(std::chrono::seconds(10)) != std::future_status::ready) kill(holder, SIGKILL);
    closed.get();
    auto took = std::chrono::steady_clock::now() - start;
    kill(holder, SIGKILL);
    EXPECT_LT(took, std::chrono::seconds(4));
    EXPECT_EQ(run.state(), ConsoleRun::Ended);
  }
}

TEST_F(RunTest, ARunEndsWhileWhatTheProgramLeftRunningHoldsItsPipes) {
  // The shell ends after a second; the sleep it leaves behind keeps the output pipe open.
  run->start("/bin/sh", "sh -c \"echo hi; sleep 600 & sleep 1\"", "");
  ASSERT_TRUE(waitForEnd());
  EXPECT_GE(lineIndex("hi"), 0);
  EXPECT_GE(lineIndex(ConsoleRun::endBanner), 0);
  run->terminate();  // ends the sleep too, and with it the readers
}
