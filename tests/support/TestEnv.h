#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What every test binary shares: a fresh temporary root with the XDG folders below it,
// set up before any library reads the environment, and small file helpers.
namespace testenv {

// Points HOME, the XDG folders and Qt's platform at the temporary root. Called by the test main.
void setUp();
void tearDown();

std::filesystem::path root();
std::string sourceDir();
std::string binaryDir();

// A fresh, empty folder below the root, removed with the root.
std::filesystem::path freshFolder(const std::string& hint);

void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);
// Every file and folder below the folder, by its path from there, sorted.
std::vector<std::string> filesBelow(const std::filesystem::path& folder);

// Sets a file's modification time to `secondsAgo` seconds before now.
void backdate(const std::filesystem::path& path, long secondsAgo);

// Runs a command without a shell and returns its exit status; output goes to `output` when given.
int run(const std::vector<std::string>& argv, std::string* output = nullptr);

// Runs the current test again in a child process as the unprivileged user 65534 (the caller is
// root), with the environment definition "NAME=VALUE" added, and returns the child's output.
std::string runCurrentTestAsNobody(const std::string& definition);

}  // namespace testenv
