#include <gtest/gtest.h>

#include <vector>

#include "console/OutputDecoder.h"

namespace {

// Records the events as text: runs as they are, "|" for a line feed, "*" for a bell.
struct Recorder : OutputDecoder::Sink {
  std::string events;
  void text(std::string_view run) override { events += "[" + std::string(run) + "]"; }
  void lineFeed() override { events += "|"; }
  void bell() override { events += "*"; }
};

std::string decode(const std::vector<std::string>& chunks) {
  OutputDecoder decoder;
  Recorder recorder;
  for (const std::string& chunk : chunks) decoder.decode(chunk.data(), chunk.size(), recorder);
  decoder.finish(recorder);
  return recorder.events;
}

}  // namespace

TEST(OutputDecoder, Bytes) {
  struct Case {
    std::vector<std::string> chunks;
    const char* events;
  };
  const Case cases[] = {
      {{"\x41\xC1"}, "[AA]"},            // a byte that starts no sequence loses its top bit
      {{"a\r\nb"}, "[a]|[b]"},           // carriage returns are dropped
      {{"x\ty\a"}, "[x\ty]*"},           // tabs stay in the run; the bell is an event
      {{"\xC3", "\xA9"}, "[\xC3\xA9]"},  // é split over two reads
      {{"\xF0\x9F", "\x98", "\x80!"}, "[\xF0\x9F\x98\x80!]"},
      {{"\xC3"}, "[C]"},            // the stream ends inside a sequence
      {{"\xE2\x82", "x"}, "[bx]"},  // a broken sequence: each byte plainly
      {{"\xC0\x80"}, "[@]"},        // overlong form; 0x80 becomes NUL and is dropped
      {{"\xED\xA0\x80"}, "[m ]"},   // no surrogates
      {{"\x8A"}, "|"},              // 0x8A cleared is a line feed
      {{"\x1b[0m"}, "[[0m]"},       // escape is a control character
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.chunks), c.events) << c.events;
}
