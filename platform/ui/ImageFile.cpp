/*
 * Encodes the picture completely before the target path is touched, so an encoding failure never
 * reaches WriteFileAtomic.
 */
#include "platform/ui/ImageFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include "platform/core/FileSystem.h"

bool SaveImageFile(const QImage& image, const std::string& path, const char* format) {
  // suffix() takes what follows the last dot: "a.b.png" gives "PNG". A given format wins over it.
  const QByteArray suffix = QFileInfo(QString::fromStdString(path)).suffix().toUpper().toLatin1();
  if (!format && suffix.isEmpty()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  if (!image.save(&buffer, format ? format : suffix.constData())) return false;
  return WriteFileAtomic(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}
