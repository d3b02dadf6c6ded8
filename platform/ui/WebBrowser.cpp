#include "platform/ui/WebBrowser.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <iterator>
#include <cstdio>
#include <memory>
#include <random>
#include <set>

#include <QChildEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineCertificateError>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineScript>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/core/FileSystem.h"
#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/PdfPageTexts.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WndInternal.h"

namespace {

// The page margins of a printed page (millimetres): room for the header and the footer.
constexpr double kPrintMarginMm = 15.0;
// The engine reports a load's progress in percent.
constexpr int kLoadProgressMax = 100;
// The script world that holds the bridge's transport while the page may not use it: no script runs there.
constexpr quint32 kWithdrawnWorld = QWebEngineScript::UserWorld + 77;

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

// The object of the guarded bridge: a call reaches the handler only when its check passes at the time of the call.
class GuardedObject : public QObject {
  Q_OBJECT

 public:
  using Check = std::function<bool(const QString& token)>;
  GuardedObject(Check check, CWebBrowser::GuardedCall call) : check_(std::move(check)), call_(std::move(call)) {}
  Q_INVOKABLE QString invoke(const QString& token, const QString& method, const QString& arguments) {
    if (!check_(token) || !call_) return QStringLiteral("null");
    return QString::fromStdString(call_(method.toStdString(), arguments.toStdString()));
  }

 private:
  Check check_;
  CWebBrowser::GuardedCall call_;
};

// Adds the source's headers to every request of the page, and refuses the requests that leave the program while
// outside loads are off.
class HeaderInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  explicit HeaderInterceptor(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!outsideLoads) {
      static const QStringList kOutside = {"http", "https", "ftp", "file", "ws", "wss"};
      if (kOutside.contains(info.requestUrl().scheme().toLower())) {
        info.block(true);
        return;
      }
    }
    if (!source) return;
    for (const auto& [name, value] : source(info.requestUrl().toString(QUrl::FullyEncoded).toStdString()))
      info.setHttpHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  CWebBrowser::RequestHeaderSource source;
  std::atomic<bool> outsideLoads{true};
};

// A fresh secret per trusted document: only the script installed into that document knows it, so a document
// that got the channel's transport another way (an older page, a frame) cannot make calls.
QString NewToken() {
  std::random_device random;
  QString token;
  for (int i = 0; i < 4; ++i) token += QString::number(random(), 16).rightJustified(8, '0');
  return token;
}

// The server certificates the program trusts beyond the engine's authorities (TrustServerCertificate).
struct TrustedCertificates {
  QMutex lock;
  QList<QSslCertificate> certificates;
};

TrustedCertificates& Trusted() {
  static TrustedCertificates trusted;
  return trusted;
}

// The names a server the program trusts beyond the engine's authorities may have: this machine's loopback.
bool IsLoopbackHost(const QString& host) {
  return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
}

// Only a fault the engine lets be overridden, only for the very certificate the program trusts, and only from a
// server on this machine: the same certificate presented under any other name is refused.
bool IsTrustedCertificate(const QWebEngineCertificateError& error) {
  const QList<QSslCertificate> chain = error.certificateChain();
  if (!error.isOverridable() || chain.isEmpty() || !IsLoopbackHost(error.url().host())) return false;
  QMutexLocker guard(&Trusted().lock);
  return Trusted().certificates.contains(chain.first());
}

// The view's page: while the control has a link handler, a followed link goes to it instead of loading.
class LinkPage : public QWebEnginePage {
 public:
  LinkPage(const CWebBrowser::LinkHandler* handler, QObject* parent) : QWebEnginePage(parent), handler_(handler) {
    // A link meant for a new window or tab (target=_blank, window.open) reaches the handler too.
    QObject::connect(this, &QWebEnginePage::newWindowRequested, [this](QWebEngineNewWindowRequest& request) {
      if (*handler_) (*handler_)(request.requestedUrl().toString(QUrl::FullyEncoded).toStdString());
    });
    QObject::connect(this, &QWebEnginePage::certificateError, [](const QWebEngineCertificateError& error) {
      QWebEngineCertificateError answer = error;
      if (IsTrustedCertificate(error)) answer.acceptCertificate();
      else answer.rejectCertificate();
    });
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    const bool followed = type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted;
    // A link to a place in the page itself ("#terms") only scrolls: it stays a link of the page.
    const bool inPage = url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment);
    if (followed && !inPage && *handler_) {
      (*handler_)(url.toString(QUrl::FullyEncoded).toStdString());
      return false;
    }
    const bool accepted = QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    if (accepted && isMainFrame && !inPage && onTopNavigation) return onTopNavigation(url, type);
    return accepted;
  }

 public:
  // A top-level navigation that is about to start (the page's own frames are not told): whether it may.
  std::function<bool(const QUrl& url, NavigationType type)> onTopNavigation;

 private:
  const CWebBrowser::LinkHandler* handler_;
};

