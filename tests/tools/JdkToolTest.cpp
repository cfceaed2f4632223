#include <gtest/gtest.h>

#include "tools/JdkTool.h"

TEST(JdkTool, NamesTheToolsInTheJavaFolder) {
  EXPECT_EQ(JdkTool::path("/usr/lib/jvm/java-17/bin/", JdkTool::Javac), "/usr/lib/jvm/java-17/bin/javac");
  EXPECT_STREQ(JdkTool::fileName(JdkTool::Javaw), "java");
  EXPECT_STREQ(JdkTool::fileName(JdkTool::Jdb), "jdb");
  EXPECT_STREQ(JdkTool::fileName(JdkTool::Appletviewer), "appletviewer");
}
