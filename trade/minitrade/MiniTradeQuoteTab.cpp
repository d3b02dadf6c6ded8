/*
 * Builds the quote pages by kind and keeps the font size and synchronisation settings in one XML
 * document held by the tab. The accessors go through a lazy one-time load, which is why the
 * document and its flags are mutable. Setters change the document in place and save it whole; a
 * new font size is also sent to the windows below the tab. When no file can be read or made, the
 * tab runs on defaults and writes nothing.
 */
#include "trade/minitrade/MiniTradeQuoteTab.h"

#include "config/FontMgr2.h"
#include "ext/base/KVLog.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteDlg.h"
#include "trade/minitrade/MiniTradeQuoteXml.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"

namespace {
constexpr int kSyncOn = 1;
}  // namespace

CMiniTradeQuoteTab::CMiniTradeQuoteTab() : m_fontSize(CFontMgr2::GetDefaultFontSize()) {}

std::unique_ptr<CMiniTradeTabQuoteBase> CMiniTradeQuoteTab::CreatePage(CWnd* parent, int kind) {
  std::unique_ptr<CMiniTradeTabQuoteBase> page;
  switch (kind) {
    case kMiniQuotePageDetail:
      page = std::make_unique<CMiniTradeQuoteDlg>();
      break;
    case kMiniQuotePageSystemList:
      page = std::make_unique<CMiniTradeUDQuoteDlg>();
      break;
    case kMiniQuotePageOwnList:
      page = std::make_unique<CMiniTradeTSQuoteDlg>();
      break;
    case kMiniTradeTabOrders:
      page = std::make_unique<CMiniTradeQuickReportDlg>(IDD_MINIQUOTE_ORDERS, kind);
      break;
    case kMiniTradeTabFills:
      page = std::make_unique<CMiniTradeQuickReportDlg>(IDD_MINIQUOTE_FILLS, kind);
      break;
    default:
      return nullptr;
  }
  // A page whose own window exists but whose quote window does not counts as failed too; returning
  // here lets the unique_ptr destroy it.
  if (!page->Create(page->GetTemplateId(), parent) || page->GetQuoteWnd() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuoteTab::CreatePage() page %d not made", kind);
    return nullptr;
  }
  return page;
}

void CMiniTradeQuoteTab::LoadOnce() const {
  if (m_tried) return;
  // Set before any reading, so a failed load is not repeated by later calls.
  m_tried = true;
  m_loaded = MiniTradeQuoteXml::Read(m_document, m_root) != FALSE;
  if (!m_loaded && MiniTradeQuoteXml::WriteDefault()) m_loaded = MiniTradeQuoteXml::Read(m_document, m_root) != FALSE;
  if (!m_loaded) {
    // The tab works on the defaults and saves nothing.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuoteTab: no quote settings file, the defaults hold");
    // Read can refuse a file for its version after parsing it, which leaves its content behind.
    // The root is a handle into the document, so both are cleared together.
    m_document.reset();
    m_root = pugi::xml_node();
    return;
  }
  m_fontSize = MiniTradeQuoteXml::GetIntAttr(m_root, MiniTradeQuoteXml::kFontSizeAttr, CFontMgr2::GetDefaultFontSize());
}

BOOL CMiniTradeQuoteTab::IsDocumentLoaded() const {
  LoadOnce();
  return m_loaded ? TRUE : FALSE;
}

int CMiniTradeQuoteTab::GetFontSize() const {
  LoadOnce();
  return m_fontSize;
}

void CMiniTradeQuoteTab::SetFontSize(int size) {
  LoadOnce();
  // The size is kept even without a document, so GetFontSize answers with it until the tab goes
  // away.
  m_fontSize = size;
  if (m_loaded && MiniTradeQuoteXml::SetIntAttr(m_root, MiniTradeQuoteXml::kFontSizeAttr, size))
    MiniTradeQuoteXml::Save(m_document);
  if (GetSafeHwnd() != nullptr) SendMessageToDescendants(GetSafeHwnd(), WM_MINITRADE_FONT_SIZE, 0, size);
}

BOOL CMiniTradeQuoteTab::GetSyncSetting() const {
  LoadOnce();
  const pugi::xml_node tick = MiniTradeQuoteXml::FindChild(m_root, MiniTradeQuoteXml::kTickQuoteElement);
  // A null root or a missing element yields a null node, for which GetIntAttr returns kSyncOn; a
  // stored value other than 0 also means on.
  return MiniTradeQuoteXml::GetIntAttr(tick, MiniTradeQuoteXml::kSyncAttr, kSyncOn) != 0 ? TRUE : FALSE;
}

void CMiniTradeQuoteTab::SetSyncSetting(BOOL sync) {
  LoadOnce();
  pugi::xml_node tick = MiniTradeQuoteXml::FindChild(m_root, MiniTradeQuoteXml::kTickQuoteElement);
  // Without the element there is nothing to write: the file stays as it is.
  if (m_loaded && MiniTradeQuoteXml::SetIntAttr(tick, MiniTradeQuoteXml::kSyncAttr, sync ? 1 : 0))
    MiniTradeQuoteXml::Save(m_document);
}
