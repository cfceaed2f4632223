#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "javasrc/ClassFileName.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;

namespace {

// javac's class files of a package, with constants of every width before the class's name.
TEST(ClassFileName, NamesTheClassOfARealClassFile) {
  const fs::path folder = testenv::freshFolder("class names");
  testenv::writeFile(
      folder / "Hello.java",
      "package demo.app;\n"
      "public class Hello { static long l = 1L << 40; static double d = 0.5;\n"
      "  public static void main(String[] a) { Runnable r = () -> System.out.println(\"x\" + l + d); } }\n");
  ASSERT_EQ(testenv::run({JdkTool::path(JdkTool::installedToolsFolder(), JdkTool::Javac), "-d", folder.string(),
                          (folder / "Hello.java").string()}),
            0);
  const fs::path classFile = folder / "demo/app/Hello.class";
  EXPECT_EQ(ClassFileName::ofFile(classFile.string()), "demo.app.Hello");
  const std::string bytes = testenv::readFile(classFile);
  // Every cut of the file is no class file, or still names the class when the cut leaves it whole.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const std::optional<std::string> name = ClassFileName::of(std::string_view(bytes).substr(0, size));
    if (name) {
      EXPECT_EQ(*name, "demo.app.Hello") << size;
    }
  }
  EXPECT_EQ(ClassFileName::ofFile((folder / "none.class").string()), std::nullopt);
  EXPECT_EQ(ClassFileName::of(std::string_view("\xCA\xFE\xBA\xBE\0\0\0\x34\0\x02\x63", 11)),
            std::nullopt);  // an unknown tag
}

}  // namespace
