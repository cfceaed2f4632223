/*
 * Checks a source file and, when it has several public types, writes each type to a file of its
 * own. The source is read twice: the first pass counts types and collects errors, then the
 * decision to split is made, and the second pass fills the argument list and writes the files.
 * Within a pass, copying_ switches between statements outside types and the body of a type. The
 * written files belong to this object and are removed on failure or at its end.
 */
#include "javasrc/SourceCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "javasrc/Compiler.h"
#include "javasrc/KeywordScanner.h"
#include "javasrc/PortabilityWarningDlg.h"
#include "javasrc/SourceReader.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/sys/SystemError.h"
#include "platform/ui/Dialog.h"
#include "tools/FileForSubprocess.h"

namespace {

const char namingConflict[] =
    "\nNaming conflict:\n\n"
    "The source file contains multiple public classes/interfaces.\n"
    "In this case, Orvane has to split the source file into multiple files,\n"
    "each containing only one class or interface and having the same name as its class.\n"
    "The name of your source file is the same as the name of a class or interface.\n"
    "It is therefore not possible to create a single class file with this name.\n"
    "\nRename the source file!";

std::string lineText(const SourceReader& reader) { return "Line " + std::to_string(reader.line()); }

}  // namespace

bool SourceCheck::portabilityWarning = true;

// A split file: always a new file, never one that is there already and never through a link.
class SourceCheck::SplitFile : public Orvanefile {
 public:
  explicit SplitFile(const Filespec& name) : Orvanefile(name, Write) {}

 protected:
  // Exclusive creation also covers a file that appears after reportExistingFiles has looked.
  std::FILE* openStream() override { return sys::createExclusiveStream(name().path(), sys::StreamMode::Write); }
};

SourceCheck::SourceCheck(FileForSubprocess& source) : source_(source) {}

// The split files go with the object, so it must live until their compilation is over.
SourceCheck::~SourceCheck() { cleanUp(); }

void SourceCheck::run() {
  readPass(0);
  endOfCheck();
  // Stops before the second pass, so that no file is written for a source with errors.
  throwIfErrors();
  readPass(1);
  throwIfErrors();
}

void SourceCheck::readPass(int pass) {
  pass_ = pass;
  // Each pass collects afresh; otherwise the second would write the imports twice and double the
  // counts. errors_ and typeFiles_ are kept.
  packageText_.clear();
  importText_.clear();
  copying_ = false;
  typeCount_ = publicCount_ = publicSameName_ = otherSameName_ = 0;
  source_.clearArguments();
  try {
    SourceReader reader(source_);
    while (!reader.atEnd()) {
      if (copying_)
        copyBody(reader);
      else
        readStatement(reader);
    }
  } catch (const Orvanefile::FileNotOpenE& error) {
    cleanUp();
    throw Compiler::CannotCompileE(error.message() + "\nCan't process file " + error.fileName());
  }
  // A body still open at the end: its file ends where the source ends, and javac reports it.
  closeOutput();
}

void SourceCheck::readStatement(SourceReader& reader) {
  std::string_view code, raw;
  try {
    reader.readTopLevelStatement(code, raw);
  } catch (const SourceReader::EndBraceE&) {
    // A block between types that no type header opened.
    return senseless(reader, "{", "");
  } catch (const SourceReader::BadDataE& error) {
    cleanUp();
    throw Compiler::CannotCompileE(error.message() + "\nCan't process file " + error.file());
  }
  if (code.empty()) return;
  // The scanner runs up to a byte 0, so the statement's text has to end with one.
  const char* pos = code.data();
  switch (matchKeyword(pos, javaKeywords, javaSeparators)) {
    case KW_IMPORT:
      importText_ += raw;
      return;
    case KW_PACKAGE:
      packageText_ += raw;
      return;
    default:
      break;
  }
  bool isPublic = false;
  // Starts over from the beginning, since the token read above may already be "public" or "class".
  // In "public final class Foo<T>", "public" sets the flag, "final" is passed over and "class"
  // leads to the name "Foo".
  for (pos = code.data(); *pos;) {
    switch (matchKeyword(pos, javaKeywords, javaSeparators)) {
      case KW_PUBLIC:
        isPublic = true;
        break;
      case KW_CLASS:
      case KW_INTERFACE:
        return startType(reader, readTypeName(pos, javaSeparators), isPublic, raw);
      default:
        // The rest of the word goes too: "Foo.class" in an annotation's arguments starts no type.
        while (*pos && !isJavaWhitespace(*pos)) ++pos;
        break;
    }
  }
  senseless(reader, code, raw);
}

