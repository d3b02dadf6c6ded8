/*
 * Checks a web address and passes its encoded form to a replaceable handler. The handler is shared
 * by the whole process and is read and replaced only under the mutex.
 */
#include "platform/ui/DesktopBrowser.h"

#include <mutex>
#include <utility>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

namespace {

std::mutex g_handlerMutex;
DesktopBrowserHandler g_handler;

}  // namespace

DesktopBrowserHandler SetDesktopBrowserHandler(DesktopBrowserHandler handler) {
  std::lock_guard<std::mutex> lock(g_handlerMutex);
  // The previous handler goes back to the caller, who can install it again later.
  return std::exchange(g_handler, std::move(handler));
}

DesktopBrowserResult OpenInDesktopBrowser(const std::string& url) {
  // Tolerant parsing, as pages write addresses with blanks and Chinese texts in them; they leave encoded.
  const QUrl parsed(QString::fromUtf8(url.data(), static_cast<int>(url.size())), QUrl::TolerantMode);
  const QString scheme = parsed.scheme();  // QUrl keeps schemes in lower case
  if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      parsed.host().isEmpty())
    return DesktopBrowserResult::kRefused;
  const QByteArray encoded = parsed.toEncoded();
  // Copied under the lock but called after its release: a handler that itself installs another
  // would otherwise block on the mutex, which is not recursive.
  DesktopBrowserHandler handler;
  {
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    handler = g_handler;
  }
  if (!handler) return DesktopBrowserResult::kNotOpened;
  return handler(std::string(encoded.constData(), static_cast<size_t>(encoded.size())))
             ? DesktopBrowserResult::kOpened
             : DesktopBrowserResult::kNotOpened;
}

bool OpenWithDesktopServices(const std::string& encodedUrl) {
  // A plain QCoreApplication, or none at all, fails this cast.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  // The text is already encoded, so fromEncoded takes it as it is.
  return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray(encodedUrl.data(), static_cast<int>(encodedUrl.size()))));
}
