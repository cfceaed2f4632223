/*
 * Runs one program behind a text widget and carries data between the two. Output reported on the
 * run's threads passes through atomics, a locked queue and coalesced calls to the UI thread, where
 * the widget is scrolled and repainted and messages are shown. Input goes the other way: the
 * widget calls the ViewActions methods, these feed the input line, and the bytes it sends reach
 * the program through send. The program starts on the first of startRun or the widget's first
 * show, and closing ends it before the process itself ends.
 */
#include "console/OrvaneView.h"

#include "console/SourceLink.h"
#include "tools/EditorCommand.h"

#include <QPointer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <deque>
#include <mutex>

#include "console/ConsoleInput.h"
#include "console/ConsoleRun.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneViewWidget.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Services.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"

namespace {

// Milliseconds until the input is processed again when ConsoleInput::process reports that more is
// waiting.
constexpr int typeAheadDelay = 100;
// Output that streams in is shown at most this often, so that painting leaves the readers room.
constexpr auto refreshPeriod = std::chrono::milliseconds(20);
// Starts with a line break so that it stands under an exception's own text when appended to it.
const char* const outputFileError = "\nCan't open output file.";

}  // namespace

struct OrvaneView::Impl : ConsoleRun::Listener, ConsoleInput::Program, ViewActions {
  Impl(OrvaneDoc& doc, Run run, QWidget* parent)
      : doc(doc),
        run(std::move(run)),
        refresh([this] { refreshNow(); }),
        refreshLater([this] {
          // Stopped before refreshNow, which starts this timer again only if it finds it inactive.
          refreshLater.stop();
          refreshNow();
        }),
        events([this] { handleEvents(); }),
        typeAhead([this] {
          typeAhead.stop();
          typed({}, 1);
        }),
        console(doc, *this),
        input(doc, *this),
        widget(new OrvaneViewWidget(doc, *this, parent)) {}

  // The widget goes first, while the members it reaches through ViewActions still exist. If a Qt
  // parent has already deleted it, the QPointer is null and the delete does nothing.
  ~Impl() override { delete widget.data(); }

  // --- from the run's threads
  void outputChanged(int firstColumn, bool bell) override {
    // Lowers dirtyFrom to the smallest column reported since the last refresh. A failed exchange
    // reloads seen, so the loop ends once the value is stored or another thread has stored one as
    // small: with 12 stored, 5 replaces it and 20 does not.
    int seen = dirtyFrom.load();
    while (firstColumn < seen && !dirtyFrom.compare_exchange_weak(seen, firstColumn)) {
    }
    if (bell) bellPending = true;
    // One request until the view has refreshed: streaming output queues no event per chunk.
    if (!refreshArmed.exchange(true)) refresh.request();
  }

  void runMessage(const std::string& text, bool endsProcess) override {
    {
      std::lock_guard<std::mutex> lock(eventLock);
      messages.push_back({text, endsProcess});
    }
    // Requested after the push, so that the handler it wakes finds the message.
    events.request();
  }

  void runEnded(bool wroteNothing) override {
    if (wroteNothing) closeWhenEnded = true;
    events.request();
  }

  // --- on the UI thread
  void refreshNow() {
    // Limits the refresh rate. A call 5 ms after the last refresh starts the timer for the
    // remaining 15 ms, rounded up so that it does not fire early. refreshArmed stays set
    // meanwhile, so the run's threads queue no further requests.
    auto now = std::chrono::steady_clock::now();
    if (now - lastRefresh < refreshPeriod) {
      if (!refreshLater.isActive())
        refreshLater.start(static_cast<int>(
            std::chrono::ceil<std::chrono::milliseconds>(refreshPeriod - (now - lastRefresh)).count()));
      return;
    }
    lastRefresh = now;
    refreshArmed = false;  // before the changes are taken, so that a later change asks again
    if (bellPending.exchange(false)) ui::beep(ui::BeepKind::Information);
    // INT_MAX means that no column is pending. That happens when a change arrives just after
    // refreshArmed is cleared: this exchange already takes its column, and the request it made
    // finds none. Column 0 then stands in.
    int first = dirtyFrom.exchange(INT_MAX);
    if (widget) widget->scrollIntoView(first == INT_MAX ? 0 : first);
    if (ui::consoleLinesWanted()) noteCompletedLines();
    // A recording that could not take a line has ended; the user learns it at once.
    if (std::string failure = doc.takeRecordingFailure(); !failure.empty()) ui::messageBox(failure);
  }

