#pragma once
// Whether a console run has begun: each of its two readers has started a line of its own below
// the one the console opened with. Typing after that lands on the last of them, so a test that
// depends on where typed text stands waits for this first.
#include <mutex>

#include "console/OrvaneDoc.h"

inline bool runHasBegun(OrvaneDoc& doc) {
  std::lock_guard<std::mutex> lock(doc.lock());
  return doc.lineCount() >= 3;
}