// The engine takes the keyboard in a widget of its own (the view's focus proxy, made when the page's first
// render widget appears and made again with a new one): each key pressed there is first offered, as the
// control's key message, to the control and the windows around it, as the message loop offers its windows'
// keys; a key one of them takes never reaches the page. Characters are the page's own (its fields type them).
// A key the page leaves unhandled comes back from the engine to the control's window: it was offered already.
class EngineKeyFilter : public QObject {
 public:
  EngineKeyFilter(CWebBrowser* owner, QWidget* view, std::function<void()> focusIn, std::function<void()> pressed)
      : QObject(view), owner_(owner), view_(view), focusIn_(std::move(focusIn)), pressed_(std::move(pressed)) {
    view->installEventFilter(this);
    if (QWidget* window = view->parentWidget()) window->installEventFilter(this);
    Watch();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (watched == view_ && (type == QEvent::ChildAdded || type == QEvent::ChildPolished)) {
      // The render widget comes (and goes) with the page; it is the view's focus proxy once polished.
      Watch();
      return false;
    }
    if (type == QEvent::FocusIn && watched == watchedInput_.data()) {
      if (focusIn_) focusIn_();
      return false;
    }
    // The engine's mouse events never become the control's window messages: a press is told on its own.
    if (type == QEvent::MouseButtonPress && watched == watchedInput_.data()) {
      if (pressed_) pressed_();
      return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    if (watched == view_->parentWidget()) return TakeReturned(key);
    if (watched != watchedInput_.data()) return false;
    if (wndlayer::OfferForeignKey(owner_, key)) return true;
    if (type == QEvent::KeyPress && owner_->GetOfferCharacters() && !key->text().isEmpty() &&
        key->text().at(0).isPrint()) {
      MSG character{owner_->GetSafeHwnd(), WM_CHAR, static_cast<WPARAM>(key->text().at(0).unicode()), 1};
      if (CWnd::WalkPreTranslateTree(&character)) return true;
    }
    offered_.push_back(Fingerprint(key));
    if (offered_.size() > kOfferedKept) offered_.pop_front();
    return false;
  }

 private:
  // Up to this many keys given to the page are remembered until the engine hands them back or a later one comes.
  static constexpr size_t kOfferedKept = 64;
  struct KeyPrint {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool operator==(const KeyPrint&) const = default;
  };
  static KeyPrint Fingerprint(const QKeyEvent* e) { return KeyPrint{e->type(), e->key(), e->modifiers()}; }

  // A key the engine hands back after the page left it: taken here when it was one offered before (keys the page
  // handled never come back, so those before it are forgotten).
  bool TakeReturned(const QKeyEvent* e) {
    const auto hit = std::find(offered_.begin(), offered_.end(), Fingerprint(e));
    if (hit == offered_.end()) return false;
    offered_.erase(offered_.begin(), std::next(hit));
    return true;
  }

  void Watch() {
    QWidget* input = view_->focusProxy();
    if (input == nullptr || input == watchedInput_.data()) return;
    if (watchedInput_) watchedInput_->removeEventFilter(this);
    watchedInput_ = input;
    input->installEventFilter(this);
  }

  CWebBrowser* owner_;
  QWidget* view_;
  std::function<void()> focusIn_;
  std::function<void()> pressed_;
  QPointer<QWidget> watchedInput_;
  std::deque<KeyPrint> offered_;
};

}  // namespace

struct CWebBrowser::Impl {
  QPointer<QWebEngineView> view;
  LinkPage* page = nullptr;
  QWebChannel* channel = nullptr;
  LoadHandler onLoad;
  LinkHandler onLink;
  PageEvents events;
  // HTML text set by the program: its base stands for the page's address until another navigation.
  std::string htmlBase;
  bool htmlPending = false;
  // A load the program asked for, judged and told when it was asked.
  bool programPending = false;
  bool installedTrusted = false;
  // The guarded bridge.
  QWebChannel* guardedChannel = nullptr;
  QString guardedName;
  QString guardedScript;
  TrustGate gate;
  RefusalHandler refused;
  QString token;  // of the trusted document being shown; empty while none is
  std::set<std::string> refusedLogged;
  HeaderInterceptor* interceptor = nullptr;
  // The page's interceptor, made at its first use; null without a view.
  HeaderInterceptor* Interceptor() {
    if (!view) return nullptr;
    if (interceptor == nullptr) {
      interceptor = new HeaderInterceptor(view->page());
      view->page()->setUrlRequestInterceptor(interceptor);
    }
    return interceptor;
  }
  QMetaObject::Connection contextConnection;

