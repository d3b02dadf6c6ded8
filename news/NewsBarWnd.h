#pragma once
// CNewsBarWnd: the strip of latest headlines a main frame docks along its bottom: at most the ten newest headlines
// of the news store that pass its settings' provider and category filters, in three to ten rows, kept up to date
// from the stock manager's news notifications. The frame's dock bar hosts it and hands it the frame's settings.

#include <memory>
#include <string>
#include <vector>

#include "ext/marketdata/HQNewsRecords.h"
#include "pages/model/NewsBarModeData.h"
#include "platform/ui/Wnd.h"

class CDC;
class CMenu;
class CNewsArray;
class CNewsBarTitleWnd;
class CNewsCriteria;
struct MSG;

class CNewsBarWnd : public CWnd {
 public:
  static constexpr UINT kTitleWndId = 8000;
  // The newest headlines the bar lists.
  static constexpr int kMaxItems = 10;

  CNewsBarWnd();
  ~CNewsBarWnd() override;

  // A new list from the store, then the title window's columns and layout.
  virtual void Reload();
  // TRUE for a character message of the space bar.
  virtual BOOL IsBarKeyMessage(const MSG* message) const;
  virtual void Print(CDC* dc, int scale, int, int, int, int, int, int, int);
  virtual void PrintTo(CDC* dc, int scale);
  virtual void OnColorsChanged();
  // A new list after the settings' filters changed, shown from its newest headline.
  void ApplyFilters();
  void ApplyFont();
  // The height of that many rows (below 1: the settings' rows).
  int GetHeightForRows(int rows);
  CNewsBarModeData& GetModeData() { return m_modeData; }
  CNewsArray* GetNewsArray() const { return m_newsArray.get(); }
  CNewsBarTitleWnd* GetTitleWnd() const { return m_titleWnd.get(); }

  // The store's newest headlines that pass the settings into out (the old list deleted); FALSE and out kept
  // without a store.
  BOOL BuildNewsArray(std::unique_ptr<CNewsArray>& out);
  // One arrived headline into the list when it passes; the number inserted (0 or 1).
  int InsertNewsItem(CNewsArray* list, const HQNewsKey& key);
  // Whether the rows on view would show other headlines with the new list.
  BOOL IsViewChanged(const CNewsArray* before, const CNewsArray* after) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnDataNotify(WPARAM type, LPARAM payload);
  LRESULT OnReloadNews();
  void FillCriteria(CNewsCriteria& criteria, std::vector<std::string>& categories);
  void OnContextMenu(CPoint screen);
  // The menu resource of that id, null for an id the bar has none of.
  static std::unique_ptr<CMenu> LoadMenuResource(UINT id);

  std::unique_ptr<CNewsBarTitleWnd> m_titleWnd;
  std::unique_ptr<CNewsArray> m_newsArray;
  CNewsBarModeData m_modeData;
};
