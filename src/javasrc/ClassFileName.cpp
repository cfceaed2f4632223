#include "javasrc/ClassFileName.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/sys/Streams.h"

namespace {

constexpr std::uint32_t magic = 0xCAFEBABE;
constexpr int utf8Tag = 1, classTag = 7;

// Reads big-endian numbers from the bytes; a read past the end fails every later one too.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::uint32_t read(int width) {
    if (failed_ || bytes_.size() - at_ < std::size_t(width)) {
      failed_ = true;
      return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
    return value;
  }
  void skip(std::size_t count) {
    if (bytes_.size() - at_ < count) failed_ = true;
    if (!failed_) at_ += count;
  }
  std::size_t at() const { return at_; }
  bool failed() const { return failed_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// The size of a constant after its tag, without a Utf8's text; 0 for an unknown tag.
int constantSize(int tag) {
  switch (tag) {
    case 1:   // Utf8: the length
    case 7:   // Class
    case 8:   // String
    case 16:  // MethodType
    case 19:  // Module
    case 20:  // Package
      return 2;
    case 15:  // MethodHandle
      return 3;
    case 3:   // Integer
    case 4:   // Float
    case 9:   // Fieldref
    case 10:  // Methodref
    case 11:  // InterfaceMethodref
    case 12:  // NameAndType
    case 17:  // Dynamic
    case 18:  // InvokeDynamic
      return 4;
    case 5:  // Long
    case 6:  // Double
      return 8;
  }
  return 0;
}

struct Constant {
  int tag = 0;
  std::uint32_t value = 0;  // a Class's name index, a Utf8's length
  std::size_t text = 0;     // where a Utf8's text starts
};

}  // namespace

std::optional<std::string> ClassFileName::of(std::string_view bytes) {
  Reader in(bytes);
  if (in.read(4) != magic) return std::nullopt;
  in.skip(4);  // the version
  const std::uint32_t count = in.read(2);
  std::vector<Constant> pool(count);
  for (std::uint32_t i = 1; i < count && !in.failed(); ++i) {
    Constant& constant = pool[i];
    constant.tag = static_cast<int>(in.read(1));
    const int size = constantSize(constant.tag);
    if (size == 0) return std::nullopt;
    if (constant.tag == utf8Tag || constant.tag == classTag) {
      constant.value = in.read(2);
      constant.text = in.at();
      if (constant.tag == utf8Tag) in.skip(constant.value);
    } else {
      in.skip(size);
    }
    if (size == 8) ++i;  // a long or double takes two slots
  }
  in.skip(2);  // the access flags
  const std::uint32_t thisClass = in.read(2);
  if (in.failed() || thisClass >= count || pool[thisClass].tag != classTag) return std::nullopt;
  const std::uint32_t nameIndex = pool[thisClass].value;
  if (nameIndex >= count || pool[nameIndex].tag != utf8Tag) return std::nullopt;
  std::string name(bytes.substr(pool[nameIndex].text, pool[nameIndex].value));
  for (char& c : name)
    if (c == '/') c = '.';
  return name;
}

std::optional<std::string> ClassFileName::ofFile(const std::string& path) {
  std::FILE* file = sys::openStream(path, sys::StreamMode::Read);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return of(bytes);
}
