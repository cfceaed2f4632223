/*
 * Turns queued characters and editing keys into changes of the document's input line and into text
 * for the program. typeText, addCharacters and addPasted only fill pending_; process takes it
 * apart character by character, lets take edit the document under its lock, and sends the
 * resulting Effect after the lock is released. key edits directly under the same lock. Positions
 * and lengths count characters, so removeAt and insertAt convert them to byte offsets.
 */
#include "console/ConsoleInput.h"

#include <mutex>

#include "console/CharacterCells.h"
#include "console/OrvaneDoc.h"

namespace {

// The input line: the last piece of the last line when it is typed.
struct InputLine {
  // A snapshot that edits of the document don't update, which is why callers ask for
  // lastLineLength again after an append. With the output "Name: " and the typed "Bob", length is
  // 3, lineLength 9 and start 6.
  explicit InputLine(const OrvaneDoc& doc)
      : typed(doc.lastPiece() && doc.lastPiece()->attribute == OrvaneDoc::Typed),
        length(doc.inputLength()),
        lineLength(doc.lastLineLength()),
        start(lineLength - length),
        caret(doc.caret()) {}
  bool typed;
  int length;
  int lineLength;
  int start;
  int caret;
};

// DEL and the C1 controls: neither shown nor sent.
bool isUnprintable(std::string_view character) {
  std::size_t size;
  char32_t code = cells::decode(character, 0, size);
  return code >= 0x7F && code < 0xA0;
}

}  // namespace

ConsoleInput::ConsoleInput(OrvaneDoc& doc, Program& program) : doc_(doc), program_(program) {}

void ConsoleInput::typeText(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash followed by the letter n, as two characters, stands for Enter; any other
    // backslash is queued as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      pending_ += enter;
      ++i;
    } else {
      pending_ += text[i];
    }
  }
}

void ConsoleInput::addCharacters(std::string_view characters, int repeat) {
  for (int i = 0; i < repeat; ++i) pending_.append(characters);
}

void ConsoleInput::addPasted(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\r\n" pair counts as one Enter, so its "\r" is skipped.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    pending_ += text[i] == '\n' ? enter : text[i];
  }
}

bool ConsoleInput::process() {
  if (!program_.takesInput()) {
    pending_.clear();
    next_ = 0;
    return false;
  }
  while (hasPending()) {
    std::size_t size = 1;
    // Only a character beyond ASCII needs decoding to learn its size in bytes; the others keep
    // size 1.
    if (static_cast<unsigned char>(pending_[next_]) >= 0x80) cells::decode(pending_, next_, size);
    std::string character = pending_.substr(next_, size);
    next_ += size;
    Effect effect;
    {
      std::lock_guard<std::mutex> lock(doc_.lock());
      take(character, effect);
    }
    // Sending may show a message, which must not happen under the lock.
    if (!effect.send.empty()) program_.send(effect.send);
    if (effect.endOfInput) program_.endOfInput();
    // One call handles at most one entered line. The rest stays queued from next_ on, and the
    // result true tells the caller to call again.
    if (effect.entered) break;
  }
  if (!hasPending()) {
    pending_.clear();
    next_ = 0;
  }
  return hasPending();
}

