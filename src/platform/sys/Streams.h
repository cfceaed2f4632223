#pragma once
#include <cstdio>
#include <string>

// Buffered streams on files. Every stream is close-on-exec, so no child inherits it.
namespace sys {

enum class StreamMode { Read, Write, AppendRead };  // "r", "w" (truncates or creates), "a+"

// Opens a file by name, following links. Null with the error number set on failure (EISDIR for
// a folder, also in read mode).
std::FILE* openStream(const std::string& path, StreamMode mode);

// Why openRegularStream refused a file that it could open.
enum class Refusal { None, NotRegular, TooLarge };

// Opens a file for reading without waiting (a FIFO or a device cannot hold the open up) and
// keeps it only when it is a regular file of at most `limit` bytes. Null on failure, with the
// error number set; `refusal` says why a file that opened was refused.
std::FILE* openRegularStream(const std::string& path, long long limit, Refusal& refusal);

// Creates a file that must not exist yet (never through a link), with `permissions` less the
// umask (0600 keeps it private). Null with the error number set (EEXIST when something is there).
std::FILE* createExclusiveStream(const std::string& path, StreamMode mode, unsigned permissions = 0600);

// Opens an existing file only when it is a regular file owned by this user with one link and
// is not a symbolic link; it is made 0600. Write mode truncates it. Null with the error number
// set otherwise.
std::FILE* openOwnedRegularStream(const std::string& path, StreamMode mode);

// A write stream into memory; the bytes are in *data / *size after a flush or close.
std::FILE* openMemoryStream(char** data, std::size_t* size);

// Creates a folder and its parents (mode 0700 for new ones); true when it exists afterwards.
bool makeFolders(const std::string& path);

// Removes a file; false with the error number set on failure.
bool removeFile(const std::string& path);

}  // namespace sys
