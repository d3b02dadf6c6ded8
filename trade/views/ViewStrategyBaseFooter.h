#pragma once
// CViewStrategyBaseFooter: the common base of the program's trade views. Over the view library's view it adds
// the footer bar the trade library configures for the view's footer id and the active trade service, painting
// without erasing, the first update that turns dealing on or off by the service's connection state, the layout
// steps derived views stack their controls with, the check-all rule of a report's check-box heading, and the
// hand-over of orders to the container's order-bucket view.

#include <memory>
#include <vector>

#include "ext/ui/HtmlMessageWnd.h"
#include "ext/ui/ViewBase.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CKvtReportCtrl;
class COrder;
struct NMREPORTRECORDITEM;

class CViewStrategyBaseFooter : public CViewBase {
 public:
  explicit CViewStrategyBaseFooter(UINT templateId = kDefaultTemplateId);
  ~CViewStrategyBaseFooter() override;

  // ---- slots added after the view library's, in order ----
  // Stretches a window from its current top down to the rectangle's bottom; the rectangle comes back empty.
  virtual CRect FillRestWithWindow(CRect rect, CWnd* wnd);
  // Paints the view: the window colour over the client area above the footer.
  virtual void OnPaintView(CDC& dc);
  // The report column holding the rows' check boxes; -1: none.
  virtual int GetCheckColumn() { return -1; }

  // Loads the footer of the id for the active trade service and shows it; TRUE always (no footer is no fault).
  BOOL LoadFooter(UINT footerId);
  // Creates the footer window when there is none; TRUE when it exists afterwards.
  BOOL CreateFooterWnd();
  // Takes the footer's height off the bottom of a non-empty rectangle (all of it when the footer is taller).
  void ExcludeFooter(CRect* rect) const;
  int GetFooterHeight() const;
  CHtmlMessageWnd* GetFooterWnd() { return m_footer.GetSafeHwnd() != nullptr ? &m_footer : nullptr; }

  // A click notification of a report with a check-box column: a click on that column's heading ticks every
  // row, the next clears them.
  void ToggleCheckAllFromHeader(const NMREPORTRECORDITEM* nm);

  // Hands the orders to the container's order-bucket view (selecting its tab first); FALSE without orders,
  // container, tab control or bucket view.
  BOOL Order2Bucket(const std::vector<COrder*>* orders) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnInitialUpdate() override;

 private:
  void PlaceFooter();

  CHtmlMessageWnd m_footer;
};

// The orders of the rows whose check box in the column is ticked, in record order (the rows keep them).
// FALSE without a report.
BOOL CollectCheckedOrders(const CKvtReportCtrl* report, std::vector<COrder*>* orders, int column);
// Copies of the source orders appended to target (owned by target).
BOOL CopyOrders(const std::vector<COrder*>& source, std::vector<std::unique_ptr<COrder>>* target);
