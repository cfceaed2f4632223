#pragma once
#include <cstdio>
#include <string>

#include "platform/sys/Streams.h"
#include "util/Filespec.h"
#include "util/Orvaneexception.h"

// A named file with an open mode and, once opened, a buffered stream.
class Orvanefile {
 public:
  enum Mode { Read = 0, Write = 1, AppendRead = 2, NoMode = 3 };

  // A file cannot be opened, is used without being open, or no temporary name is free.
  class FileNotOpenE : public Orvaneexception {
   public:
    FileNotOpenE(const std::string& message, std::string fileName)
        : Orvaneexception(message), fileName_(std::move(fileName)) {}
    const std::string& fileName() const { return fileName_; }

   private:
    std::string fileName_;
  };

  Orvanefile() = default;
  // Open at once with the mode.
  Orvanefile(const std::string& name, int mode);
  Orvanefile(const std::string& folder, const std::string& name, int mode);
  // Stored without opening.
  Orvanefile(const Filespec& name, int mode);
  Orvanefile(const Orvanefile&) = delete;
  Orvanefile& operator=(const Orvanefile&) = delete;
  virtual ~Orvanefile();

  // Opens (again) with `mode`, or with the stored mode when `mode` is NoMode.
  void open(int mode);
  // False when the stream's last bytes could not be written (the error number says why).
  bool close();
  // The open stream; FileNotOpenE when none is open.
  std::FILE* stream() const;
  bool isOpen() const { return stream_ != nullptr; }

  // Whether the file opens for reading; when not, `error` gets the system's text.
  static bool opensForReading(const std::string& path, std::string* error = nullptr);

  const Filespec& name() const { return name_; }
  int mode() const { return mode_; }

 protected:
  // Opens the stream for the stored name and mode; null with the error number set on failure.
  virtual std::FILE* openStream();
  // The message of a failed open, from the error number that openStream left.
  virtual std::string openFailure(int error) const;
  static sys::StreamMode streamMode(int mode);
  void setName(const Filespec& name) { name_ = name; }
  void adoptStream(std::FILE* stream);
  void setMode(int mode) { mode_ = mode; }

 private:
  Filespec name_;
  std::FILE* stream_ = nullptr;
  int mode_ = NoMode;
};