  std::string Address() const {
    if (!view) return std::string();
    const QUrl url = view->page()->url();
    if (url.scheme() == QLatin1String("data") || url.isEmpty()) return htmlBase;
    return url.toString(QUrl::FullyEncoded).toStdString();
  }

  // Installs the bridge for a trusted next document, removes it for any other.
  void DecideTrust(const std::string& address) {
    if (guardedChannel == nullptr) return;
    QWebEngineScriptCollection& scripts = view->page()->scripts();
    for (const QWebEngineScript& old : scripts.find("vk-guarded-" + guardedName)) scripts.remove(old);
    token.clear();
    installedTrusted = false;
    if (!gate || !gate(address)) {
      Withdraw();
      return;
    }
    token = NewToken();
    QFile client(":/qtwebchannel/qwebchannel.js");
    if (!client.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "WebBrowser: the channel's client script is missing; no bridge for %s\n",
                   address.c_str());
      Withdraw();
      return;
    }
    QWebEngineScript script;
    script.setName("vk-guarded-" + guardedName);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    // The client script runs in a function of its own, so the page sees only the bridge's names.
    script.setSourceCode(QString("(function() {\n%1\n"
                                 " const ready = new Promise(function(resolve) {"
                                 "  new QWebChannel(qt.webChannelTransport, function(channel) {"
                                 "   const object = channel.objects.%2; const token = %3;"
                                 "   resolve(function(method, args) { return new Promise(function(done) {"
                                 "    object.invoke(token, method, JSON.stringify(args), function(answer) {"
                                 "     done(JSON.parse(answer)); }); }); }); }); });\n"
                                 " (function(call) {\n%4\n})(function(method, args) {"
                                 "  return ready.then(function(invoke) { return invoke(method, args); }); });\n"
                                 "})();")
                             .arg(QString::fromUtf8(client.readAll()), guardedName,
                                  QString::fromStdString(ScriptText(token.toStdString())), guardedScript));
    scripts.insert(script);
    view->page()->setWebChannel(guardedChannel);
    installedTrusted = true;
  }

  // A load of the program: judged, and told, before the engine starts it.
  void ProgramLoad(const QWebEngineHttpRequest& request) {
    const std::string address = request.url().toString(QUrl::FullyEncoded).toStdString();
    htmlBase.clear();
    htmlPending = false;
    programPending = true;
    DecideTrust(address);
    if (events.beforeNavigate) events.beforeNavigate(address);
    view->load(request);
  }

  // The channel leaves the page's scripts: its transport moves to a script world of its own that no script of
  // the page runs in (taking the channel off the page while the engine still routes its messages is not safe).
  void Withdraw() { view->page()->setWebChannel(guardedChannel, kWithdrawnWorld); }

  bool CallAllowed(const QString& callToken) {
    const std::string address = Address();
    if (!token.isEmpty() && callToken == token && gate && gate(address)) return true;
    // A page that lost its trust (or never had it) may keep calling: one line per address is enough.
    if (refusedLogged.insert(address).second && refused) refused(address);
    return false;
  }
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
  m_impl->page = new LinkPage(&m_impl->onLink, m_impl->view);
  m_impl->view->setPage(m_impl->page);
  if (!m_pageScripts) SetPageScripts(FALSE);
  layout->addWidget(m_impl->view);
  Impl* impl = m_impl.get();
  new EngineKeyFilter(
      this, m_impl->view,
      [impl] {
        if (impl->events.focusTaken) impl->events.focusTaken();
      },
      [impl] {
        if (impl->events.pressed) impl->events.pressed();
      });
  m_impl->page->onTopNavigation = [impl](const QUrl& url, QWebEnginePage::NavigationType type) {
    if (url.scheme() == QLatin1String("data") && impl->htmlPending) {
      impl->htmlPending = false;
      return true;
    }
    if (impl->programPending && type == QWebEnginePage::NavigationTypeTyped) {
      impl->programPending = false;
      return true;
    }
    // The page's own navigation (a link, a script, a redirect, history): the engine has already prepared the
    // next document, too late to give or take the bridge. One that changes the page's trust is made again as
    // the program's own load of that address, judged before it starts.
    const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
    if (impl->guardedChannel != nullptr && impl->gate && impl->gate(address) != impl->installedTrusted) {
      QPointer<QWebEngineView> view = impl->view;
      QMetaObject::invokeMethod(
          view, [impl, view, url] { if (view) impl->ProgramLoad(QWebEngineHttpRequest(url)); }, Qt::QueuedConnection);
      return false;
    }
    impl->htmlBase.clear();
    impl->htmlPending = false;
    if (impl->events.beforeNavigate) impl->events.beforeNavigate(address);
    return true;
  };
  QObject::connect(m_impl->view, &QWebEngineView::loadFinished, [impl](bool ok) {
    if (impl->onLoad) impl->onLoad(ok ? TRUE : FALSE);
    if (impl->events.documentComplete) impl->events.documentComplete(impl->Address());
  });
  QObject::connect(m_impl->view, &QWebEngineView::titleChanged, [impl](const QString& title) {
    if (impl->events.titleChanged) impl->events.titleChanged(impl->Address(), title.toStdString());
  });
  QObject::connect(m_impl->view, &QWebEngineView::loadProgress, [impl](int progress) {
    if (impl->events.progressChanged) impl->events.progressChanged(progress, kLoadProgressMax);
  });
  return TRUE;
}