  // Tells the interface the lines completed since the last refresh that the store still holds.
  void noteCompletedLines() {
    std::vector<std::string> texts;
    {
      std::lock_guard<std::mutex> lock(doc.lock());
      // The last line is still open and is not counted in held. More lines can have completed than
      // the store kept: with 250 completed, 100 noted and 120 held, fresh is 120 rather than 150,
      // and indices 0 to 119 are told.
      const long long completed = doc.completedLines();
      const int held = doc.lineCount() - 1;
      const int fresh = static_cast<int>(std::min<long long>(completed - notedLines, held));
      for (int index = held - fresh; index < held; ++index) texts.push_back(doc.lines()[index].text());
      notedLines = completed;
    }
    // Told from copies after the lock is released, so that the readers do not wait for the
    // interface.
    for (const std::string& text : texts) ui::noteConsoleLine(text);
  }

  // One coalesced call can stand for several reports, so the queue is emptied in a loop. The lock
  // is held just to take a message, which lets the run's threads add more while a box is open.
  void handleEvents() {
    for (;;) {
      Message message;
      {
        std::lock_guard<std::mutex> lock(eventLock);
        if (messages.empty()) break;
        message = messages.front();
        messages.pop_front();
      }
      ui::messageBox(message.text);
      if (message.endsProcess) {
        ui::endProcess(1);
        return;
      }
    }
    // Comes after the messages, so that the user sees them before the window closes.
    if (closeWhenEnded.exchange(false)) close();
  }

  void send(std::string_view bytes) override { console.write(bytes); }

  void endOfInput() override { console.closeInput(); }

  bool takesInput() override { return !console.startFailed(); }

  void shown() override { startRun(); }

  void startRun() {
    // The widget's first show and the public startRun both lead here; the later one does nothing.
    if (console.started()) return;
    console.start(run.executable, run.command, run.folder);
  }

  // Once the run has ended, a call closes the console instead of reaching the input. Empty
  // characters add nothing and just process what is pending, which is how the timer, pasteText and
  // typeText use it.
  void typed(std::string_view characters, int repeat) override {
    if (console.state() == ConsoleRun::Ended) {
      close();
      return;
    }
    widget->clearSelection();
    widget->hideHint();
    if (!characters.empty()) input.addCharacters(characters, repeat);
    processInput();
  }

  // While process reports more, the timer calls typed again after typeAheadDelay, which comes back
  // here; the cycle stops when nothing is left.
  void processInput() {
    bool more = input.process();
    widget->scrollIntoView(0);
    if (more)
      typeAhead.start(typeAheadDelay);
    else
      typeAhead.stop();
  }

  // Skips the processInput step that typed takes. The widget checks closesOnKey before it calls
  // this.
  void editKey(ConsoleInput::Key key) override {
    widget->clearSelection();
    input.key(key);
    widget->scrollIntoView(0);
  }

  void functionKey(int keyIndex, int group) override {
    // Calling an empty std::function would throw, so a missing handler is skipped.
    if (functionKeys) functionKeys(keyIndex, group);
  }

  void pasteText(const std::string& text) override {
    input.addPasted(text);
    typed({}, 1);
  }

  bool closesOnKey() override { return console.state() == ConsoleRun::Ended; }

  void close() override { end(0); }

  bool isSourceLink(const std::string& line) override { return SourceLink::of(line).has_value(); }

  // The result tells whether the line names a source, not whether it was opened: a file that can't
  // be found still gives true after the message, so the widget does not go on to treat the key as
  // input.
  bool openSource(const std::string& line) override {
    const std::optional<SourceLink> link = SourceLink::of(line);
    if (!link) return false;
    const std::string file = link->find(SourceLink::runFolders(run.folder, run.command));
    if (file.empty()) {
      ui::messageBox("Can't find the source " + link->file + " in the program's folder or its source path.");
      return true;
    }
    EditorCommand::open(file, link->line);
    return true;
  }

  // The program is terminated first, so that it does not outlive the process that reads its
  // output.
  void end(int exitCode) {
    console.terminate();
    ui::endProcess(exitCode);
  }

  // Stops the recording, reporting what its end could not write.
  void stopRecording() {
    try {
      doc.stopRecording();
    } catch (const OrvaneDoc::CannotWriteE& e) {
      ui::messageBox(e.message());
    }
  }

