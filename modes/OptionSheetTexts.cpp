/*
 * Places the option chain's display choices on a dialog template and, once the page exists,
 * enables or greys them. The two functions meet only through the control ids, so the rule has an
 * effect only after the page's controls are created. Nothing is remembered between calls, so a
 * change of layout needs the rule applied again.
 */
#include "modes/OptionSheetTexts.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

void ApplyOptionLayoutRule(CDialog& page, bool bare, bool arbitrageLayout) {
  // Ids the page lacks are skipped. The layout radios are not in this list, so the user can still
  // leave the bare layout.
  for (int id : {IDC_OPT1_TYPE_1, IDC_OPT1_TYPE_2, IDC_OPT1_SORT_1, IDC_OPT1_SORT_2, IDC_OPT1_FIELD_1, IDC_OPT1_FIELD_2,
                 IDC_OPT1_SHOW_QUOTE})
    if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(bare ? FALSE : TRUE);
  if (CWnd* arbitrage = page.GetDlgItem(IDC_OPT1_SHOW_ARBITRAGE))
    arbitrage->EnableWindow(!bare && arbitrageLayout ? TRUE : FALSE);
}

// The block reaches from `top` to `top` + 206, so with `top` at 10 whatever follows must start
// below 216. Layout takes two rows, 26 apart.
void BuildOptionDisplayChoices(CDialogTemplate& tpl, int top) {
  tpl.Static(0, OptionText(kTextOptKind), CRect(12, top + 2, 80, top + 22));
  tpl.Button(IDC_OPT1_TYPE_1, OptionText(kTextOptKind1), CRect(82, top, 202, top + 22), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_OPT1_TYPE_2, OptionText(kTextOptKind2), CRect(208, top, 328, top + 22), BS_AUTORADIOBUTTON);
  tpl.Static(0, OptionText(kTextOptLayout), CRect(12, top + 34, 80, top + 54));
  tpl.Button(IDC_OPT1_SHOW_1, OptionText(kTextOptLayout1), CRect(82, top + 32, 202, top + 54), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_OPT1_SHOW_2, OptionText(kTextOptLayout2), CRect(208, top + 32, 328, top + 54), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_OPT1_SHOW_3, OptionText(kTextOptLayout3), CRect(82, top + 58, 202, top + 80), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_OPT1_SHOW_4, OptionText(kTextOptLayout4), CRect(208, top + 58, 328, top + 80), BS_AUTORADIOBUTTON);
  tpl.Static(0, OptionText(kTextOptSort), CRect(12, top + 94, 80, top + 114));
  tpl.Button(IDC_OPT1_SORT_1, OptionText(kTextOptSort1), CRect(82, top + 92, 202, top + 114), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_OPT1_SORT_2, OptionText(kTextOptSort2), CRect(208, top + 92, 328, top + 114), BS_AUTORADIOBUTTON);
  tpl.Static(0, OptionText(kTextOptField), CRect(12, top + 126, 80, top + 146));
  tpl.Button(IDC_OPT1_FIELD_1, OptionText(kTextOptField1), CRect(82, top + 124, 202, top + 146), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_OPT1_FIELD_2, OptionText(kTextOptField2), CRect(208, top + 124, 328, top + 146), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_OPT1_SHOW_QUOTE, OptionText(kTextOptQuote), CRect(82, top + 158, 328, top + 180));
  tpl.CheckBox(IDC_OPT1_SHOW_ARBITRAGE, OptionText(kTextOptArbitrage), CRect(82, top + 184, 328, top + 206));
}
