#pragma once
// CSectorDynamic: the sector pane's scatter view. Each plotted symbol is a bubble: across, its share of the
// market's volume (or that share's change since the day before), up, its change in percent, its area its volume.
// Its tab strip chooses the members of the pane's active sector or the market's sectors; a click on a bubble
// draws the symbol's path through the day from its minute records, hovering names it in a tip and the status bar.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/RoraraTabCtrl.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/sector/SectorConstants.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/Wnd.h"

class CDC;
class CSectorModeData;
class CSectorPaneWnd;
class CStockKey;
class CStockList;
class CTAStockKey;
class CToolTipCtrl;

// The scatter view's four tabs: the members or the sectors, each by share or by the share's change.
class CSectorDynamicTab : public CRoraraTabCtrl {
 public:
  ~CSectorDynamicTab() override;
};

// One plotted symbol; kNoValue and kMissingInt stand for no value.
struct SectorPoint {
  static constexpr double kNoValue = -2147483648.0;
  std::string id;
  std::string name;
  double x = kNoValue;
  double y = kNoValue;
  int size = static_cast<int>(0x80000000u);
};

class CSectorDynamic : public CWnd {
 public:
  static constexpr UINT kTabId = 8526;
  static constexpr UINT kRotateTimer = 1001;
  static constexpr UINT kRotateTimerMs = 3000;
  static constexpr UINT kMemberTimer = 1002;
  static constexpr UINT kMemberTimerMs = 500;
  // The modes (tabs): the active sector's members by share and by change, the market's sectors likewise.
  static constexpr int kModeMembers = 0;
  static constexpr int kModeMemberChange = 1;
  static constexpr int kModeSectors = 2;
  static constexpr int kModeSectorChange = 3;
  static constexpr int kModeCount = 4;
  static constexpr int kTabHeight = sector::kSectorTabHeight;
  // A plot narrower or lower than this shows only its frame and scale.
  static constexpr int kMinPlotWidth = 200;
  static constexpr int kMinPlotHeight = 100;

  explicit CSectorDynamic(CSectorPaneWnd* pane);
  ~CSectorDynamic() override;

  BOOL Create(CWnd* parent, UINT id);
  // Once, from the pane's first initial update: keys, lists, the tabs and the layout.
  void Init();
  BOOL IsInitialised() const { return m_initialised; }
  // Forgets what is plotted; with reload also reads the lists and keys again and recomputes.
  virtual void ResetView(BOOL reload);
  // The pane's active sector changed: its members are read again and the path is dropped.
  void ReloadMembers();
  virtual void PrintView(CDC* dc, int scale);

  // ---- What the view shows, for the pane and tests ------------------------------------------------------------
  int GetMode() const { return m_mode; }
  CSectorDynamicTab* GetTab() const { return m_tab.get(); }
  const std::vector<SectorPoint>& GetPoints() const { return m_points; }
  const std::vector<CPoint>& GetTrail() const { return m_trail; }
  const std::string& GetPicked() const { return m_picked; }
  const std::vector<std::string>& GetMembers() const { return m_members; }
  const CRect& GetPlotRect() const { return m_plot; }
  CPoint GetOrigin() const { return CPoint(m_originX, m_originY); }
  double GetMarketTotal() const { return m_marketTotal; }
  int GetRowCount() const;
  CStockKey* GetRowKey(int row);
  // The symbol of the bubble that holds a point (empty for none), its rectangle and its tip.
  std::string HitTestBubble(CPoint point) const;
  BOOL GetBubbleRect(const std::string& id, CRect* rect) const;
  std::string GetBubbleTip(const std::string& id) const;
  int GetBubbleCount() const { return static_cast<int>(m_regions.size()); }
  // The status-bar text of a symbol's point ("" when it is not plotted).
  std::string GetStatusText(const std::string& id) const;
  CStockKey* GetSecondIndexKey() const { return m_secondIndex; }
  const CListID& GetListID() const { return m_listId; }
  const std::vector<std::string>& GetXLabels() const { return m_xLabelTexts; }
  const std::vector<std::string>& GetYLabels() const { return m_yLabelTexts; }

  // ---- The computation, each step as the paint runs it ---------------------------------------------------------
  void ComputePoints();
  void ComputeOrigin(CDC& dc, const CRect& client);
  int ToScreenX(double x) const;
  int ToScreenY(double y) const;
  int GetBubbleRadius(int volume) const;
  void ComputeTrail(const std::string& symbol);
  // Picks a symbol as a click does (the same one again drops the path).
  void Pick(const std::string& symbol);
  void SelectMode(int mode);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CSectorModeData* ModeData() const;
  CStockKey* FirstIndexKey() const;
  void Layout(int width, int height);
  void SetupListID();
  void LoadSectorList();
  void ReloadSectorList();
  void SetupIndexKeys();
  void LoadMembers();
  void ClearMembers();
  void ClearPlotted();
  CStockKey* PoolKey(const std::string& id);
  void LoadChanges();
  void ComputeShares();
  void ComputeShareChanges();
  // The share's divisor of a total for a symbol's type; 0 when the type's unit cannot be read.
  double ShareDivisor(int symbolType, double total) const;
  // A volume's share of a total in percent, in the unit of the key's symbol type; kNoValue without a unit.
  double ShareOf(const CStockKey* key, double volume, double total) const;
  void DrawAll(CDC& dc, const CRect& client);
  void DrawScale(CDC& dc);
  void DrawBubbles(CDC& dc);
  void AddBubbleRegion(const SectorPoint& point, const CRect& rect);
  void DrawLabels(CDC& dc);
  void DrawTrail(CDC& dc);
  void AddTrailPoint(double marketVolume, double symbolVolume, double change, const CStockKey* key);
  std::string Caption(UINT id) const;
  void ShowStatusText(const std::string& text);
  LRESULT OnHqDataNotify(int type, const void* payload);
  void OnReload();

  struct Label {
    int x;
    int y;
    std::string text;
  };

  CSectorPaneWnd* m_pane = nullptr;
  std::vector<SectorPoint> m_points;
  // The bubbles' regions in drawing order with their symbols, tips and rectangles.
  std::vector<std::pair<std::unique_ptr<CRgn>, std::string>> m_regions;
  std::map<std::string, std::string> m_tips;
  std::map<std::string, CRect> m_bubbleRects;
  std::vector<Label> m_xLabels;
  std::vector<Label> m_yLabels;
  std::vector<std::string> m_xLabelTexts;
  std::vector<std::string> m_yLabelTexts;
  std::vector<CPoint> m_trail;
  double m_yMax = 1;
  double m_yMin = -1;
  double m_xMax = 1;
  double m_xMin = 0;
  double m_marketTotal = 0;
  CRect m_plot;
  int m_originX = 0;
  int m_originY = 0;
  std::string m_picked;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  std::string m_hoverId;
  std::unique_ptr<CSectorDynamicTab> m_tab;
  BOOL m_initialised = FALSE;
  int m_mode = kModeMembers;
  CStockkeyPoolMgr m_pool;
  CListID m_listId;
  CStockList* m_list = nullptr;
  CStockKey* m_secondIndex = nullptr;
  std::vector<std::string> m_members;
  // The minute records of the picked symbol and of the indices, read through analysis keys of their own.
  std::unique_ptr<CTAStockKey> m_trailKeys[3];
};