  // A running recording ends before the dialog opens and stays ended if the user cancels. On true,
  // recordingPath holds the chosen file.
  bool chooseRecordingFile() {
    stopRecording();
    ui::FileDialogOptions options;
    options.save = true;
    options.overwritePrompt = true;
    options.initialName = Filespec(doc.recordingFileName()).name();
    options.initialFolder = Filespec(doc.recordingFileName()).folder();
    std::vector<std::string> chosen = ui::fileDialog(options);
    if (chosen.empty()) {
      ui::messageBox(outputFileError);
      return false;
    }
    recordingPath = chosen.front();
    return true;
  }

  struct Message {
    std::string text;
    // After this message has been shown, the process ends with exit code 1 and the messages behind
    // it are dropped.
    bool endsProcess = false;
  };

  OrvaneDoc& doc;
  Run run;
  std::function<void(int, int)> functionKeys;
  // Set by chooseRecordingFile; saveDisplay and startRecording read it after that has returned
  // true.
  std::string recordingPath;
  // Completed lines told to an interface that wants them (consoleLinesWanted).
  long long notedLines = 0;
  // What the run's threads report; the calls go before the run so that they outlive its threads.
  std::atomic<int> dirtyFrom{INT_MAX};
  std::atomic<bool> bellPending{false};
  std::atomic<bool> refreshArmed{false};
  std::atomic<bool> closeWhenEnded{false};
  std::mutex eventLock;
  // Guarded by eventLock: filled on the run's threads, emptied on the UI thread.
  std::deque<Message> messages;
  ui::CoalescedCall refresh;
  ui::Timer refreshLater;
  std::chrono::steady_clock::time_point lastRefresh;
  ui::CoalescedCall events;
  ui::Timer typeAhead;
  ConsoleRun console;
  ConsoleInput input;
  QPointer<OrvaneViewWidget> widget;
};

OrvaneView::OrvaneView(OrvaneDoc& doc, Run run, QWidget* parent)
    : impl_(std::make_unique<Impl>(doc, std::move(run), parent)) {}

OrvaneView::~OrvaneView() = default;

QWidget* OrvaneView::widget() const { return impl_->widget; }
OrvaneDoc& OrvaneView::document() const { return impl_->doc; }
const OrvaneView::Run& OrvaneView::run() const { return impl_->run; }

void OrvaneView::startRun() { impl_->startRun(); }

// The cast carries the number across, so ConsoleRun's states must keep the values of RunState: -1,
// 0 and 1.
OrvaneView::RunState OrvaneView::runState() const { return static_cast<RunState>(impl_->console.state()); }

// The text goes into the input first; the empty typed call then processes it.
void OrvaneView::typeText(const std::string& text) {
  impl_->input.typeText(text);
  impl_->typed({}, 1);
}

void OrvaneView::copy() { impl_->widget->copy(); }
void OrvaneView::paste() { impl_->widget->paste(); }
void OrvaneView::selectAll() { impl_->widget->selectAll(); }
bool OrvaneView::canCopy() const { return impl_->widget->hasSelection(); }
bool OrvaneView::canPaste() const { return !ui::clipboardText().empty(); }

void OrvaneView::setFunctionKeyHandler(std::function<void(int keyIndex, int group)> handler) {
  impl_->functionKeys = std::move(handler);
}

void OrvaneView::saveDisplay() {
  if (!impl_->chooseRecordingFile()) return;
  try {
    impl_->doc.saveDisplay(impl_->recordingPath);
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + outputFileError);
  } catch (const OrvaneDoc::CannotWriteE& e) {
    ui::messageBox(e.message());
  }
}

// Gives true once the recording runs. A cancelled dialog and a failed open or write give false,
// after a message.
bool OrvaneView::startRecording() {
  if (!impl_->chooseRecordingFile()) return false;
  try {
    impl_->doc.startRecording(impl_->recordingPath);
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + outputFileError);
    return false;
  } catch (const OrvaneDoc::CannotWriteE& e) {
    ui::messageBox(e.message());
    return false;
  }
  return true;
}

void OrvaneView::stopRecording() { impl_->stopRecording(); }
bool OrvaneView::isRecording() const { return impl_->doc.isRecording(); }

void OrvaneView::close(int exitCode) { impl_->end(exitCode); }