void SourceCheck::startType(const SourceReader& reader, const std::string& name, bool isPublic,
                            std::string_view raw) {
  ++typeCount_;
  if (isPublic) ++publicCount_;
  std::string fileName = name + ".java";
  if (fileName == source_.name().name()) ++(isPublic ? publicSameName_ : otherSameName_);
  if (pass_ == 0) {
    typeFiles_.push_back(fileName);
  } else {
    if (split_) {
      bool again = false;
      // The arguments so far are the types already met in this pass. A repeated one gets no
      // output, so copyBody skips its body.
      for (int i = 0; i < source_.argumentCount() && !again; ++i) again = source_.argument(i) == fileName;
      closeOutput();
      if (again) {
        errors_ += "There is more than one class/interface " + name + ".\n";
      } else {
        openOutput(fileName);
        write(packageText_);
        write(importText_);
        // The type's "{" comes next, on its line of the source.
        padTo(reader.line() - static_cast<int>(std::count(raw.begin(), raw.end(), '\n')));
        write(raw);
      }
    }
    // Without a split there is at most one public type, and the first pass has made sure that its
    // name is the source's.
    if (split_ || isPublic) source_.appendArgument(fileName);
  }
  copying_ = true;
}

void SourceCheck::copyBody(SourceReader& reader) {
  // No output in the first pass, without a split, or for a repeated type.
  if (!output_) return skipBody(reader);
  std::FILE* stream = output_->stream();
  try {
    char ch;
    for (;;) {
      reader.readChar(ch);
      if (ch == '\n') {
        // The line ends of comments are not delivered: the output catches up at the next one.
        padTo(reader.line() - 1);
        ++outputLine_;
      }
      // A 0 is not copied. It ends the copy only at the end of the source, and copying_ then stays
      // set.
      if (ch != 0) {
        if (std::fputc(ch, stream) == EOF) writeFailed(errno);
      } else if (reader.atEnd()) {
        return;
      }
    }
  } catch (const SourceReader::EndBraceE&) {
    closeOutput();
    // Back to statements. After bad data copying_ stays set instead, and readPass calls again for
    // the rest of the body.
    copying_ = false;
  } catch (const SourceReader::BadDataE&) {
    // Reported by the first pass; the copy goes on.
  }
}

void SourceCheck::skipBody(SourceReader& reader) {
  try {
    if (reader.skipBlock()) copying_ = false;
  } catch (const SourceReader::BadDataE& error) {
    if (pass_ == 0) errors_ += error.message() + "\n";
  }
}

void SourceCheck::senseless(SourceReader& reader, std::string_view code, std::string_view raw) {
  std::string_view::size_type first = 0;
  while (first < code.size() && isJavaWhitespace(code[first])) ++first;
  if (first == code.size()) return;
  if (code[first] == '}') {
    errors_ += lineText(reader) + ": There are too many }\n";
    errors_ += raw;
  } else if (typeCount_ > 0) {
    errors_ += lineText(reader) + " doesn't seem to make sense.\nPossibly unbalanced { and }.\n";
    errors_ += raw;
  } else {
    errors_ += lineText(reader) + " doesn't seem to make sense.\nThe input file may not be in text format. ";
  }
  // The rest of the file says nothing more that can be trusted.
  for (;;) {
    try {
      if (!reader.skipBlock()) return;
    } catch (const SourceReader::BadDataE&) {
    }
  }
}

