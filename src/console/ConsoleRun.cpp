#include "console/ConsoleRun.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <system_error>

#include "app/ProgramIdentity.h"
#include "console/OrvaneDoc.h"
#include "console/OutputDecoder.h"
#include "util/Orvanefile.h"
#include "util/SystemErrorText.h"
#include "util/TextCase.h"

namespace {

// A program that has ended while a grandchild still holds a pipe: the run ends once nothing
// more has arrived for this long.
constexpr auto quietTime = std::chrono::milliseconds(400);

constexpr const char* writeError = "write error to jStdin";

// Turns one chunk of output into lines, noting what changed.
class ChunkSink : public OutputDecoder::Sink {
 public:
  ChunkSink(OrvaneDoc& doc, int attribute) : doc_(doc), attribute_(attribute) {}

  void text(std::string_view run) override { note(doc_.append(run, attribute_).start); }
  void lineFeed() override {
    doc_.append("\n", attribute_);
    note(0);
  }
  void bell() override { rang = true; }

  int firstColumn = INT_MAX;
  bool rang = false;

 private:
  void note(int column) { firstColumn = std::min(firstColumn, column); }
  OrvaneDoc& doc_;
  int attribute_;
};

}  // namespace

ConsoleRun::ConsoleRun(OrvaneDoc& doc, Listener& listener) : doc_(doc), listener_(listener) {}

ConsoleRun::~ConsoleRun() { terminate(); }

void ConsoleRun::start(const std::string& executable, const std::string& command, const std::string& folder) {
  if (thread_.joinable()) return;
  try {
    thread_ = std::thread(&ConsoleRun::runThread, this, executable, command, folder);
  } catch (const std::system_error&) {
    listener_.runMessage(std::string(ProgramIdentity::versionText) + " Internal error: Thread creation (subprocess) failed.\n",
                         false);
  }
}

void ConsoleRun::runThread(std::string executable, std::string command, std::string folder) {
  if (command.find(" -verbose ") != std::string::npos) {
    {
      std::lock_guard<std::mutex> lock(doc_.lock());
      doc_.append(toLower(Filespec(executable).quotedBase()) + " " + command, OrvaneDoc::Typed);
      doc_.newLine();
    }
    listener_.outputChanged(0, false);
  }
  try {
    Orvanefile test(executable, Orvanefile::Read);
  } catch (const Orvanefile::FileNotOpenE&) {
    state_ = Ended;
    listener_.runMessage("Can't open " + executable + ".\nCheck java path in settings.", true);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(inputLock_);
    if (ending_) return;
    if (!child_.start(executable, command, folder, {true, true, true})) {
      startFailed_ = true;
      const std::string failure =
          "Can't start " + executable + "\n" + startFailureText("g_subprocess_launcher_spawnv", child_.startError());
      showMessage(failure);
      listener_.runMessage(failure, false);
      return;
    }
    state_ = Running;
    // It takes the input held so far, and the end of the input if that came first.
    writerTakes_ = true;
    writer_ = std::thread(&ConsoleRun::writerThread, this);
  }
  {
    // Each reader starts on a line of its own; done here, so that the lines do not depend on
    // which reader starts first.
    std::lock_guard<std::mutex> lock(doc_.lock());
    doc_.append("\n", OrvaneDoc::Output);
    doc_.append("\n", OrvaneDoc::Error);
  }
  output_ = std::thread(&ConsoleRun::readerThread, this, proc::ChildProcess::Output::Standard, OrvaneDoc::Output);
  error_ = std::thread(&ConsoleRun::readerThread, this, proc::ChildProcess::Output::Error, OrvaneDoc::Error);
  listener_.outputChanged(0, false);

  child_.wait();
  waitForReaders();
  bool wroteNothing = outputCount_ == 0;
  if (!wroteNothing && !ending_) showBanner();
  state_ = Ended;
  if (!ending_) listener_.runEnded(wroteNothing);
}

