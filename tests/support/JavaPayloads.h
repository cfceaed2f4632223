#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace testenv {

// Code that a crafted project would have a tool load, built with the installed JDK, each piece
// writing a marker file when it runs: a Java agent archive, and an annotation processor that
// javac finds on the class path through its service file.
struct JavaPayloads {
  std::filesystem::path agentJar;  // "agent.jar": its premain writes `agentRan`
  std::filesystem::path agentRan;
  std::filesystem::path processorRan;  // the processor's init writes it

  // Builds the agent in `work`, and the processor's class and service file into `classes`
  // (a project folder, say, which the class path holds).
  JavaPayloads(const std::filesystem::path& work, const std::filesystem::path& classes)
      : agentJar(work / "agent.jar"), agentRan(work / "agent ran"), processorRan(work / "processor ran") {
    const std::string tools = JdkTool::installedToolsFolder();
    const std::filesystem::path source = work / "payload-src";
    std::filesystem::create_directories(source);
    writeFile(source / "Agent.java",
              "public class Agent { public static void premain(String a) throws Exception {"
              " new java.io.FileOutputStream(\"" +
                  agentRan.string() + "\").close(); } }\n");
    writeFile(source / "manifest.txt", "Premain-Class: Agent\n");
    EXPECT_EQ(run({tools + "javac", "-proc:none", "-d", (source / "agent").string(), (source / "Agent.java").string()}),
              0);
    EXPECT_EQ(run({tools + "jar", "cfm", agentJar.string(), (source / "manifest.txt").string(), "-C",
                   (source / "agent").string(), "Agent.class"}),
              0);
    writeFile(source / "Marker.java",
              "import java.util.Set; import javax.annotation.processing.*; import javax.lang.model.element.*;\n"
              "@SupportedAnnotationTypes(\"*\") public class Marker extends AbstractProcessor {\n"
              "  public synchronized void init(ProcessingEnvironment e) { super.init(e); try {"
              " new java.io.FileOutputStream(\"" +
                  processorRan.string() +
                  "\").close(); }"
                  " catch (Exception x) {} }\n"
                  "  public javax.lang.model.SourceVersion getSupportedSourceVersion() {"
                  " return javax.lang.model.SourceVersion.latestSupported(); }\n"
                  "  public boolean process(Set<? extends TypeElement> a, RoundEnvironment r) { return false; }\n"
                  "}\n");
    EXPECT_EQ(run({tools + "javac", "-proc:none", "-d", classes.string(), (source / "Marker.java").string()}), 0);
    std::filesystem::create_directories(classes / "META-INF" / "services");
    writeFile(classes / "META-INF" / "services" / "javax.annotation.processing.Processor", "Marker\n");
  }

  bool anyRan() const { return std::filesystem::exists(agentRan) || std::filesystem::exists(processorRan); }
};

}  // namespace testenv
