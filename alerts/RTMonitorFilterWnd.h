#pragma once
// CRTMonitorFilterWnd: the alert list's filter bar at the right of its header: two kind buttons (by symbol, by
// sensor; one is down), the filter box and its clear button. What it reports and when is CRTMonitorFilter's.

#include <memory>
#include <string>

#include "alerts/RTMonitorFilter.h"
#include "platform/ui/Wnd.h"

class CButton;
class CColorSet;
class CEdit;

class CRTMonitorFilterWnd : public CWnd {
 public:
  CRTMonitorFilterWnd();
  ~CRTMonitorFilterWnd() override;

  // A child of parent (id 338) drawn in the colour set's colours; FALSE when a control cannot be made.
  BOOL Create(CWnd* parent, CColorSet* colors);
  BOOL SetSink(IRTMonitorFilterEvent* sink) { return filter_.SetSink(sink); }
  // Presses the kind's button (0 symbol, 1 sensor), puts the text into the box and reports it at once.
  void SetFilter(int kind, const std::string& text);
  // Twice the width of "國國 " plus the fixed part: below it the buttons and the box hide.
  int GetMinWidth() const;
  static CRect GetInitialRect() { return CRect(0, 0, kInitialWidth, kInitialHeight); }

  const CRTMonitorFilter& GetFilter() const { return filter_; }
  CEdit* GetBox() const { return box_.get(); }
  CButton* GetKindButton(int kind) const;
  CButton* GetClearButton() const { return clear_.get(); }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnDestroy() override;

 private:
  static constexpr int kInitialWidth = 205;
  static constexpr int kInitialHeight = 18;
  void ShowKind();

  CRTMonitorFilter filter_;
  CColorSet* colors_ = nullptr;
  std::unique_ptr<CButton> symbol_, sensor_, clear_;
  std::unique_ptr<CEdit> box_;
};
