#include "javasrc/CompileMessage.h"

// Tallies the messages by kind and joins the nonzero tallies in the order of the enum. A kind's
// value indexes both arrays, so their sizes and order must match `Kind`.
std::string countsText(const std::vector<CompileMessage>& messages) {
  int counts[3] = {0, 0, 0};
  for (const CompileMessage& message : messages) ++counts[message.kind];
  const char* names[3][2] = {{"error", "errors"}, {"warning", "warnings"}, {"note", "notes"}};
  std::string text;
  for (int kind = 0; kind < 3; ++kind) {
    if (counts[kind] == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(counts[kind]) + " " + names[kind][counts[kind] == 1 ? 0 : 1];
  }
  return text;
}
