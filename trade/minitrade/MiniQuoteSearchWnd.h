#pragma once
// CMiniQuoteSearchWnd: the one-line header of the mini trade dialog's detail quote window: the shown symbol's
// name, last price (with its state mark), change, change percentage and volume in the quote boards' colours,
// and a symbol edit line at its right end. Everything it shows it reads from its parent: the key, the colour
// set and the settings with their fonts.

#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CStockKey;
class CTickModeData;
class CToolTipCtrl;

// The header's control id in the detail window and its edit line's.
constexpr UINT kMiniQuoteTitleId = 1002;
constexpr UINT kMiniQuoteSearchEditId = 711;

class CMiniQuoteSearchWnd : public CWnd {
 public:
  // The fields of the row, in their order.
  static constexpr UINT kRowFields[] = {kFieldName, kFieldLast, kFieldChange, kFieldChangeRatio, kFieldTotalVolume};

  CMiniQuoteSearchWnd();
  ~CMiniQuoteSearchWnd() override;

  BOOL CreateTitle(CWnd* parent, UINT id);
  // The tips over the trading-state icon (null before the window is made).
  CToolTipCtrl* GetToolTips() const { return m_tips.get(); }
  // The parent's settings, key and colours (null when the parent is no detail window or has none).
  virtual CTickModeData* GetModeData() const;
  CStockKey* GetStockKey() const;
  CColorSet* GetColorSet() const;

  // A quote change of the shown symbol (kinds 1 to 6, concerned) repaints a visible header.
  virtual void OnQuoteNotify(int kind, int concerned);
  // The field's text as the row shows it; the value (the missing marker 0x80000000 when there is none).
  virtual int GetFieldText(UINT field, std::string& text) const;
  // The parent's symbol changed: the edit line shows it, unless the user is typing there.
  void SetSearchText(const std::string& text);
  std::string GetSearchText() const;
  void SetHiddenFields(std::vector<UINT> fields) { m_hidden = std::move(fields); }

  // What the last paint drew, field by field (the fields that did not fit are not in it), with the mark after
  // the last price ("" when none): for a look at the row without reading pixels.
  struct DrawnField {
    UINT field = 0;
    std::string text;
    CRect rect;
    COLORREF color = 0;
  };
  const std::vector<DrawnField>& GetDrawnFields() const { return m_drawn; }
  const std::string& GetDrawnMark() const { return m_mark; }
  // The last price's box colours when it sat at a limit (0, 0 otherwise).
  COLORREF GetLimitBoxColor() const { return m_limitBox; }
  CRect GetDrawRect() const { return m_drawRect; }
  // The change's triangle in the last paint: 1 upward, -1 downward, 0 none.
  int GetDrawnTriangle() const { return m_triangle; }
  // The trading-state icon's place in the last paint (empty when none was drawn) and its tip: the state's
  // caption, at most 80 characters.
  CRect GetStateIconRect() const { return m_iconRect; }
  std::string GetStateTipText() const;
  static constexpr size_t kStateTipLimit = 80;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Layout(int cx, int cy);
  void DrawRow(CDC& dc, const CColorSet& colours);
  // One field from x on; the width it used (0 when it was not drawn).
  int DrawField(CDC& dc, const CColorSet& colours, UINT field, int x);
  int DrawPriceMark(CDC& dc, const CColorSet& colours, const CStockKey& key, int x);
  // The trading-state icon before the name; the width it takes (0 without a state caption or room).
  int DrawStateIcon(CDC& dc, const CColorSet& colours, const CStockKey& key, int x);
  // The triangle before a non-zero change, in the change's colour; the width it takes.
  int DrawChangeTriangle(CDC& dc, COLORREF color, bool up, int x);
  // The market-kind label after the volume; its width.
  int DrawVolumeLabel(CDC& dc, const CStockKey& key, int x);
  BOOL IsHidden(UINT field) const;

  CEdit m_edit;
  CRect m_drawRect;
  CRect m_iconRect;
  int m_triangle = 0;
  std::unique_ptr<CToolTipCtrl> m_tips;
  bool m_editing = false;
  bool m_setting = false;
  std::vector<UINT> m_hidden;
  std::vector<DrawnField> m_drawn;
  std::string m_mark;
  COLORREF m_limitBox = 0;
};
