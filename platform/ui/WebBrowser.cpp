#include "platform/ui/WebBrowser.h"

#include <cctype>
#include <memory>

#include <QFile>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "platform/core/FileSystem.h"
#include "platform/ui/PdfPageTexts.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WndInternal.h"

namespace {

// The page margins of a printed page (millimetres): room for the header and the footer.
constexpr double kPrintMarginMm = 15.0;

// The object the page's scripts call: it hands each call to the control's handler.
class BridgeObject : public QObject {
  Q_OBJECT

 public:
  explicit BridgeObject(CWebBrowser::BridgeHandler handler) : handler_(std::move(handler)) {}
  Q_INVOKABLE void call(const QString& method, const QString& argument) {
    if (handler_) handler_(method.toStdString(), argument.toStdString());
  }

 private:
  CWebBrowser::BridgeHandler handler_;
};

// A text as a script's string literal (JSON quoting), so no outside text ever becomes script code.
QString ScriptString(const std::string& text) {
  QString out = "\"";
  for (const QChar c : Q(text)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c.unicode() < 0x20 || c == QChar(0x2028) || c == QChar(0x2029)) {
      out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The view's page: while the control has a link handler, a followed link goes to it instead of loading.
class LinkPage : public QWebEnginePage {
 public:
  LinkPage(const CWebBrowser::LinkHandler* handler, QObject* parent) : QWebEnginePage(parent), handler_(handler) {
    // A link meant for a new window or tab (target=_blank, window.open) reaches the handler too.
    QObject::connect(this, &QWebEnginePage::newWindowRequested, [this](QWebEngineNewWindowRequest& request) {
      if (*handler_) (*handler_)(request.requestedUrl().toString(QUrl::FullyEncoded).toStdString());
    });
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    const bool followed = type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted;
    if (!followed || !*handler_) return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    (*handler_)(url.toString(QUrl::FullyEncoded).toStdString());
    return false;
  }

 private:
  const CWebBrowser::LinkHandler* handler_;
};

}  // namespace

struct CWebBrowser::Impl {
  QPointer<QWebEngineView> view;
  QWebChannel* channel = nullptr;
  LoadHandler onLoad;
  LinkHandler onLink;
};

CWebBrowser::CWebBrowser() : m_impl(std::make_unique<Impl>()) {}

CWebBrowser::~CWebBrowser() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CWebBrowser::CreateBrowser(CWnd* parent, UINT id, const CRect& rect) {
  if (!Create("WebBrowser", std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(this);
  if (widget == nullptr) return FALSE;
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  m_impl->view = new QWebEngineView(widget);
  m_impl->view->setPage(new LinkPage(&m_impl->onLink, m_impl->view));
  layout->addWidget(m_impl->view);
  Impl* impl = m_impl.get();
  QObject::connect(m_impl->view, &QWebEngineView::loadFinished, [impl](bool ok) {
    if (impl->onLoad) impl->onLoad(ok ? TRUE : FALSE);
  });
  return TRUE;
}

BOOL CWebBrowser::LoadHtml(const std::string& html, const std::string& baseUrl) {
  if (!m_impl->view) return FALSE;
  m_impl->view->setHtml(Q(html), baseUrl.empty() ? QUrl() : QUrl(Q(baseUrl)));
  return TRUE;
}

BOOL CWebBrowser::Navigate(const std::string& url) {
  const QUrl address(Q(url));
  if (!m_impl->view || !address.isValid()) return FALSE;
  m_impl->view->load(address);
  return TRUE;
}

BOOL CWebBrowser::NavigateRequest(const std::string& url, const HttpHeaders& headers, const std::string& postData) {
  const QUrl address(Q(url));
  if (!m_impl->view || !address.isValid()) return FALSE;
  QWebEngineHttpRequest request(address,
                                postData.empty() ? QWebEngineHttpRequest::Get : QWebEngineHttpRequest::Post);
  for (const auto& [name, value] : headers)
    request.setHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  if (!postData.empty()) request.setPostData(QByteArray::fromStdString(postData));
  m_impl->view->load(request);
  return TRUE;
}

void CWebBrowser::SetLoadHandler(LoadHandler handler) { m_impl->onLoad = std::move(handler); }

void CWebBrowser::SetLinkHandler(LinkHandler handler) { m_impl->onLink = std::move(handler); }

std::string CWebBrowser::GetTitle() const { return m_impl->view ? m_impl->view->title().toStdString() : std::string(); }

BOOL CWebBrowser::SetBridge(const std::string& name, BridgeHandler handler) {
  if (!m_impl->view || name.empty()) return FALSE;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return FALSE;  // a script identifier only
  // The channel comes with the first bridge: a page of a control without one gets no transport to the program.
  if (m_impl->channel == nullptr) {
    m_impl->channel = new QWebChannel(m_impl->view->page());
    m_impl->view->page()->setWebChannel(m_impl->channel);
  }
  auto* object = new BridgeObject(std::move(handler));
  object->setParent(m_impl->channel);
  m_impl->channel->registerObject(Q(name), object);
  // The channel's client script, then the object under its name, in every page loaded from now on.
  QFile client(":/qtwebchannel/qwebchannel.js");
  if (!client.open(QIODevice::ReadOnly)) return FALSE;
  QWebEngineScript script;
  script.setName("vk-bridge-" + Q(name));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setSourceCode(QString::fromUtf8(client.readAll()) +
                       QString("\nnew QWebChannel(qt.webChannelTransport, function(channel) {"
                               " window.%1 = channel.objects.%1;"
                               " document.dispatchEvent(new Event('%1ready')); });")
                           .arg(Q(name)));
  m_impl->view->page()->scripts().insert(script);
  return TRUE;
}

BOOL CWebBrowser::RunScript(const std::string& script, std::function<void(const std::string&)> done) {
  if (!m_impl->view) return FALSE;
  m_impl->view->page()->runJavaScript(Q(script), [done](const QVariant& result) {
    if (done) done(result.toString().toStdString());
  });
  return TRUE;
}

namespace {

// Fixed elements repeat on every printed page: the header and the footer go into the page as such, as text, and
// the body leaves them room.
QString PrintPlaceScript(const std::string& header, const std::string& footer) {
  return QString(
             "(function(header, footer) {"
             " for (const id of ['vk-print-header', 'vk-print-footer']) {"
             "   const old = document.getElementById(id); if (old) old.remove(); }"
             " const add = function(id, text, edge) {"
             "   const e = document.createElement('div'); e.id = id; e.textContent = text;"
             "   e.style.cssText = 'position:fixed;left:0;right:0;' + edge + ':0;font-size:9pt;"
             "text-align:center;background:white;';"
             "   document.body.appendChild(e); };"
             " add('vk-print-header', header, 'top'); add('vk-print-footer', footer, 'bottom');"
             " document.body.style.marginTop = '2em'; document.body.style.marginBottom = '2em';"
             "})(%1, %2);")
      .arg(ScriptString(header), ScriptString(footer));
}

QPageLayout PrintLayout() {
  const QMarginsF margins(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm);
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}  // namespace

BOOL CWebBrowser::PrintToPdf(const std::string& path, const std::string& header, const std::string& footer,
                             std::function<void(BOOL)> done) {
  if (!m_impl->view || path.empty()) return FALSE;
  QPointer<QWebEngineView> view = m_impl->view;
  // The engine prints fixed elements the same on every page: texts that number their pages are drawn over the
  // printed pages afterwards instead, all pages at once (the page keeps empty places for them).
  const bool numbered = HasPageCodes(header) || HasPageCodes(footer);
  const QString place = numbered ? PrintPlaceScript(std::string(), std::string()) : PrintPlaceScript(header, footer);
  view->page()->runJavaScript(place, [view, path, header, footer, numbered, done](const QVariant&) {
    if (!view) {
      if (done) done(FALSE);
      return;
    }
    if (numbered) {
      view->page()->printToPdf(
          [path, header, footer, done](const QByteArray& printed) {
            const std::string pdf = printed.isEmpty() ? std::string()
                                                      : OverlayPageTexts(std::string(printed.constData(),
                                                                                     static_cast<size_t>(printed.size())),
                                                                         header, footer, kPrintMarginMm);
            const BOOL written = !pdf.empty() && WriteFileAtomic(path, pdf) ? TRUE : FALSE;
            if (done) done(written);
          },
          PrintLayout());
      return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(view->page(), &QWebEnginePage::pdfPrintingFinished,
                                   [connection, done](const QString&, bool written) {
                                     QObject::disconnect(*connection);
                                     if (done) done(written ? TRUE : FALSE);
                                   });
    view->page()->printToPdf(Q(path), PrintLayout());
  });
  return TRUE;
}

#include "WebBrowser.moc"
