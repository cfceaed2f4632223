/*
 * Carries values between a text file of tagged lines and the variables that the table's rows point
 * to. Reading splits each line into a first word and a value, looks the word up among the rows and
 * lets the row's kind choose the conversion; a variable whose tag is not in the file keeps what it
 * had. Bad lines are gathered in the returned status and reading goes on, while a row of unknown
 * kind or a failing stream ends it. Writing and resetting walk the rows in table order up to the
 * End row.
 */
#include "settings/TagTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/sys/SystemError.h"
#include "platform/ui/Interface.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"
#include "util/StringableM.h"
#include "util/TextCase.h"

namespace {

// Frees with std::free because getline allocates and grows the buffer with malloc and realloc. A
// copy would free the same block twice.
struct LineBuffer {
  char* data = nullptr;
  std::size_t capacity = 0;
  LineBuffer() = default;
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;
  ~LineBuffer() { std::free(data); }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits after an optional "-", up to the first other character. Wraps around outside the
// 32-bit range rather than overflowing.
void readInteger(std::string_view value, std::int32_t& variable, ReadStatus& status) {
  // The value must not be empty, which read checks first. "12x" stores 12 and "x" stores 0, both
  // with BadValue; 4294967297 wraps to 1.
  std::size_t i = 0;
  bool negative = value[0] == '-';
  if (negative) i = 1;
  std::uint32_t number = 0;
  for (; i < value.size(); ++i) {
    if (!isDigit(value[i])) {
      status.add(ReadStatus::BadValue);
      break;
    }
    number = number * 10u + static_cast<std::uint32_t>(value[i] - '0');
  }
  // Negating while still unsigned keeps the arithmetic defined, also for -2147483648.
  variable = static_cast<std::int32_t>(negative ? 0u - number : number);
}

// Only the first word counts, in any case: "on again" gives 1. Any other word leaves the variable
// as it was.
void readOnOff(std::string_view value, std::int32_t& variable, ReadStatus& status) {
  std::size_t end = 0;
  while (end < value.size() && !isWhiteSpace(value[end])) ++end;
  std::string word = toUpper(std::string(value.substr(0, end)));
  if (word == "ON")
    variable = 1;
  else if (word == "OFF")
    variable = 0;
  else
    status.add(ReadStatus::BadValue);
}

}  // namespace

// The comparison is exact and read passes an upper-case tag, so a row whose tag has lower-case
// letters is not found from a file. The sorted pointers are kept after the first look-up: rows
// must be filled before it, and neither move nor change their tags later.
const TagEntry* TagTable::find(std::string_view tag) {
  auto byName = [](const TagEntry* row, std::string_view name) { return std::string_view(row->tag) < name; };
  if (byTag_.empty()) {
    for (const TagEntry* row = rows_; row->kind != ValueKind::End; ++row) byTag_.push_back(row);
    // Stable, so that of two rows with one tag the first stays first.
    std::stable_sort(byTag_.begin(), byTag_.end(),
                     [](const TagEntry* a, const TagEntry* b) { return std::string_view(a->tag) < b->tag; });
  }
  // The first row not less than the tag may be a different one, hence the second comparison.
  auto found = std::lower_bound(byTag_.begin(), byTag_.end(), tag, byName);
  return found != byTag_.end() && (*found)->tag == tag ? *found : nullptr;
}

ReadStatus TagTable::read(Orvanefile& file) {
  ReadStatus status;
  file.open(Orvanefile::NoMode);
  std::FILE* in = file.stream();
  // One growing buffer holds a line of any length, so every line is read once.
  LineBuffer buffer;
  ssize_t length;
  while ((length = getline(&buffer.data, &buffer.capacity, in)) >= 0) {
    std::string_view line(buffer.data, static_cast<std::size_t>(length));
    if (!line.empty() && line.back() == '\n') {
      line.remove_suffix(1);
      // A carriage return left from a CR LF line end would become part of a string value.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    std::size_t i = 0;
    while (i < line.size() && isWhiteSpace(line[i])) ++i;
    std::size_t tagStart = i;
    while (i < line.size() && !isWhiteSpace(line[i])) ++i;
    std::string_view word = line.substr(tagStart, i - tagStart);
    while (i < line.size() && isWhiteSpace(line[i])) ++i;
    // The rest of the line, inner and trailing white space included; empty when the tag stands
    // alone.
    std::string_view value = line.substr(i);

    if (word.size() > maxTagLength) {
      status.add(ReadStatus::UnknownTag);
      continue;
    }
    std::string tag = toUpper(std::string(word));
    // Remark lines, such as the two that write puts at the top, are skipped before the look-up and
    // do not count as unknown.
    if (tag == "REM") continue;
    const TagEntry* row = find(tag);
    if (!row) {
      status.add(ReadStatus::UnknownTag);
      continue;
    }
    switch (row->kind) {
      case ValueKind::String:
        // Copies the text, since the view points into the buffer that the next getline overwrites.
        row->text->assign(value);
        break;
      case ValueKind::Integer:
        if (value.empty())
          status.add(ReadStatus::MissingValue);
        else
          readInteger(value, *row->number, status);
        break;
      case ValueKind::OnOff:
        if (value.empty())
          status.add(ReadStatus::MissingValue);
        else
          readOnOff(value, *row->number, status);
        break;
      case ValueKind::Stringable:
        try {
          row->object->fromString(std::string(value));
        } catch (const StringableM::InvalidDataE&) {
          // The object has applied its own rule for bad text.
        }
        break;
      default:
        file.close();
        ui::messageBox("Settings: Error processing tag \"" + std::string(word) + "\"/\"" + row->tag + "\"");
        // Drops the problems gathered so far, but variables set by earlier lines keep their new
        // values.
        return ReadStatus(ReadStatus::BadKind);
    }
  }
  // A file that cannot be read is as good as one that cannot be opened, not an empty one.
  if (std::ferror(in)) {
    // Taken before the close, which may change the system's error number.
    const int error = sys::lastError();
    file.close();
    throw Orvanefile::FileNotOpenE(sys::errorDescription(error), file.name().path());
  }
  file.close();
  return status;
}

void TagTable::write(Orvanefile& file) {
  std::string text = "REM  This configuration file was written by ";
  text += ProgramIdentity::versionText;
  text += "\nREM\n";
  for (const TagEntry* row = rows_; row->kind != ValueKind::End; ++row) {
    switch (row->kind) {
      case ValueKind::String:
        text += row->tag;
        // One space after the tag for an empty text, otherwise two; read skips either.
        text += row->text->empty() ? " " : "  ";
        text += *row->text;
        break;
      case ValueKind::Integer:
        text += row->tag;
        text += "  ";
        text += std::to_string(*row->number);
        break;
      case ValueKind::OnOff:
        text += row->tag;
        text += *row->number ? "  ON" : "  OFF";
        break;
      case ValueKind::Stringable:
        text += row->tag;
        text += "  ";
        text += row->object->toString();
        break;
      default:
        // Goes on to the next row and so skips the line end too, leaving no empty line.
        continue;
    }
    text += '\n';
  }
  std::fwrite(text.data(), 1, text.size(), file.stream());
}

void TagTable::resetGroup(int dialogId) {
  for (const TagEntry* row = rows_; row->kind != ValueKind::End; ++row) {
    if (row->dialogId != dialogId) continue;
    switch (row->kind) {
      case ValueKind::String:
        row->text->assign(row->defaultText ? row->defaultText : "");
        break;
      case ValueKind::Integer:
        *row->number = row->defaultNumber;
        break;
      // Any default other than 0 is stored as 1, so a default of 5 gives 1.
      case ValueKind::OnOff:
        *row->number = row->defaultNumber != 0 ? 1 : 0;
        break;
      case ValueKind::Stringable:
        try {
          row->object->fromString(row->defaultText ? row->defaultText : "");
        } catch (const StringableM::InvalidDataE&) {
          // A default the object rejects leaves what its own rule gives.
        }
        break;
      default:
        break;
    }
  }
}