void ConsoleInput::take(std::string_view character, Effect& effect) {
  InputLine input(doc_);
  unsigned char code = static_cast<unsigned char>(character[0]);
  if (code == '\t') {
    // In the middle of typed input a tab does nothing; it is accepted only at the end.
    if (!input.typed || input.caret >= input.lineLength) {
      doc_.append("\t", OrvaneDoc::Typed);
      doc_.setCaret(doc_.lastLineLength());
    }
  } else if (code == enter) {
    // If the line ends in program output, there is no typed text to send or remember, and only the
    // line end goes out.
    if (input.typed || input.lineLength == 0) {
      std::string text = doc_.typedInput();
      if (!text.empty()) history_.add(text);
      effect.send = text + "\n";
    } else {
      effect.send = "\n";
    }
    doc_.newLine();
    effect.entered = true;
  } else if (code == '\b') {
    if (input.length > 0 && input.caret > input.start) {
      // With start 6 and caret 8 this removes the input's character 1, the one before the caret,
      // and the caret moves to 7.
      removeAt(input.caret - input.start - 1);
      doc_.setCaret(input.caret - 1);
    }
  } else if (code == endOfFile) {
    // As at a terminal: what is typed goes without a line end; on an empty line the input ends.
    if (input.length > 0) {
      effect.send = doc_.typedInput();
      doc_.sealInput();
    } else {
      effect.endOfInput = true;
    }
  } else if (code < 32) {
    // Typed text goes out ahead of the control character, so the program receives both in the
    // order they were entered.
    if (input.length > 0) {
      effect.send = doc_.typedInput();
      doc_.sealInput();
    }
    effect.send += static_cast<char>(code);
  } else if (isUnprintable(character)) {
  } else if (!input.typed || input.caret >= input.lineLength || input.caret < input.start) {
    doc_.append(character, OrvaneDoc::Typed);
    doc_.setCaret(doc_.lastLineLength());
  } else {
    insertAt(input.caret - input.start, character);
    doc_.setCaret(input.caret + 1);
  }
  // Tested before the flag is set, so the Effect that ends the input still reaches the program and
  // only later ones are held back.
  if (inputClosed_)
    holdBack(effect);
  else if (effect.endOfInput)
    inputClosed_ = true;
}

// The program's input has ended: what would go to it stays here, and the console says so once.
void ConsoleInput::holdBack(Effect& effect) {
  // entered is left alone, so process still stops after each Enter.
  if (effect.send.empty() && !effect.endOfInput) return;
  effect.send.clear();
  effect.endOfInput = false;
  if (closedNoticeShown_) return;
  closedNoticeShown_ = true;
  if (doc_.lastLineLength() > 0) doc_.newLine();
  doc_.append(inputClosedNotice, OrvaneDoc::Message);
  doc_.newLine();
}

// Needs a typed last piece, which callers check first. In "aéb", index 1 covers the bytes from 1
// up to 3, so both bytes of "é" go.
void ConsoleInput::removeAt(int index) {
  std::string text = doc_.lastPiece()->text;
  std::size_t from = cells::byteOffset(text, index);
  std::size_t to = cells::byteOffset(text, index + 1);
  text.erase(from, to - from);
  doc_.replaceInput(text);
}

void ConsoleInput::insertAt(int index, std::string_view character) {
  std::string text = doc_.lastPiece()->text;
  text.insert(cells::byteOffset(text, index), character);
  doc_.replaceInput(text);
}

void ConsoleInput::key(Key key) {
  std::lock_guard<std::mutex> lock(doc_.lock());
  InputLine input(doc_);
  switch (key) {
    case Key::End:
      doc_.setCaret(input.lineLength);
      break;
    case Key::Home:
      // Goes to the start of the last piece, typed or not, and to 0 when there is none.
      doc_.setCaret(doc_.lastPiece() ? input.lineLength - doc_.lastPiece()->length : 0);
      break;
    case Key::Left:
      if (input.typed && input.caret > input.start) doc_.setCaret(input.caret - 1);
      break;
    case Key::Right:
      if (input.typed && input.caret < input.lineLength) doc_.setCaret(input.caret + 1);
      break;
    case Key::Up:
    case Key::Down:
      if (history_.empty()) break;
      // The recalled line replaces what is typed so far, and the caret goes to its end.
      doc_.replaceInput(key == Key::Up ? history_.previous() : history_.next());
      doc_.setCaret(doc_.lastLineLength());
      break;
    case Key::Delete:
      // Removes the character at the caret, which therefore keeps its position.
      if (input.typed && input.caret >= input.start && input.caret < input.lineLength)
        removeAt(input.caret - input.start);
      break;
  }
}
