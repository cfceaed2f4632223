#include "console/OutputDecoder.h"

namespace {

// Bytes of the sequence that `lead` starts, 0 when it starts none.
int sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether `b` may stand at `index` (1..3) of a sequence that starts with `lead`: no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool fits(unsigned char lead, int index, unsigned char b) {
  if ((b & 0xC0) != 0x80) return false;
  if (index != 1) return true;
  if (lead == 0xE0) return b >= 0xA0;
  if (lead == 0xED) return b <= 0x9F;
  if (lead == 0xF0) return b >= 0x90;
  if (lead == 0xF4) return b <= 0x8F;
  return true;
}

bool isPlain(unsigned char b) { return (b >= 32 && b <= 126) || b == '\t'; }

}  // namespace

void OutputDecoder::decode(const char* data, std::size_t size, Sink& sink) {
  for (std::size_t i = 0; i < size;) {
    // Printable ASCII and tabs, the bulk of most output, join the run in one step.
    std::size_t start = i;
    while (pendingCount_ == 0 && i < size && isPlain(static_cast<unsigned char>(data[i]))) ++i;
    run_.append(data + start, i - start);
    if (i < size) byte(static_cast<unsigned char>(data[i++]), sink);
  }
  flush(sink);
}

void OutputDecoder::finish(Sink& sink) {
  int count = pendingCount_;
  pendingCount_ = 0;
  for (int i = 0; i < count; ++i) plain(pending_[i], sink);
  flush(sink);
}

void OutputDecoder::byte(unsigned char b, Sink& sink) {
  if (pendingCount_ > 0) {
    if (fits(pending_[0], pendingCount_, b)) {
      pending_[pendingCount_++] = b;
      if (pendingCount_ == pendingNeeded_) {
        run_.append(reinterpret_cast<const char*>(pending_), pendingCount_);
        pendingCount_ = 0;
      }
      return;
    }
    // A broken sequence: its lead byte is taken plainly, and the rest is read again.
    int count = pendingCount_;
    pendingCount_ = 0;
    plain(pending_[0], sink);
    for (int i = 1; i < count; ++i) byte(pending_[i], sink);
    byte(b, sink);
    return;
  }
  if (b >= 0x80 && sequenceLength(b) > 0) {
    pending_[0] = b;
    pendingCount_ = 1;
    pendingNeeded_ = sequenceLength(b);
    return;
  }
  plain(b, sink);
}

void OutputDecoder::plain(unsigned char b, Sink& sink) {
  b &= 0x7F;
  if (isPlain(b)) {
    run_ += static_cast<char>(b);
  } else if (b == '\n') {
    flush(sink);
    sink.lineFeed();
  } else if (b == 7) {
    flush(sink);
    sink.bell();
  }
}

void OutputDecoder::flush(Sink& sink) {
  if (run_.empty()) return;
  sink.text(run_);
  run_.clear();
}
