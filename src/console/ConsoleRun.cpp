#include "console/ConsoleRun.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <system_error>

#include "console/OrvaneDoc.h"
#include "console/OutputDecoder.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"
#include "util/SystemErrorText.h"
#include "util/TextCase.h"

namespace {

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
    listener_.runMessage(
        std::string(ProgramIdentity::versionText) + " Internal error: Thread creation (subprocess) failed.\n", false);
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
      const std::string failure = "Can't start " + executable + "\n" + startFailureText(child_.startError());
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
  output_.start(
      child_,
      [this](proc::ChildProcess::Output which, const char* data, std::size_t size) { takeChunk(which, data, size); },
      [this] { runHasEnded(); });
  listener_.outputChanged(0, false);
}

void ConsoleRun::takeChunk(proc::ChildProcess::Output which, const char* data, std::size_t size) {
  const bool standard = which == proc::ChildProcess::Output::Standard;
  OutputDecoder& decoder = decoders_[standard ? 0 : 1];
  ChunkSink sink(doc_, standard ? OrvaneDoc::Output : OrvaneDoc::Error);
  {
    std::lock_guard<std::mutex> lines(doc_.lock());
    if (size == 0)
      decoder.finish(sink);
    else
      decoder.decode(data, size, sink);
    if (doc_.inputLength() == 0) doc_.setCaret(doc_.lastLineLength());
  }
  outputCount_ += static_cast<long long>(size);
  if (sink.firstColumn != INT_MAX || sink.rang) listener_.outputChanged(sink.firstColumn, sink.rang);
}

void ConsoleRun::runHasEnded() {
  bool wroteNothing = outputCount_ == 0;
  if (!wroteNothing && !ending_) showBanner();
  state_ = Ended;
  if (!ending_) listener_.runEnded(wroteNothing);
}

void ConsoleRun::showBanner() {
  const std::string exit = exitLine(child_.wait());
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    doc_.append("\n", OrvaneDoc::Message);
    doc_.append("\n", OrvaneDoc::Message);
    doc_.append(endBanner, OrvaneDoc::Message);
    doc_.append("\n", OrvaneDoc::Message);
    doc_.append(exit, OrvaneDoc::Message);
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

void ConsoleRun::terminate() {
  bool sending;
  {
    std::lock_guard<std::mutex> lock(inputLock_);
    ending_ = true;
    sending = sending_;
    inputWaiting_.notify_one();
  }
  // The run thread only starts things; once it is done, the watch is there or never comes.
  if (thread_.joinable()) thread_.join();
  // Nothing more goes to the program, and a write that something outside its group holds up
  // by never reading ends.
  child_.stopWriting();
  if (output_.started()) {
    if (!child_.hasEnded() || sending || !output_.pipesAtEnd(std::chrono::milliseconds(0))) {
      child_.terminate();
      // What the program left running in its group and that still holds a pipe is ended too;
      // what holds one from outside the group is not waited for.
      if (!output_.pipesAtEnd(proc::ChildOutput::settleTime)) child_.cancel();
    }
    output_.stop();
    state_ = Ended;
  }
  if (writer_.joinable()) writer_.join();
}
