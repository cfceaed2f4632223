#include "tools/JdkTool.h"

const char* JdkTool::fileName(Kind kind) {
  switch (kind) {
    case Javac:
      return "javac";
    case Java:
    case Javaw:
      return "java";
    case Jdb:
      return "jdb";
    case Jar:
      return "jar";
    case Javadoc:
      return "javadoc";
    case Appletviewer:
      return "appletviewer";
  }
  return "";
}

std::string JdkTool::path(const std::string& javaPath, Kind kind) { return javaPath + fileName(kind); }
