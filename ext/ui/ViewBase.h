#pragma once
// CViewBase: the base of every trade view (order lists, order entry, holdings, reports). A form-like child
// window built from a form template id, created by run-time class inside a trade view container, which hands it
// its interface, footer id, indicator switch and trade-service configuration before the window exists. The
// virtual operations come in the view library's slot order: derived views rely on it, never reorder them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CKvtPropExchangeXMLNode;
class CKvtViewInterface;
class COrder;
class IActReportConfig;

// What a view keeps for one of its rows: a number (the row's kind or key) and the order it shows.
struct ViewRecordData {
  int number = 0;
  COrder* order = nullptr;
};

class CViewBase : public CWnd {
 public:
  // The form template a view uses when its class names none.
  static constexpr UINT kDefaultTemplateId = 400;

  explicit CViewBase(UINT templateId = kDefaultTemplateId);
  ~CViewBase() override;

  UINT GetTemplateId() const { return m_templateId; }

  // Creates the view's window as a child of parent (the container's tab control or the container itself).
  virtual BOOL CreateView(CWnd* parent, const CRect& rect, UINT id);

  // ---- the view library's slots, in order ----
  virtual void SetViewData(DWORD data);
  // Reads (or writes) the view's own settings from its View element of the trade layout.
  virtual void DoPropExchange(CKvtPropExchangeXMLNode* node);
  // Dealing on or off for the service: flag 0 disables, any other value enables (the market kind).
  virtual void EnableDeal(const std::string& tsid, int flag);
  virtual void ResetView();
  virtual void ResetQuest();
  virtual void DoActive();
  // Orders the container hands on (the container keeps ownership of the array and its orders). By default the
  // view is sent them as its add-orders command (WM_TRADE_VIEW_COMMAND kTradeViewCmdAddOrders), which the order
  // lists and the order folder take.
  virtual void SetOrder(const std::vector<COrder*>& orders);
  virtual std::string GetXMLExport();
  virtual BOOL ImportFromXML(const std::string& xml);
  virtual BOOL GetRecordData(int row, ViewRecordData* data);
  virtual BOOL GetRecordData(int row, int column, std::string* text);
  virtual BOOL SetQueryData(const std::string& accountId, BOOL query);
  virtual BOOL SetQueryData(const COrder* order);
  virtual BOOL Order2Bucket(const std::vector<COrder*>* orders);

  // ---- what the container hands a new view ----
  void SetKvtViewFace(CKvtViewInterface* face) { m_face = face; }
  CKvtViewInterface* GetKvtViewFace() const { return m_face; }
  void SetFooterID(std::uint32_t footerId) { m_footerId = footerId; }
  std::uint32_t GetFooterID() const { return m_footerId; }
  void EnableIndicator(BOOL enable) { m_enableIndicator = enable != FALSE ? 1 : 0; }
  int IsIndicatorEnabled() const { return m_enableIndicator; }
  void SetActiveConfigFace(IActReportConfig* config) { m_config = config; }
  IActReportConfig* GetActiveConfigFace() const { return m_config; }

  BOOL IsInitialised() const { return m_initialised != 0 ? TRUE : FALSE; }
  BOOL IsAllChecked() const { return m_allChecked != 0 ? TRUE : FALSE; }
  int GetFooterHeightValue() const { return m_footerHeight; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The first update, once the container placed the view (WM_INITIALUPDATE).
  virtual void OnInitialUpdate();

  // Fields the trade views read and write directly.
  int m_enableIndicator = 1;
  std::uint8_t m_allChecked = 0;
  std::uint8_t m_initialised = 0;
  std::uint8_t m_autoQuery = 0;
  IActReportConfig* m_config = nullptr;
  std::uint32_t m_footerId = 0;
  int m_footerHeight = 0;

 private:
  UINT m_templateId;
  CKvtViewInterface* m_face = nullptr;
};
