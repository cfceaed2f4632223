#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Turns the bytes that a program writes into console text. Valid UTF-8 sequences are kept whole,
// also when a read ends inside one; any other byte is taken with its top bit cleared. Printable
// characters and tabs form runs; line feeds and bells are their own events; every other control
// character (carriage return included) is dropped.
class OutputDecoder {
 public:
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void text(std::string_view run) = 0;
    virtual void lineFeed() = 0;
    virtual void bell() = 0;
  };

  void decode(const char* data, std::size_t size, Sink& sink);
  // The end of the stream: bytes of an unfinished sequence are taken one by one.
  void finish(Sink& sink);

 private:
  void byte(unsigned char b, Sink& sink);
  void plain(unsigned char b, Sink& sink);
  void flush(Sink& sink);

  std::string run_;
  unsigned char pending_[4] = {};
  int pendingCount_ = 0;
  int pendingNeeded_ = 0;
};
