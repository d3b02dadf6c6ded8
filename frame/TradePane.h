#pragma once
// One docking trade pane of a main frame: it belongs to one trade service and shows, by its kind, the trade
// library's order-entry bar, the keyboard trade bar or the broker's web trade page; the report pane (6703) holds
// the trade report pane. A pane also owns its service's trade layout document and the command maps its trade
// menus were built with.

#include <map>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "frame/TradeMenuMaps.h"
#include "platform/ui/DockingPane.h"

class CKvtAppProp;
class CTradeBar;
class CHtmlPaneWnd;
class CKBTradeBar;
class CTradeReportPaneFace;
class CWnd;

class CTradePane : public CDockingPane {
 public:
  CTradePane();
  ~CTradePane() override;

  const std::string& GetTSID() const { return m_tsid; }
  void SetTSID(const std::string& tsid) { m_tsid = tsid; }
  int GetKind() const { return m_kind; }
  void SetKind(int kind) { m_kind = kind; }

  // The content windows by kind; null until built.
  CTradeBar* GetTradeBar() const { return m_tradeBar.get(); }
  CHtmlPaneWnd* GetWebPage() const { return m_webPage.get(); }
  CKBTradeBar* GetKBTradeBar() const { return m_kbTradeBar.get(); }
  void SetTradeBar(std::unique_ptr<CTradeBar> bar);
  void SetWebPage(std::unique_ptr<CHtmlPaneWnd> page);
  void SetKBTradeBar(std::unique_ptr<CKBTradeBar> bar);
  // The content window of the pane's kind (null for the report pane's or when not built).
  CWnd* GetContent() const;

  // The report pane of pane 6703 (shared with the frame).
  const std::shared_ptr<CTradeReportPaneFace>& GetReportPane() const { return m_reportPane; }
  void SetReportPane(std::shared_ptr<CTradeReportPaneFace> pane) { m_reportPane = std::move(pane); }

  // The trade layout document of the pane's service; null until the pane was first activated.
  CKvtAppProp* GetLayoutDocument() const { return m_layout.get(); }
  void SetLayoutDocument(std::unique_ptr<CKvtAppProp> layout);

  // The command maps of the pane's trade menus, rebuilt at every menu build.
  CTradeMenuMaps& GetMenuMaps() { return m_menuMaps; }
  const CTradeMenuMaps& GetMenuMaps() const { return m_menuMaps; }

  // The keyboard trade bar's last choices: futures (0) or two-leg futures (1), options (0) or two-leg options (1).
  int m_lastFuturesChoice = 0;
  int m_lastOptionsChoice = 0;

 private:
  std::unique_ptr<CTradeBar> m_tradeBar;
  std::shared_ptr<CTradeReportPaneFace> m_reportPane;
  std::unique_ptr<CHtmlPaneWnd> m_webPage;
  std::unique_ptr<CKBTradeBar> m_kbTradeBar;
  CTradeMenuMaps m_menuMaps;
  std::unique_ptr<CKvtAppProp> m_layout;
  std::string m_tsid;
  int m_kind = 1;
};