void SourceCheck::endOfCheck() {
  // Settled here for the whole second pass. Public types A and B in X.java are split; in A.java
  // they also give the naming conflict, because A.java would have to be both source and output.
  split_ = publicCount_ > 1;
  int sameName = publicSameName_ + otherSameName_;
  if (sameName > 1) errors_ += "\nMultiple classesInterfaces have the same name as the source file.";
  if (split_ && sameName > 0) errors_ += namingConflict;
  if (split_) reportExistingFiles();
  if (publicCount_ == 1 && publicSameName_ == 0)
    errors_ +=
        "\nJavac requires a class/interface with the attribute 'public' to have the same name as the source file.";
  if (split_ && portabilityWarning) {
    PortabilityWarningDlg warning(&portabilityWarning);
    if (warning.doModal() != ui::IdOk) {
      // Ticking the box and then cancelling must not silence the warning, so the flag is set back.
      portabilityWarning = true;
      cleanUp();
      throw Compiler::DontWantToSplitE();
    }
  }
  if (typeCount_ == 0)
    errors_ += "There is neither a class nor an interface definition in the source file.\nIs it really a source file?";
}

void SourceCheck::reportExistingFiles() {
  std::vector<std::string> checked;
  for (const std::string& fileName : typeFiles_) {
    // The source's own name is the naming conflict above.
    if (fileName == source_.name().name()) continue;
    // A name declared twice is reported once.
    if (std::find(checked.begin(), checked.end(), fileName) != checked.end()) continue;
    checked.push_back(fileName);
    Filespec path(source_.name().folder(), fileName);
    if (!sys::linkStatus(path.path()).exists) continue;
    errors_ += "\nThe file " + path.quoted() +
               " already exists.\n"
               "Orvane has to split the source file into files named after its classes and interfaces,\n"
               "and it does not overwrite a file of yours.\n"
               "Rename or move that file!";
  }
}

void SourceCheck::throwIfErrors() {
  if (errors_.empty()) return;
  cleanUp();
  throw Compiler::CannotCompileE(source_.name().quotedName() + " :\n" + errors_);
}

void SourceCheck::openOutput(const std::string& fileName) {
  Filespec path(source_.name().folder(), fileName);
  auto file = std::make_unique<SplitFile>(path);
  try {
    file->open(Orvanefile::NoMode);
  } catch (const Orvanefile::FileNotOpenE& error) {
    cleanUp();
    throw Compiler::CannotCompileE(error.message() + "\nCan't process file " + error.fileName());
  }
  // Recorded only after the file was created: cleanUp removes whatever is listed, and a file that
  // made the creation fail is not ours to remove.
  written_.push_back(path.path());
  output_ = std::move(file);
  outputLine_ = 1;
}

void SourceCheck::write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), output_->stream()) != text.size()) writeFailed(errno);
  // padTo relies on this count, so whatever reaches the output has to be counted; copyBody, which
  // writes single characters, does it itself.
  outputLine_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void SourceCheck::padTo(int line) {
  // Only ever adds lines: an output that is already further down stays as it is.
  if (line > outputLine_) write(std::string(line - outputLine_, '\n'));
}

void SourceCheck::closeOutput() {
  if (!output_) return;
  // Buffered bytes may fail only now, on a full disk for instance.
  if (std::fflush(output_->stream()) != 0) writeFailed(errno);
  output_.reset();
}

void SourceCheck::writeFailed(int error) {
  // Taken first, since cleanUp drops output_. The error code comes in as an argument because the
  // clean-up may change errno.
  std::string path = output_->name().quoted();
  cleanUp();
  throw Compiler::CannotCompileE(sys::errorDescription(error) + "\nCan't write to file " + path);
}

void SourceCheck::cleanUp() noexcept {
  // Closes the open file before removing it. Clearing the list afterwards leaves nothing to do for
  // a second call, such as the destructor's after a failure.
  output_.reset();
  for (const std::string& path : written_) sys::removeFile(path);
  written_.clear();
}
