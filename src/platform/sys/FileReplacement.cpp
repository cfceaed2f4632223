#include "platform/sys/FileReplacement.h"

#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

namespace sys {
namespace {

// The system's text for the failed call; Qt's own text when the failure was none of the system's.
std::string failureText(const QSaveFile& file, int code) {
  return code != 0 ? std::string(std::strerror(code)) : file.errorString().toStdString();
}

}  // namespace

bool replaceFileContents(const std::string& path, const std::string& bytes, std::string& error) {
  // QSaveFile resolves links, copies the old file's permissions and syncs before the rename.
  QSaveFile file(QString::fromStdString(path));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    error = failureText(file, errno);
    return false;
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    error = failureText(file, errno);
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    error = failureText(file, errno);
    return false;
  }
  return true;
}

}  // namespace sys
