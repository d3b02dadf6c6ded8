#pragma once
// CTickRSInfoWnd: the tick pane's list of the named price levels the data service keeps for the symbol (its
// database items of kind 2), highest first, with the symbol's reference price as a row of its own among them.
// A locate button keeps the list scrolled so that the reference row stays in the middle; scrolling by hand ends
// that until the next reload. CTickRSInfoHKModuleWnd is the same list in the Hong Kong page.

#include <array>
#include <memory>
#include <string>

#include "tick/TickChildWnd.h"

class CFlatScrollbar;
class CImageList;
class CKVIconButton;

// One entry of the list: a price in the key's price units and the level's name.
struct CTickRSInfoData {
  int price = 0;
  std::string name;
};

class CTickRSInfoWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickRSInfoWnd, CTickChildWnd)
  CTickRSInfoWnd();
  ~CTickRSInfoWnd() override;

  static constexpr int kKind = 6;
  static constexpr int kMaxLevels = 30;
  static constexpr int kDBKindLevels = 2;
  static constexpr int kInfoKindLevels = 2;
  static constexpr UINT kScrollBarId = 7607;
  static constexpr UINT kLocateButtonId = 7608;
  static constexpr UINT kLocateBitmap = 57;
  static constexpr int kLocateImage = 8;
  static constexpr int kButtonSize = 16;
  static constexpr COLORREF kLocateMask = 0xC0C0C0;
  static constexpr UINT kStrPriceHeader = 39002;
  static constexpr UINT kStrNameHeader = 39056;
  static constexpr UINT kStrLastPrice = 39286;
  static constexpr UINT kStrReference = 40008;
  // The locate button's tip.
  static constexpr UINT kStrLocateTip = 43670;
  static constexpr int kNameGap = 14;
  static constexpr int kButtonColumn = 20;
  // Reasons of UpdateScroll.
  static constexpr int kScrollLocate = 1;
  static constexpr int kScrollReload = 2;
  static constexpr int kScrollSettings = 3;
  static constexpr int kScrollQuote = 4;
  static constexpr int kScrollSize = 5;
  static constexpr int kScrollRedraw = 6;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  virtual void GetListRect(CRect& rect, CDC* dc, BOOL whole);
  virtual void GetButtonColumnRect(CRect& rect);
  void GetRowsRect(CRect& rect, CDC* dc) { GetListRect(rect, dc, TRUE); }

  // The reference price of a key (field 48, else field 6, when positive) and its name; kMissingInt and an
  // empty name without one.
  static int GetReferencePrice(const CStockKey* key, std::string* name);
  void LoadLevels();
  BOOL UpdateReference();
  int FindLevel(const std::string& name) const;
  void ClearLevels() { m_last = -1; }
  void MeasureColumns();
  // Places the list for the reason; TRUE when the scroll position changed.
  BOOL UpdateScroll(int reason);
  int GetRowHeight(CDC* dc) const;
  // The price text of a row: the key's price text (for symbol type 2 the price / 100 without decimals).
  std::string PriceText(int price) const;

  // ---- what the list shows now ----
  int GetLevelCount() const { return m_last + 1; }
  const CTickRSInfoData& GetLevel(int index) const { return m_levels[static_cast<size_t>(index)]; }
  int GetScrollPos() const { return m_top; }
  BOOL IsFollowing() const { return m_follow; }
  int GetPriceColumnWidth() const { return m_priceWidth; }
  CKVIconButton* GetLocateButton() const { return m_button.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  // The price text a row shows ("" for a price equal to the row's before) and its two colour indexes.
  struct RowLook {
    std::string priceText;
    int textColor = 0;
    int backColor = 0;
  };
  RowLook LookOfRow(int index) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;
  // Whether the list is drawn (the Hong Kong page's variant always draws it).
  virtual BOOL ShowsList() { return IsPaneActive(); }

 private:
  void SortLevels();
  void Reload();
  void OnVScroll(UINT code, int position);
  void DrawList(CDC* dc, const CRect& update);
  void DrawHeader(CDC* dc, const CRect& rect);
  void DrawRow(CDC* dc, int index, const CRect& rect);
  void LayoutControls(int cx, int cy);
  void RecolorScrollBar();
  void Repaint(BOOL rowsOnly);
  int RowsPerPage();
  BOOL IsBareFullScreen() const;

  std::array<CTickRSInfoData, kMaxLevels> m_levels;
  int m_last = -1;
  int m_priceWidth = 0;
  int m_nameOffset = kNameGap;
  BOOL m_follow = TRUE;
  int m_top = 0;
  std::unique_ptr<CKVIconButton> m_button;
  std::unique_ptr<CImageList> m_images;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
};

class CTickRSInfoHKModuleWnd : public CTickRSInfoWnd {
  DECLARE_DYNCREATE(CTickRSInfoHKModuleWnd, CTickRSInfoWnd)
  CTickRSInfoHKModuleWnd() = default;

  // The tab container's refresh repaints the list at once while it shows.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL ShowsList() override { return TRUE; }
};
