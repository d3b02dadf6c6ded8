#pragma once
// CTickHKBrokerWnd: the Hong Kong page's broker queue: the bid side at the left and the ask side at the right,
// each a run of four-digit broker numbers grouped by price level and parted by separator rows. In grid mode each
// side shows up to four columns of numbers whose broker names come as tips; in list mode one number column and
// one name column a side. A small button at the top right switches the mode, and a flat scroll bar moves through
// rows that do not fit.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/BrokerTableWnd.h"
#include "tick/StripButtonIcons.h"

class CFlatScrollbar;
class CKVIconButton;
class CToolTipCtrl;

class CTickHKBrokerWnd : public CTickBATableHKDataWnd {
  DECLARE_DYNCREATE(CTickHKBrokerWnd, CTickBATableHKDataWnd)
  CTickHKBrokerWnd();
  ~CTickHKBrokerWnd() override;

  static constexpr int kModeGrid = 1;
  static constexpr int kModeList = 2;
  static constexpr int kMaxRows = 10;
  static constexpr int kSlotsPerRow = 4;
  static constexpr int kMaxGridColumns = 4;
  static constexpr UINT kScrollBarId = 9683;
  static constexpr UINT kMenuButtonId = 8998;
  static constexpr UINT kCmdGridMode = 8901;
  static constexpr UINT kCmdListMode = 8902;
  static constexpr UINT kStrBidHeader = 42155;
  static constexpr UINT kStrAskHeader = 42156;
  static constexpr int kButtonSize = CStripButtonIcons::kSize;
  static constexpr int kBarWidth = 16;
  // A broker's name in a tip record and in a tip keeps at most this many bytes of its Big5 form (the records'
  // and the tips' buffers less their terminators), cut at a character's end.
  static constexpr size_t kRecordNameBytes = 259;
  static constexpr size_t kTipNameBytes = 79;

  // One drawn grid cell that has a broker's name.
  struct BrokerNameInfo {
    CRect cell;
    int index = 0;
    int side = 0;  // 0 bid, 1 ask
    int broker = 0;
    std::string name;
  };
  // How the rows fit a client height: rows shown (at most 10), the spare pixels each row takes and the row height.
  struct RowFit {
    int rows = 0;
    int spacing = 0;
    int line = 0;
  };
  // digitLine and textLine are the digit and text fonts' line heights. Nothing fits without a digit line or in a
  // client lower than a text line; with room for 11 rows or more the spare height is spread over the ten.
  static RowFit FitRows(int clientHeight, int digitLine, int textLine);
  // The rows a scroll covers: n rows of the longer side shown in columns of `rows` (grid) or one by one (list).
  static int TotalRows(int mode, int rows, int columns, int n);
  // Grid columns a side for the width of its header and the width of "0000" in the digit font: at most 4, each
  // wide enough for a number and 5 pixels.
  static int GridColumns(int sideWidth, int numberWidth);
  // The tip record's copy of a name and the tip's, bounded (the mend of the fixed buffers).
  static std::string RecordName(const std::string& name);
  static std::string TipName(const std::string& name);

  // ---- the tick window ----
  BOOL IsPaneActive() override;
  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // ---- what the window shows now ----
  int GetMode() const { return m_mode; }
  void SetMode(int mode);
  int GetRowCount() const { return m_rows; }
  int GetColumnCount() const { return m_columns; }
  int GetRowSpacing() const { return m_spacing; }
  // The width of "0000" in the digit font the grid's columns were counted with.
  int GetNumberWidth() const { return m_numberWidth; }
  int GetFirstRow() const { return m_firstRow; }
  int GetTotalRows() const;
  BOOL NeedsScrollBar() const;
  const CRect& GetCell(int side, int row, int slot) const;
  const std::vector<BrokerNameInfo>& GetTipRecords() const { return m_tipRecords; }
  // The tip at a point of the client area, as the tip control asks it; empty for none.
  std::string GetTipTextAt(CPoint point) const;
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CKVIconButton* GetMenuButton() const { return m_button.get(); }
  // The texts a side shows in a column of the grid (column c: rows from c × T + first row).
  std::vector<std::string> GetGridColumn(int side, int column) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

 private:
  void LayoutCells(CDC* dc);
  void LayoutControls();
  void GetHeaderRects(CDC* dc, CRect& bid, CRect& ask) const;
  void OnVScroll(UINT code, int position);
  void PaintContent(CDC* dc);
  void DrawHeaders(CDC* dc);
  void DrawGrid(CDC* dc);
  void DrawList(CDC* dc);
  void TrackModeMenu();
  int HitTestTip(CPoint point, CRect* rect) const;

  std::array<CRect, kMaxRows * kSlotsPerRow> m_bidCells{};
  std::array<CRect, kMaxRows * kSlotsPerRow> m_askCells{};
  int m_rows = 0;
  int m_columns = 0;
  int m_spacing = 0;
  int m_numberWidth = 0;
  int m_firstRow = 0;
  int m_mode = kModeList;
  std::vector<BrokerNameInfo> m_tipRecords;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVIconButton> m_button;
  std::unique_ptr<CStripButtonIcons> m_icons;
  std::unique_ptr<CToolTipCtrl> m_tips;
};
