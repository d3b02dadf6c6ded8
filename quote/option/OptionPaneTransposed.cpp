// COptionPaneWnd: the turned-over chain. With chain kind 2 (a page per strike) and field type 2 the grids' rows
// are the quote fields and their columns the page's contracts, one per month; the strip lists the field titles
// and the rows page by field.

#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

void COptionPaneWnd::ApplyTransposedForm() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()}) {
    if (grid == nullptr) continue;
    grid->SetSortArrows(m_bTransposed ? FALSE : TRUE);
    grid->SetTransposed(m_bTransposed);
    grid->ResetColumnScroll();
  }
  // Turned over, the headers select contracts: no sort.
  if (m_bTransposed) ClearSort();
  m_nFieldTop = 0;
  // The stored widths belong to the other form.
  m_bAutoColumnWidth = TRUE;
  const int type = data->GetType() == kChainByStrike ? kChainByStrike : kChainByMonth;
  if (type != m_nOptionType) {
    m_nOptionType = type;
    ClearSort();
    MeasureFonts();
    FillPageSelectors();
    ShowPage(TRUE, TRUE);
  } else {
    MeasureFonts();
  }
  m_bPositioned = FALSE;
}
