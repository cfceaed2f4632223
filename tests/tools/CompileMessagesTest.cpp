#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/StatusLine.h"
#include "fixtures/shell/StandInApps.h"
#include "javasrc/CompileReport.h"
#include "javasrc/Compiler.h"
#include "javasrc/SourceCheck.h"
#include "support/ScopedVariable.h"
#include "support/ToolPanelCase.h"
#include "tools/BatchLog.h"
#include "tools/CompileMessagesDlg.h"
#include "tools/FileForSubprocess.h"

namespace fs = std::filesystem;
using Kind = CompileMessage::Kind;

namespace {

// What a row shows, the file relative to the case's folder.
struct Row {
  Kind kind;
  std::string file;
  int line;
  std::string text;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.kind << " " << row.file << ":" << row.line << " " << row.text;
}

struct JavacCase {
  const char* what;
  std::map<std::string, std::string> files;  // relative path, text
  std::string compiled;                      // the source the file view compiles
  std::string option;                        // JAVAC_JOPTION
  std::vector<Row> rows;                     // empty: the log opens in the editor
};

const JavacCase javacCases[] = {
    {"one error",
     {{"Broken.java", "class Broken {\n  void f() { foo(); }\n}\n"}},
     "Broken.java",
     "",
     {{Kind::Error, "Broken.java", 2, "cannot find symbol"}}},
    // B.java is found through the class path ".", and javac names it relative to its folder.
    {"two errors in two files",
     {{"A.java", "class A { B b = new B(); int x = \"s\"; }\n"}, {"B.java", "class B { int y = true; }\n"}},
     "A.java",
     "",
     {{Kind::Error, "A.java", 1, "incompatible types: String cannot be converted to int"},
      {Kind::Error, "B.java", 1, "incompatible types: boolean cannot be converted to int"}}},
    {"warnings with -Xlint:all",
     {{"W.java", "import java.util.*;\nclass W { List l = new ArrayList(); }\n"}},
     "W.java",
     "-Xlint:all",
     {{Kind::Warning, "W.java", 2, "[rawtypes] found raw type: List"},
      {Kind::Warning, "W.java", 2, "[rawtypes] found raw type: ArrayList"}}},
    // The note names its file; "Recompile with ..." belongs to it.
    {"a deprecation note",
     {{"Old.java", "class Old { @Deprecated static void m() {} }\n"}, {"D.java", "class D { void f() { Old.m(); } }\n"}},
     "D.java",
     "",
     {{Kind::Note, "D.java", 0, "{base}/D.java uses or overrides a deprecated API."}}},
    {"a message over several lines",
     {{"M.java", "class M {\n  void f(int a, int b) {}\n  void g() { f(1); }\n}\n"}},
     "M.java",
     "",
     {{Kind::Error, "M.java", 3, "method f in class M cannot be applied to given types;"}}},
    {"a file in a package",
     {{"src/app/Tool.java", "package app;\nclass Tool {\n  int x = \"no\";\n}\n"}},
     "src/app/Tool.java",
     "",
     {{Kind::Error, "src/app/Tool.java", 3, "incompatible types: String cannot be converted to int"}}},
    // The split file keeps the source's lines.
    {"a split file named as its source",
     {{"Both.java", "public class S {\n}\npublic class T {\n  int x = ;\n}\n"}},
     "Both.java",
     "",
     {{Kind::Error, "Both.java", 4, "illegal start of expression"}}},
    {"javac's usage error", {{"U.java", "class U {}\n"}}, "U.java", "-Xbogus", {}},
    {"non-ASCII text in a message",
     {{"N.java", "class N {\n  void f() { int größe = 1; int größe = 2; }\n}\n"}},
     "N.java",
     "-encoding UTF-8",
     {{Kind::Error, "N.java", 2, "variable größe is already defined in method f()"}}},
    {"a file name with a blank",
     {{"my sources/Odd Name.java", "class Odd {\n  int x = true;\n}\n"}},
     "my sources/Odd Name.java",
     "",
     {{Kind::Error, "my sources/Odd Name.java", 2, "incompatible types: boolean cannot be converted to int"}}},
};

std::string jdkName(const testing::TestParamInfo<std::string>& info) {
  return info.param.find("temurin") != std::string::npos ? "jdk25" : "jdk17";
}

// The file view's compile through its report, with the JDK of the parameter; the window lists
// what javac wrote, and a log without messages goes to the stand-in editor.
class JavacMessagesTest : public testenv::ToolPanelCase, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (!JdkTool::holdsJavac(GetParam())) GTEST_SKIP() << "no JDK in " << GetParam();
    theSettings().JAVA_PATH = GetParam();
    theSettings().JAVAC_KEEP_READY = 0;
    SourceCheck::portabilityWarning = false;
  }
  void TearDown() override { SourceCheck::portabilityWarning = true; }

  // The rows of the window after compiling the case's source.
  std::vector<Row> compile(const JavacCase& c, const fs::path& base) {
    for (const auto& [name, text] : c.files) {
      fs::create_directories((base / name).parent_path());
      testenv::writeFile(base / name, text);
    }
    theSettings().JAVAC_JOPTION = c.option;
    FileForSubprocess source((base / c.compiled).string());
    CompileReport::run([&] {
      Compiler compiler;
      const bool wrote = compiler.compile(source, 1);
      return CompileReport::of(compiler, wrote, source.name().name());
    });
    std::vector<Row> rows;
    for (const CompileMessage& m : window.messages()) {
      std::string text = m.text;
      if (text.starts_with(base.string())) text.replace(0, base.string().size(), "{base}");
      rows.push_back({m.kind, m.file.empty() ? "" : fs::relative(m.file, base).string(), m.line, text});
    }
    return rows;
  }

  CompileMessagesDlg window{nullptr};
};

TEST_P(JavacMessagesTest, TheRowsAreJavacsMessagesAndTheLogStaysWhole) {
  int n = 0;
  for (const JavacCase& c : javacCases) {
    SCOPED_TRACE(c.what);
    const fs::path base = folder / ("case " + std::to_string(++n));
    const fs::path logShown = folder / "log shown";
    fs::remove(logShown);
    std::vector<Row> rows = compile(c, base);
    // The split's line is the split file's until the split keeps the source's lines.
    EXPECT_EQ(rows, c.rows);
    const std::string log = testenv::readFile(app.batchLog().path());
    if (c.rows.empty()) {
      // Nothing of javac's format: the whole log opens in the editor, as without the list.
      ASSERT_TRUE(standin::waitForFile(logShown));
      EXPECT_NE(log.find("error: invalid flag: -Xbogus"), std::string::npos);
      EXPECT_TRUE(window.messages().empty());
      continue;
    }
    EXPECT_FALSE(fs::exists(logShown));
    EXPECT_TRUE(window.isWindowVisible());
    // Every message is in the log as javac wrote it, in its order.
    std::string::size_type at = 0;
    for (const CompileMessage& m : window.messages()) {
      if (m.kind != Kind::Error) continue;
      at = log.find(m.written, at);
      EXPECT_NE(at, std::string::npos) << m.written;
    }
  }
  EXPECT_EQ(script->messages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Jdks, JavacMessagesTest,
                         testing::Values(JdkTool::installedToolsFolder(), "/usr/lib/jvm/temurin-25-jdk-amd64/bin/"),
                         jdkName);

}  // namespace