BOOL CWebBrowser::LoadHtml(const std::string& html, const std::string& baseUrl) {
  if (!m_impl->view) return FALSE;
  m_impl->htmlBase = baseUrl;
  m_impl->htmlPending = true;
  m_impl->programPending = false;
  m_impl->DecideTrust(baseUrl);
  if (m_impl->events.beforeNavigate) m_impl->events.beforeNavigate(baseUrl);
  m_impl->view->setHtml(Q(html), baseUrl.empty() ? QUrl() : QUrl(Q(baseUrl)));
  return TRUE;
}

void CWebBrowser::SetPageEvents(PageEvents events) { m_impl->events = std::move(events); }

std::string CWebBrowser::GetUrl() const { return m_impl->Address(); }

BOOL CWebBrowser::SetGuardedBridge(const std::string& name, const std::string& pageScript, TrustGate gate,
                                   GuardedCall call, RefusalHandler refused) {
  if (!m_impl->view || name.empty() || m_impl->channel != nullptr || m_impl->guardedChannel != nullptr) return FALSE;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return FALSE;  // a script identifier only
  Impl* impl = m_impl.get();
  m_impl->guardedChannel = new QWebChannel(m_impl->view->page());
  auto* object = new GuardedObject([impl](const QString& token) { return impl->CallAllowed(token); },
                                   std::move(call));
  object->setParent(m_impl->guardedChannel);
  m_impl->guardedChannel->registerObject(Q(name), object);
  m_impl->guardedName = Q(name);
  m_impl->guardedScript = Q(pageScript);
  m_impl->gate = std::move(gate);
  m_impl->refused = std::move(refused);
  // The page shown now is judged like any later one.
  m_impl->DecideTrust(m_impl->Address());
  return TRUE;
}

void CWebBrowser::SetRequestHeaderSource(RequestHeaderSource source) {
  if (HeaderInterceptor* interceptor = m_impl->Interceptor()) interceptor->source = std::move(source);
}

void CWebBrowser::SetOutsideLoads(BOOL allow) {
  if (HeaderInterceptor* interceptor = m_impl->Interceptor()) interceptor->outsideLoads = allow != FALSE;
}

BOOL CWebBrowser::TriggerAction(PageAction action) {
  if (!m_impl->view) return FALSE;
  switch (action) {
    case PageAction::Copy:
      m_impl->view->page()->triggerAction(QWebEnginePage::Copy);
      break;
    case PageAction::SelectAll:
      m_impl->view->page()->triggerAction(QWebEnginePage::SelectAll);
      break;
    case PageAction::Reload:
      m_impl->view->page()->triggerAction(QWebEnginePage::Reload);
      break;
    case PageAction::Stop:
      m_impl->view->page()->triggerAction(QWebEnginePage::Stop);
      break;
  }
  return TRUE;
}

BOOL CWebBrowser::HasSelection() const { return m_impl->view && m_impl->view->hasSelection() ? TRUE : FALSE; }

BOOL CWebBrowser::GetContentsSize(CSize* size) const {
  if (!m_impl->view || size == nullptr) return FALSE;
  const QSizeF contents = m_impl->view->page()->contentsSize();
  if (contents.isEmpty()) return FALSE;
  *size = CSize(static_cast<int>(contents.width() + 0.5), static_cast<int>(contents.height() + 0.5));
  return TRUE;
}

