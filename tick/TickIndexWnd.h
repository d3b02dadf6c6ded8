#pragma once
// CTickIndexWnd: the Hong Kong page's one-line quote strip (name, price, change, change in percent) of one symbol
// taken from three lists in turn: the market's index group, the second group's members whose name holds the
// filter text, and the symbols related to the pane's symbol. CTickIndustryWnd and CTickStockIndexWnd are the
// page's two header strips: an icon button opens a menu of the three lists' names that picks the symbol shown.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tick/StripButtonIcons.h"
#include "tick/TickNoToolChildWnd.h"

class CKVIconButton;
class CStockKey;
class CStockkeyPoolMgr;
class CStockList;

class CTickIndexWnd : public CTickNoToolChildWnd {
  DECLARE_DYNCREATE(CTickIndexWnd, CTickNoToolChildWnd)
  CTickIndexWnd();
  ~CTickIndexWnd() override;

  static constexpr const char* kGroupA = "G03010,G13010010";
  static constexpr const char* kGroupB = "G03010,G13010015";
  // The text a member of the second group must hold in its name to be offered.
  static constexpr UINT kStrGroupBFilter = 42157;
  static constexpr int kRelationKind = 6;
  static constexpr UINT kButtonId = 8998;
  static constexpr int kButtonSize = CStripButtonIcons::kSize;
  static constexpr int kInset = 3;
  static constexpr int kButtonLeft = 4;
  static constexpr int kTextLeft = 24;
  static constexpr int kTextGap = 15;
  static constexpr int kFontText = 0;
  static constexpr int kFontDigits = 1;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override { Invalidate(); }
  void OnPaneRefresh() override { Invalidate(); }
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // Builds the three lists again; TRUE when any exists.
  BOOL LoadLists();
  // The parts of the combined list: list A's entries, the filtered keys of list B, the related entries.
  int GetCountA() const;
  int GetCountB() const { return static_cast<int>(m_filteredB.size()); }
  int GetCountRelated() const;
  int GetItemCount() const { return GetCountA() + GetCountB() + GetCountRelated(); }
  // The key of an item of the combined list; null outside it.
  CStockKey* GetItemKey(int index) const;
  int GetCurrentItem() const { return m_current; }
  void SetCurrentItem(int item) { m_current = item; }

  // One text of the strip and the font it takes.
  struct StripText {
    int field = 0;
    std::string text;
    bool operator==(const StripText&) const = default;
  };
  // The texts the strip shows for the current item, as far as they fit in the width from the text's start (a
  // percent that does not fit ends them); an item outside the lists shows none and the current item goes back to
  // the first. Measures with the window's fonts.
  std::vector<StripText> GetStripTexts(CDC* dc, int width);
  CKVIconButton* GetButton() const { return m_button.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  int m_current = 0;

 private:
  struct ListRelease {
    void operator()(CStockList* list) const;
  };
  using ListPtr = std::unique_ptr<CStockList, ListRelease>;
  static ListPtr MakeGroupList(const char* group);
  static void Prepare(CStockList& list);
  // The lists' subscriptions reach the store alone: the strip asks the data service for the symbols it can show,
  // and its keys take the quotes that brings at once.
  void FollowItems();
  void DrawStrip(CDC* dc, const CRect& client);
  ListPtr m_listA;
  ListPtr m_listB;
  ListPtr m_related;
  std::vector<CStockKey*> m_filteredB;
  std::unique_ptr<CStockkeyPoolMgr> m_quotePool;
  std::set<std::string> m_followed;
  std::unique_ptr<CKVIconButton> m_button;
  std::unique_ptr<CStripButtonIcons> m_icons;
  CRect m_buttonRect;
};

// The strips whose button picks the symbol shown.
class CTickMenuIndexWnd : public CTickIndexWnd {
  DECLARE_DYNCREATE(CTickMenuIndexWnd, CTickIndexWnd)
  CTickMenuIndexWnd() = default;

  static constexpr UINT kFirstItemCommand = 10861;
  // The commands the strip answers end at 10950: a menu lists no more entries than that.
  static constexpr int kMaxMenuItems = 90;
  static constexpr int kRelatedFallbackItem = 19;

  void OnSymbolChanged() override;
  // The menu's entries: the combined list's names, at most kMaxMenuItems; empty when the menu does not open or a
  // key is missing.
  struct MenuItem {
    UINT command = 0;
    std::string name;
    bool checked = false;
    bool operator==(const MenuItem&) const = default;
  };
  std::vector<MenuItem> GetMenuItems() const;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Whether the menu opens with the lists as they are.
  virtual BOOL MenuOpens() const { return GetItemCount() > 0; }

 private:
  void TrackItemMenu();
};

class CTickIndustryWnd : public CTickMenuIndexWnd {
  DECLARE_DYNCREATE(CTickIndustryWnd, CTickMenuIndexWnd)
  CTickIndustryWnd() { m_current = kRelatedFallbackItem; }
};

class CTickStockIndexWnd : public CTickMenuIndexWnd {
  DECLARE_DYNCREATE(CTickStockIndexWnd, CTickMenuIndexWnd)
  CTickStockIndexWnd() = default;

 protected:
  BOOL MenuOpens() const override { return GetCountA() > 0 || GetCountRelated() > 0; }
};
