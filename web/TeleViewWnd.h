#pragma once
// CTeleViewWnd: the module window of the exchange's text pages (module 3). In text mode it draws the page in a
// character grid, updated field by field as the market changes it; a page-number box with its label takes the
// page to show, checked against the exchange's page directory (groups of page symbols); scroll bars appear
// when the window is smaller than the page.
//
// TeleGroup: one group of the directory, with its sub-groups and the page symbols it lists, each array as the
// market-data service handed it out and freed once with the group.

#include <memory>
#include <string>
#include <vector>

#include "ext/marketdata/HQFixPages.h"
#include "pages/modules/TextWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "web/FixViewWnd.h"

struct TeleGroup {
  const HQSubGroup* record = nullptr;         // in the array of the level above (not owned)
  std::unique_ptr<HQSubGroup[]> subRecords;    // the sub-groups' records, as handed out
  std::vector<std::unique_ptr<TeleGroup>> children;
  std::unique_ptr<SymbolInfo[]> symbols;       // the page symbols' records, as handed out
  int symbolCount = 0;

  // Depth first: the group's own symbols in order, then each child's.
  bool FindSymbol(const std::string& symbol) const;
  // A fixed record's text field: its bytes up to the first zero, never past the field.
  static std::string FieldText(const char* field, size_t size);
};

// The page-number box: Enter asks the view to go to the typed page.
class CTelePageEdit : public CEdit {
 public:
  static constexpr UINT kMsgPageEntered = WM_USER + 0x650;

 protected:
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
};

class CTeleViewWnd : public CFixViewWnd {
  DECLARE_DYNCREATE(CTeleViewWnd, CFixViewWnd)
  CTeleViewWnd();
  ~CTeleViewWnd() override;

  static constexpr UINT kLabelId = 6502;
  static constexpr UINT kEditId = 6503;
  static constexpr UINT kGridId = 6504;
  static constexpr UINT kHScrollId = 6505;
  static constexpr UINT kVScrollId = 6506;
  static constexpr UINT kStrFontFace = 36023;
  static constexpr UINT kStrLabel = 37006;
  static constexpr UINT kStrInvalidPage = 37005;
  static constexpr int kGridRows = 23;
  static constexpr int kGridColumns = 80;
  static constexpr int kEditChars = 8;
  static constexpr int kEditWidthInLabelChars = 10;
  static constexpr int kLineStep = 6;
  static constexpr int kBarSize = 16;
  static constexpr int kColorFrame = 70;
  static constexpr const char* kDefaultPage = "9999";

  // ---- the page view ----
  BOOL CreateHtmlCtrl() override;
  void ReleaseHtmlCtrl() override;
  BOOL ApplyStyle() override;
  BOOL Reload() override;
  // The page the symbol's extended attribute kHqExtAttrFixPage names ("V1" the page, "V2" its information,
  // "V3" and "V4" its columns and rows).
  BOOL BindData() override;
  void UnbindData() override;
  BOOL ShowPage() override;
  BOOL OnDataNotify(int type, const void* payload) override;
  BOOL FillPage(const std::string& bytes, int length, int flag) override;
  void Paint(CDC* dc) override;

  // Loads the directory of the view's exchange; FALSE when a call of the service failed (the groups loaded
  // before it stay).
  BOOL LoadGroups();
  // Normalises a typed page in place ("5" -> "0005.HK"); TRUE when a group lists it or it is the default page.
  BOOL ValidatePage(std::string& text) const;
  // Goes to a typed page: an invalid one shows message 37005 and changes nothing; the current one does nothing.
  void GoToPage(const std::string& text);
  // Writes page bytes into the grid from a page position, row by row in reading order, stopping after the
  // last row; FALSE without bytes, a length, a grid or columns.
  BOOL WritePageText(int position, const char* bytes, int length);

  BOOL IsTextMode() const { return m_textMode; }
  int GetPageColumns() const { return m_columns; }
  int GetPageRows() const { return m_rows; }
  const std::vector<std::unique_ptr<TeleGroup>>& GetGroups() const { return m_groups; }
  CTextWnd* GetTextGrid() const { return m_grid.get(); }
  CEdit* GetPageEdit() const { return m_edit.get(); }
  CFlatScrollbar* GetScrollBar(BOOL vertical) const { return vertical ? m_vBar.get() : m_hBar.get(); }
  int GetScrollOffset(BOOL vertical) const { return vertical ? m_scrollY : m_scrollX; }
  CSize GetContentSize() const { return CSize(m_contentWidth, m_contentHeight); }
  // Where the grid stands in the client area now.
  CRect GetGridRect() const;

  // The plain window's pre-translation: the module window's key rules do not apply to the view.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnSetFocus(CWnd* oldWnd) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnHQDataNotify(WPARAM type, LPARAM payload) override;

 private:
  void FreeGroups();
  void FocusPageEdit();
  void ShowTextMode();
  void LayoutControls();
  void CalcContentSize();
  void UpdateBars(int cx, int cy);
  void OnScroll(BOOL vertical, UINT code, int position);
  // The default page: the directory's groups and the page numbers they list.
  void FillDirectoryPage();

  BOOL m_textMode = TRUE;
  int m_columns = 0;
  int m_rows = 0;
  std::string m_exchangeSuffix = "HK";
  int m_exchangeId = 7;
  std::vector<std::unique_ptr<TeleGroup>> m_groups;
  std::unique_ptr<HQSubGroup[]> m_topRecords;
  std::unique_ptr<CStatic> m_label;
  std::unique_ptr<CTelePageEdit> m_edit;
  std::unique_ptr<CTextWnd> m_grid;
  std::unique_ptr<CFlatScrollbar> m_hBar;
  std::unique_ptr<CFlatScrollbar> m_vBar;
  int m_contentWidth = 0;
  int m_contentHeight = 0;
  int m_labelCharWidth = 0;
  int m_labelHeight = 0;
  BOOL m_hBarShown = FALSE;
  BOOL m_vBarShown = FALSE;
  int m_scrollX = 0;
  int m_scrollY = 0;
};