void CWebBrowser::SetContextHandler(ContextHandler handler) {
  QWebEngineView* view = m_impl->view;
  if (view == nullptr) return;
  QObject::disconnect(m_impl->contextConnection);
  if (!handler) {
    view->setContextMenuPolicy(Qt::DefaultContextMenu);
    return;
  }
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  m_impl->contextConnection = QObject::connect(
      view, &QWidget::customContextMenuRequested, view, [view, handler = std::move(handler)](const QPoint& at) {
        ContextRequest request;
        if (const QWebEngineContextMenuRequest* asked = view->lastContextMenuRequest()) {
          request.link = asked->linkUrl().toString(QUrl::FullyEncoded).toStdString();
          request.selection = asked->selectedText().isEmpty() ? FALSE : TRUE;
        }
        const QPoint screen = view->mapToGlobal(at);
        request.screen = CPoint(screen.x(), screen.y());
        handler(request);
      });
}

void CWebBrowser::FocusPage() {
  if (m_impl->view && m_takesFocus) m_impl->view->setFocus();
}

void CWebBrowser::SetTakesFocus(BOOL takes) {
  QWebEngineView* view = m_impl->view;
  if (view == nullptr) return;
  m_takesFocus = takes != FALSE;
  const Qt::FocusPolicy policy = takes ? Qt::StrongFocus : Qt::NoFocus;
  view->setFocusPolicy(policy);
  // The engine's own widget under the view is the one the focus lands on.
  if (QWidget* proxy = view->focusProxy()) proxy->setFocusPolicy(policy);
  if (!takes && (view->hasFocus() || (view->focusProxy() != nullptr && view->focusProxy()->hasFocus())))
    view->clearFocus();
}

BOOL CWebBrowser::TakesFocus() const { return m_impl->view != nullptr && m_takesFocus ? TRUE : FALSE; }

std::string CWebBrowser::ScriptText(const std::string& text) { return ScriptString(text).toStdString(); }

BOOL CWebBrowser::Navigate(const std::string& url) {
  const QUrl address(Q(url));
  if (!m_impl->view || !address.isValid()) return FALSE;
  m_impl->ProgramLoad(QWebEngineHttpRequest(address));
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
  m_impl->ProgramLoad(request);
  return TRUE;
}

void CWebBrowser::SetLoadHandler(LoadHandler handler) { m_impl->onLoad = std::move(handler); }

void CWebBrowser::SetLinkHandler(LinkHandler handler) { m_impl->onLink = std::move(handler); }

std::string CWebBrowser::GetTitle() const { return m_impl->view ? m_impl->view->title().toStdString() : std::string(); }

BOOL CWebBrowser::SetBridge(const std::string& name, BridgeHandler handler) {
  if (!m_impl->view || name.empty() || m_impl->guardedChannel != nullptr) return FALSE;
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

void CWebBrowser::SetPageScripts(BOOL run) {
  m_pageScripts = run != FALSE;
  if (m_impl->view) m_impl->view->page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, m_pageScripts);
}

BOOL CWebBrowser::RunScript(const std::string& script, std::function<void(const std::string&)> done) {
  if (!m_impl->view) return FALSE;
  // The engine's switch stops scripts of the page's own world only: the program's run beside them.
  const quint32 world = m_pageScripts ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld;
  m_impl->view->page()->runJavaScript(Q(script), world, [done](const QVariant& result) {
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

QPainter* DCPainter(DCImpl* d);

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

BOOL CWebBrowser::Printing(CDC* dc, int scale, int dx, int dy) {
  QWebEngineView* view = m_impl->view;
  if (dc == nullptr || scale < 1 || view == nullptr || view->width() <= 0 || view->height() <= 0) return FALSE;
  // What the engine last drew of the page, as it shows; scaled through the DC's own mapping, so a printer's
  // units take it as they take everything else.
  const QPixmap picture = view->grab();
  QPainter* painter = DCPainter(dc->Impl());
  // The layer logs nothing of its own: a caller whose print fails logs it.
  if (picture.isNull() || painter == nullptr) return FALSE;
  painter->drawPixmap(QRect(dx, dy, view->width() * scale, view->height() * scale), picture);
  return TRUE;
}

#include "WebBrowser.moc"

BOOL CWebBrowser::TrustServerCertificate(const std::string& pemFile) {
  const QList<QSslCertificate> read = QSslCertificate::fromPath(QString::fromStdString(pemFile), QSsl::Pem);
  if (read.isEmpty()) return FALSE;
  QMutexLocker guard(&Trusted().lock);
  for (const QSslCertificate& certificate : read)
    if (!Trusted().certificates.contains(certificate)) Trusted().certificates.append(certificate);
  return TRUE;
}

void CWebBrowser::ForgetTrustedCertificates() {
  QMutexLocker guard(&Trusted().lock);
  Trusted().certificates.clear();
}
