#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/process/ChildProcess.h"
#include "platform/process/DetachedStart.h"
#include "platform/sys/Executable.h"
#include "support/TestEnv.h"

namespace {

using namespace std::string_literals;
using proc::DetachedStart;

const char echoMarker[] = "--echo-arguments-into-fifo";

// When this test program is started with the marker at the start of its first argument, it
// writes its whole argv into the FIFO "echoed" of its folder and ends before any test runs.
const bool echoed = [] {
  std::ifstream in("/proc/self/cmdline");
  std::string argv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t first = argv.find('\0');
  if (first == std::string::npos || argv.compare(first + 1, sizeof echoMarker - 1, echoMarker) != 0) {
    return false;
  }
  int fd = open("echoed", O_WRONLY | O_CLOEXEC);
  if (fd >= 0 && write(fd, argv.data(), argv.size()) < 0) _exit(2);
  _exit(0);
}();

// Everything written into the FIFO by the one writer that opens it, waiting for real events only
// (the writer's data and its close); empty when no writer comes within 30 seconds.
std::string readFifo(const std::filesystem::path& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  std::string text;
  for (;;) {
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, 30000) != 1) break;
    char buffer[4096];
    ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return text;
}

std::filesystem::path fifoFolder(const char* name) {
  std::filesystem::path folder = testenv::freshFolder("detached");
  EXPECT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
  return folder;
}

TEST(DetachedStart, OtherProgramsAreFoundOnPathAndGetTheSplitLine) {
  std::filesystem::path folder = fifoFolder("out");
  proc::StartError error;
  ASSERT_TRUE(DetachedStart::start(
      "sh",
      {"\"the title\"", "-c", "\"{ cat /proc/$$/cmdline; grep SigIgn /proc/$$/status; } > out\"", "zero", "\"a b\""},
      folder.string(), error))
      << error.text;
  // SIGPIPE, which the tests ignore as Orvane does, is back to its default in the child.
  EXPECT_EQ(readFifo(folder / "out"),
            "the title\0-c\0{ cat /proc/$$/cmdline; grep SigIgn /proc/$$/status; } > out\0zero\0"
            "a b\0SigIgn:\t0000000000000000\n"s);
}

TEST(DetachedStart, ThisProgramGetsTheRestOfTheLineAsOneArgument) {
  std::filesystem::path folder = fifoFolder("echoed");
  proc::StartError error;
  ASSERT_TRUE(
      DetachedStart::start(sys::executablePath(), {"orvane", echoMarker, "-x", "\"b  c\"", ""}, folder.string(), error))
      << error.text;
  EXPECT_EQ(readFifo(folder / "echoed"), "orvane\0"s + echoMarker + " -x \"b  c\" \0"s);
}

TEST(DetachedStart, AnArgumentVectorIsPassedUnchanged) {
  std::filesystem::path folder = fifoFolder("out");
  proc::StartError error;
  ASSERT_TRUE(DetachedStart::startArgv({"sh", "-c", "cat /proc/$$/cmdline > out", "\"a  b\""}, folder.string(), error))
      << error.text;
  EXPECT_EQ(readFifo(folder / "out"), "sh\0-c\0cat /proc/$$/cmdline > out\0\"a  b\"\0"s);
}

TEST(DetachedStart, AMissingProgramGivesTheErrorNumber) {
  proc::StartError error;
  EXPECT_FALSE(DetachedStart::start("orvane-no-such-program", {"x"}, "", error));
  EXPECT_EQ(error.number, ENOENT);
  EXPECT_FALSE(error.text.empty());
  EXPECT_FALSE(DetachedStart::start("/bin/sh", {"sh", "-c", "true"}, "/nonexistent/folder", error));
  EXPECT_EQ(error.number, ENOENT);
  EXPECT_FALSE(DetachedStart::startArgv({}, "", error));
  EXPECT_EQ(error.number, EINVAL);
}

}  // namespace
