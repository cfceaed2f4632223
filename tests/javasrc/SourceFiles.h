#pragma once
#include <filesystem>
#include <string>

class JavaSourcefile;

// Source texts written to fresh temporary folders, and a one-line account of an analysis.
namespace sourcefiles {

// Writes `text` as `name` into a fresh folder and returns its path.
std::filesystem::path write(const std::string& text, const std::string& name = "T.java");

// "package a.b; public class A : B | C, D main 1; interface I : J, K" (a class lists its
// extends before "|" and its implements after it).
std::string describe(const JavaSourcefile& file);

}  // namespace sourcefiles
