// Arbitrary bytes as a Java source file: the analysis, the main class and the up-to-date test
// over its own types, and the statement reader with the keyword scanner on every statement.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "fuzz/MemoryStream.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "javasrc/KeywordScanner.h"
#include "javasrc/SourceReader.h"
#include "javasrc/TypeRegistry.h"

namespace {

// A source file whose bytes come from memory instead of the disk.
class MemorySourcefile : public JavaSourcefile {
 public:
  MemorySourcefile(const std::uint8_t* data, std::size_t size)
      : JavaSourcefile(Filespec("fuzz-nonexistent/Input.java"), Orvanefile::Read), data_(data), size_(size) {}

 protected:
  std::FILE* openStream() override { return openMemoryStream(data_, size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

void scanTokens(std::string_view code) {
  for (const char* pos = code.data(); *pos;) {
    const char* before = pos;
    matchKeyword(pos, javaKeywords, javaSeparators);
    const char* word = before;
    readWord(word, javaSeparators);
    word = before;
    readTypeName(word, javaSeparators);
    if (pos == before) break;
  }
}

void readStatements(MemorySourcefile& file) {
  SourceReader reader(file);
  std::string_view code, raw;
  bool topLevel = true;
  while (!reader.atEnd()) {
    try {
      if (topLevel)
        reader.readTopLevelStatement(code, raw);
      else
        reader.readStatement(code, raw);
      scanTokens(code);
      if (!code.empty() && code.back() != ';') {
        reader.markBlock();
        topLevel = false;
        if (!reader.skipBlock()) break;
      }
    } catch (const SourceReader::EndBraceE&) {
      topLevel = !topLevel;
    } catch (const SourceReader::BadDataE&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemorySourcefile file(data, size);
  try {
    file.analyse();
  } catch (const Compiler::CannotCompileE&) {
  }
  try {
    file.mainClass();
  } catch (const JavaSourcefile::MultiplePublicStaticVoidMainE&) {
  }
  TypeRegistry registry;
  registry.addTypesOf(file);
  file.isUpToDate(registry);
  readStatements(file);
  return 0;
}