void ConsoleRun::readerThread(proc::ChildProcess::Output which, int attribute) {
  OutputDecoder decoder;
  char buffer[proc::ChildProcess::ReadLimit];
  for (;;) {
    std::ptrdiff_t count = child_.read(which, buffer, sizeof buffer);
    bool end = count <= 0;
    ChunkSink sink(doc_, attribute);
    {
      std::lock_guard<std::mutex> readers(readerLock_);
      std::lock_guard<std::mutex> lines(doc_.lock());
      if (end)
        decoder.finish(sink);
      else
        decoder.decode(buffer, static_cast<std::size_t>(count), sink);
      if (doc_.inputLength() == 0) doc_.setCaret(doc_.lastLineLength());
    }
    if (!end) outputCount_ += count;
    if (sink.firstColumn != INT_MAX || sink.rang) listener_.outputChanged(sink.firstColumn, sink.rang);
    {
      std::lock_guard<std::mutex> lock(progressLock_);
      if (end)
        ++readersDone_;
      else
        ++chunks_;
    }
    progress_.notify_all();
    if (end) return;
  }
}

// Until both pipes are at their end, or nothing has arrived for the quiet time.
void ConsoleRun::waitForReaders() {
  std::unique_lock<std::mutex> lock(progressLock_);
  while (readersDone_ < 2) {
    long long seen = chunks_;
    if (!progress_.wait_for(lock, quietTime, [&] { return readersDone_ == 2 || chunks_ != seen; })) return;
  }
}

void ConsoleRun::showBanner() {
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    doc_.append("\n", OrvaneDoc::Message);
    doc_.append("\n", OrvaneDoc::Message);
    doc_.append(endBanner, OrvaneDoc::Message);
    doc_.append("\n", OrvaneDoc::Message);
  }
  listener_.outputChanged(0, false);
}

// The console's own text in its message colour, on lines of its own.
void ConsoleRun::showMessage(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    for (std::size_t start = 0; start != std::string::npos;) {
      std::size_t end = text.find('\n', start);
      std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
      if (!line.empty()) doc_.append(line, OrvaneDoc::Message);
      doc_.append("\n", OrvaneDoc::Message);
      start = end == std::string::npos ? end : end + 1;
    }
  }
  listener_.outputChanged(0, false);
}

// Whether input is held for the writer, which runs or is still to come. Under the input lock.
bool ConsoleRun::inputIsTaken() const { return writerTakes_ || (state_ == NotStarted && !startFailed_); }

void ConsoleRun::write(std::string_view bytes) {
  if (bytes.empty()) return;
  {
    std::lock_guard<std::mutex> lock(inputLock_);
    if (inputIsTaken()) {
      pendingInput_.append(bytes);
      inputWaiting_.notify_one();
      return;
    }
  }
  // There is no input pipe, or it has been closed: the write fails at once.
  if (!sendInput(bytes)) listener_.runMessage(writeError, false);
}

// All of the bytes, however many writes the pipe takes.
bool ConsoleRun::sendInput(std::string_view bytes) {
  while (!bytes.empty()) {
    std::ptrdiff_t count = child_.write(bytes.data(), bytes.size());
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

void ConsoleRun::writerThread() {
  std::unique_lock<std::mutex> lock(inputLock_);
  for (;;) {
    inputWaiting_.wait(lock, [&] { return ending_ || closeWanted_ || !pendingInput_.empty(); });
    if (ending_) break;
    if (pendingInput_.empty()) {
      child_.closeInput();
      break;
    }
    std::string bytes;
    bytes.swap(pendingInput_);
    sending_ = true;
    lock.unlock();
    bool sent = sendInput(bytes);
    lock.lock();
    sending_ = false;
    if (!sent && !ending_) {
      lock.unlock();
      listener_.runMessage(writeError, false);
      lock.lock();
    }
  }
  writerTakes_ = false;
}

void ConsoleRun::closeInput() {
  std::lock_guard<std::mutex> lock(inputLock_);
  if (inputIsTaken()) {
    closeWanted_ = true;
    inputWaiting_.notify_one();
  } else {
    child_.closeInput();
  }
}

bool ConsoleRun::readersEnded(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(progressLock_);
  return progress_.wait_for(lock, wait, [&] { return readersDone_ == 2; });
}

void ConsoleRun::terminate() {
  bool sending;
  {
    std::lock_guard<std::mutex> lock(inputLock_);
    ending_ = true;
    sending = sending_;
    inputWaiting_.notify_one();
  }
  // What the program left running in its group may still hold the pipes: it is ended too.
  if (state_ != NotStarted && (!child_.hasEnded() || !readersEnded(std::chrono::milliseconds(0)) || sending)) {
    child_.terminate();
    if (!readersEnded(std::chrono::seconds(2))) child_.cancel();
  }
  for (std::thread* thread : {&thread_, &writer_, &output_, &error_})
    if (thread->joinable()) thread->join();
}
