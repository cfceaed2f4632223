/*
 * Starts a ConsoleRun on a document and lets a test block until the run has reported what it waits
 * for. The listener stores each report under its mutex and wakes the waiting test, which then
 * looks again at the stored reports or at the document. Typed text takes the other way, from the
 * input editor through the sender to the run. The waits block the test thread, so the reports have
 * to come from other threads.
 */
#pragma once
// A console run without a view: the run's events are recorded, input goes through the same
// editing as in the view, and the test thread stands in for the UI thread.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "console/ConsoleInput.h"
#include "console/ConsoleRun.h"
#include "console/JavaPrograms.h"
#include "console/OrvaneDoc.h"
#include "console/RunBegun.h"

class RunFixture : public ::testing::Test {
 protected:
  struct Events : ConsoleRun::Listener {
    void outputChanged(int, bool bell) override {
      std::lock_guard<std::mutex> lock(mutex);
      if (bell) ++bells;
      changed.notify_all();
    }
    void runMessage(const std::string& text, bool ends) override {
      std::lock_guard<std::mutex> lock(mutex);
      messages.push_back(text);
      // Stays set once a message has ended the process, whatever later messages say.
      endsProcess = endsProcess || ends;
      changed.notify_all();
    }
    void runEnded(bool nothing) override {
      std::lock_guard<std::mutex> lock(mutex);
      ended = true;
      wroteNothing = nothing;
      changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    int bells = 0;
    std::vector<std::string> messages;
    bool endsProcess = false;
    bool ended = false;
    bool wroteNothing = false;
  };

  struct Sender : ConsoleInput::Program {
    explicit Sender(ConsoleRun& run) : run(run) {}
    void send(std::string_view bytes) override { run.write(bytes); }
    void endOfInput() override { run.closeInput(); }
    bool takesInput() override { return !run.startFailed(); }
    ConsoleRun& run;
  };

  void startJava(const std::string& program, const std::string& arguments = "") {
    run->start(javaprograms::java(), javaprograms::command(program, arguments), "");
  }

  // Waits for a condition on the run's events, checked whenever the run reports something.
  bool waitUntil(const std::function<bool()>& condition, int seconds = 60) {
    // The condition runs with this mutex held and may take the document's lock inside it, so the
    // order is events first, document second. It must not lock the events again, as std::mutex is
    // not recursive.
    std::unique_lock<std::mutex> lock(events.mutex);
    return events.changed.wait_for(lock, std::chrono::seconds(seconds), condition);
  }
  bool waitForEnd() {
    // A message also ends the wait, so a true result does not prove that the run ended; check the
    // events for that.
    return waitUntil([&] { return events.ended || !events.messages.empty(); });
  }
  bool waitForStart() {
    return waitUntil([&] { return runHasBegun(doc); });
  }
  bool waitForLine(const std::string& text) {
    return waitUntil([&] { return lineIndex(text) >= 0; });
  }

  int lineIndex(const std::string& text) {
    std::lock_guard<std::mutex> lock(doc.lock());
    for (int i = 0; i < doc.lineCount(); ++i)
      if (doc.lines()[i].text() == text) return i;
    return -1;
  }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(doc.lock());
    std::vector<std::string> all;
    for (const OrvaneDoc::Line& line : doc.lines()) all.push_back(line.text());
    return all;
  }
  int attributeOf(int line) {
    std::lock_guard<std::mutex> lock(doc.lock());
    return doc.lines()[line].attribute();
  }

  // Typed as at the keyboard; what waits after an Enter is taken at once.
  void type(const std::string& characters) {
    input.addCharacters(characters);
    while (input.process()) {
    }
  }

  OrvaneDoc doc{"test"};
  Events events;
  // The members refer to those declared above them, so this order keeps each one alive until its
  // users are destroyed.
  std::unique_ptr<ConsoleRun> run = std::make_unique<ConsoleRun>(doc, events);
  Sender sender{*run};
  ConsoleInput input{doc, sender};
};
