#include "platform/sys/FileReplacement.h"

#include <QSaveFile>
#include <QString>

namespace sys {

bool replaceFileContents(const std::string& path, const std::string& bytes, std::string& error) {
  // QSaveFile resolves links, copies the old file's permissions and syncs before the rename.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString().toStdString();
    return false;
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    error = file.errorString().toStdString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    error = file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace sys
