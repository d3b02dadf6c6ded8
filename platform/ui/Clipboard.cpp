#include "platform/ui/Clipboard.h"

#include <cctype>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include "platform/core/ArchiveString.h"
#include "platform/core/CodePage.h"
#include "platform/core/MemFile.h"

namespace {

constexpr UINT kFirstFormat = 0xC000;
constexpr UINT kLastFormat = 0xFFFF;

struct Formats {
  std::mutex mu;
  std::vector<std::string> names;  // format kFirstFormat + i
};

Formats& TheFormats() {
  static Formats formats;
  return formats;
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y))) return false;
  }
  return true;
}

QString MimeOf(UINT format) {
  const std::string name = GetClipboardFormatName(format);
  if (name.empty()) return {};
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QString::fromStdString(name));
}

// The clipboard of the user-interface thread, or null elsewhere and without a window system.
QClipboard* Board() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr || QThread::currentThread() != app->thread()) return nullptr;
  return QGuiApplication::clipboard();
}

// The open state; only the user-interface thread touches it (Board() refuses every other).
bool g_open = false;
HWND g_owner = nullptr;

bool IsOpenHere() { return g_open && Board() != nullptr; }

}  // namespace

UINT RegisterClipboardFormat(const std::string& name) {
  if (name.empty()) return 0;
  for (char c : name) {
    if (c == '"' || static_cast<unsigned char>(c) < 0x20) return 0;
  }
  Formats& formats = TheFormats();
  std::lock_guard<std::mutex> lock(formats.mu);
  for (size_t i = 0; i < formats.names.size(); ++i) {
    if (SameName(formats.names[i], name)) return kFirstFormat + static_cast<UINT>(i);
  }
  if (kFirstFormat + formats.names.size() > kLastFormat) return 0;
  formats.names.push_back(name);
  return kFirstFormat + static_cast<UINT>(formats.names.size() - 1);
}

std::string GetClipboardFormatName(UINT format) {
  if (format < kFirstFormat) return {};
  Formats& formats = TheFormats();
  std::lock_guard<std::mutex> lock(formats.mu);
  const size_t i = format - kFirstFormat;
  return i < formats.names.size() ? formats.names[i] : std::string();
}

BOOL OpenClipboard(HWND owner) {
  if (Board() == nullptr) return FALSE;
  if (g_open) return owner != nullptr && owner == g_owner ? TRUE : FALSE;
  g_open = true;
  g_owner = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!IsOpenHere()) return FALSE;
  g_open = false;
  g_owner = nullptr;
  return TRUE;
}

HWND GetOpenClipboardWindow() { return g_open ? g_owner : nullptr; }

BOOL EmptyClipboard() {
  if (!IsOpenHere()) return FALSE;
  Board()->clear();
  return TRUE;
}

BOOL SetClipboardData(UINT format, std::string_view bytes) {
  const QString mime = MimeOf(format);
  if (!IsOpenHere() || mime.isEmpty()) return FALSE;
  QClipboard* board = Board();
  // QClipboard takes whole sets of data: the formats already there are carried into the new set.
  auto* data = new QMimeData;
  if (const QMimeData* current = board->mimeData()) {
    for (const QString& f : current->formats()) data->setData(f, current->data(f));
  }
  data->setData(mime, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  board->setMimeData(data);
  return TRUE;
}

BOOL GetClipboardData(UINT format, std::string* bytes) {
  const QString mime = MimeOf(format);
  if (!IsOpenHere() || mime.isEmpty() || bytes == nullptr) return FALSE;
  const QMimeData* data = Board()->mimeData();
  if (data == nullptr || !data->hasFormat(mime)) return FALSE;
  const QByteArray raw = data->data(mime);
  bytes->assign(raw.constData(), static_cast<size_t>(raw.size()));
  return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  const QString mime = MimeOf(format);
  QClipboard* board = Board();
  if (board == nullptr || mime.isEmpty()) return FALSE;
  const QMimeData* data = board->mimeData();
  return data != nullptr && data->hasFormat(mime) ? TRUE : FALSE;
}

BOOL GetClipboardPlainText(std::string* utf8) {
  QClipboard* board = Board();
  const QMimeData* data = board != nullptr ? board->mimeData() : nullptr;
  if (utf8 == nullptr || data == nullptr || !data->hasText()) return FALSE;
  *utf8 = data->text().toStdString();
  return TRUE;
}

BOOL SetClipboardArchiveText(UINT format, std::string_view utf8) {
  if (!IsOpenHere() || MimeOf(format).isEmpty()) return FALSE;
  CMemFile block;
  ArchiveWriteString(block, FromUtf8(utf8, CodePage::Big5, Unmappable::XmlReference));
  return EmptyClipboard() && SetClipboardData(format, block.GetContent());
}

ClipboardText GetClipboardArchiveText(UINT format, std::string* utf8) {
  std::string raw;
  if (utf8 == nullptr || !GetClipboardData(format, &raw)) return ClipboardText::kNone;
  CMemFile block(std::move(raw));
  ArchiveString read;
  if (!ArchiveReadString(block, &read)) {
    EmptyClipboard();
    return ClipboardText::kUnreadable;
  }
  if (read.wide) {
    *utf8 = QString::fromUtf16(read.text.data(), static_cast<qsizetype>(read.text.size())).toStdString();
  } else {
    *utf8 = ToUtf8(read.bytes, CodePage::Big5);
  }
  return ClipboardText::kRead;
}
