/*
 * Runs the tick sheet's second page, which sets how the chart is drawn: its type, scale, labels,
 * line, volume and extra marks. OnInitDialog creates the percent box and the line width combo and
 * then calls LoadData; SaveData writes the controls back once validation has passed. Until then
 * clicks change only the page, except that OnSetActive itself switches CDP off in the settings for
 * some symbols. Two tables translate between stored values and radio buttons. Three members
 * remember the volume options, so that switching volume off and on again restores them.
 */
#include "modes/ModePP_Tick_2.h"

#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Tick.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_TICK2_TEXT_FIRST.
enum Tick2TextId : UINT {
  // The values are offsets from the first string ID: kTick2TextAverageLine is 32 and loads
  // IDS_TICK2_TEXT_FIRST + 32. Entries and strings must keep the same order.
  kTick2TextCaption = 0,
  kTick2TextChart,
  kTick2TextChartLine,
  kTick2TextChartArea,
  kTick2TextChartBar,
  kTick2TextChartDot,
  kTick2TextChartStep,
  kTick2TextChartCandle,
  kTick2TextScale,
  kTick2TextScaleLimits,
  kTick2TextScaleHighLow,
  kTick2TextScaleSymmetric,
  kTick2TextScaleAuto,
  kTick2TextScalePercent,
  kTick2TextLabel,
  kTick2TextLabelPrice,
  kTick2TextLabelChange,
  kTick2TextColour,
  kTick2TextColourOne,
  kTick2TextColourUpDown,
  kTick2TextLineWidth,
  kTick2TextVolume,
  kTick2TextVolumeLots,
  kTick2TextVolumeAmount,
  kTick2TextVolumeSeparate,
  kTick2TextMaxMinuteVolume,
  kTick2TextShowIndicator,
  kTick2TextBenchmark,
  kTick2TextOpenReference,
  kTick2TextAlertPrice,
  kTick2TextHighLowPrice,
  kTick2TextPriceDiff,
  kTick2TextAverageLine,
};

std::string Tick2Text(Tick2TextId text) { return LoadString(IDS_TICK2_TEXT_FIRST + text); }

// Lies to the right of the line width label, which BuildPage ends at 330 in the same row.
const CRect kTick2LineWidthRect(334, 136, 400, 160);

// The radio of a value and the value of a radio, for the chart and scale groups (the last row catches any other
// stored value).
struct Tick2Radio {
  int id;
  int value;
};
// Row order matters here: chart 3 stands last because the lookups fall back to the last row. A
// stored 9, for example, checks IDC_TICK2_CHART_3.
constexpr Tick2Radio kTick2Charts[] = {{IDC_TICK2_CHART_1, 1}, {IDC_TICK2_CHART_2, 2}, {IDC_TICK2_CHART_4, 4},
                                       {IDC_TICK2_CHART_5, 5}, {IDC_TICK2_CHART_6, 6}, {IDC_TICK2_CHART_3, 3}};
// Scale 4, the percent scale, stands last and is therefore the fallback.
constexpr Tick2Radio kTick2Scales[] = {{IDC_TICK2_SCALE_1, 1}, {IDC_TICK2_SCALE_2, 2}, {IDC_TICK2_SCALE_3, 3},
                                       {IDC_TICK2_SCALE_5, 5}, {IDC_TICK2_SCALE_4, 4}};
// These are macros because a braced list can be passed as an argument but not kept in a plain
// variable of its own. Each names its whole group, so that checking one button can clear the
// others.
#define TICK2_CHART_GROUP \
  { IDC_TICK2_CHART_1, IDC_TICK2_CHART_2, IDC_TICK2_CHART_3, IDC_TICK2_CHART_4, IDC_TICK2_CHART_5, IDC_TICK2_CHART_6 }
#define TICK2_SCALE_GROUP \
  { IDC_TICK2_SCALE_1, IDC_TICK2_SCALE_2, IDC_TICK2_SCALE_3, IDC_TICK2_SCALE_4, IDC_TICK2_SCALE_5 }

// Finds the radio for a stored value. N is deduced from the table, so a new row needs no count
// changed, but it must go before the fallback row.
template <size_t N>
int Tick2RadioOf(const Tick2Radio (&rows)[N], int value) {
  for (const Tick2Radio& row : rows)
    if (row.value == value) return row.id;
  return rows[N - 1].id;
}

// The reverse lookup for saving. An ID that is not in the table gives the last row's value: 3 for
// charts, 4 for scales.
template <size_t N>
int Tick2ValueOf(const Tick2Radio (&rows)[N], int id) {
  for (const Tick2Radio& row : rows)
    if (row.id == id) return row.value;
  return rows[N - 1].value;
}

}  // namespace

CModePP_Tick_2::CModePP_Tick_2() : CModePropertyPage(IDD_MODE_TICK_2) {}

// Can be null; the methods that use it test for that first.
CTickModeData* CModePP_Tick_2::Data() const { return CModePS_Tick::GetTickDataOf(this); }

void CModePP_Tick_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Tick2Text(kTick2TextCaption)).Size(450, 350);
  tpl.Static(0, Tick2Text(kTick2TextChart), CRect(8, 10, 70, 30));
  // The names and the IDs below are parallel arrays: entry i of one belongs to entry i of the
  // other, and the loop's 6 must match both.
  const std::string charts[] = {Tick2Text(kTick2TextChartLine), Tick2Text(kTick2TextChartArea),
                                Tick2Text(kTick2TextChartBar),  Tick2Text(kTick2TextChartDot),
                                Tick2Text(kTick2TextChartStep), Tick2Text(kTick2TextChartCandle)};
  const int chartIds[] = {IDC_TICK2_CHART_1, IDC_TICK2_CHART_2, IDC_TICK2_CHART_3,
                          IDC_TICK2_CHART_4, IDC_TICK2_CHART_5, IDC_TICK2_CHART_6};
  // Three columns 120 apart and two rows 22 apart. For i = 4 the column is 1 and the row 1, which
  // gives a button from (194, 32) to (310, 52).
  for (int i = 0; i < 6; ++i)
    tpl.Button(chartIds[i], charts[i], CRect(74 + (i % 3) * 120, 10 + (i / 3) * 22, 190 + (i % 3) * 120, 30 + (i / 3) * 22),
               BS_AUTORADIOBUTTON);
  tpl.Static(IDC_TICK_SEPARATOR_1, std::string(), CRect(8, 58, 440, 60));
  tpl.Static(0, Tick2Text(kTick2TextScale), CRect(8, 66, 70, 86));
  tpl.Button(IDC_TICK2_SCALE_1, Tick2Text(kTick2TextScaleLimits), CRect(74, 66, 170, 86), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK2_SCALE_2, Tick2Text(kTick2TextScaleHighLow), CRect(174, 66, 280, 86), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK2_SCALE_3, Tick2Text(kTick2TextScaleSymmetric), CRect(284, 66, 370, 86), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK2_SCALE_5, Tick2Text(kTick2TextScaleAuto), CRect(74, 88, 170, 108), BS_AUTORADIOBUTTON);
  // Scale 4 is placed after scale 5 so that it sits next to its number: OnInitDialog puts the
  // percent box at 264 to 332, between this button and the "%" sign at 336.
  tpl.Button(IDC_TICK2_SCALE_4, Tick2Text(kTick2TextScalePercent), CRect(174, 88, 260, 108), BS_AUTORADIOBUTTON);
  tpl.Static(0, "%", CRect(336, 88, 356, 108));
  tpl.Static(0, Tick2Text(kTick2TextLabel), CRect(8, 114, 70, 134));
  tpl.Button(IDC_TICK2_LABEL_1, Tick2Text(kTick2TextLabelPrice), CRect(74, 114, 170, 134), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK2_LABEL_2, Tick2Text(kTick2TextLabelChange), CRect(174, 114, 280, 134), BS_AUTORADIOBUTTON);
  tpl.Static(0, Tick2Text(kTick2TextColour), CRect(8, 138, 70, 158));
  tpl.Button(IDC_TICK2_COLOR_1, Tick2Text(kTick2TextColourOne), CRect(74, 138, 170, 158), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK2_COLOR_2, Tick2Text(kTick2TextColourUpDown), CRect(174, 138, 280, 158), BS_AUTORADIOBUTTON);
  tpl.Static(0, Tick2Text(kTick2TextLineWidth), CRect(290, 138, 330, 158));
  tpl.Static(IDC_TICK_SEPARATOR_2, std::string(), CRect(8, 166, 440, 168));
  tpl.CheckBox(IDC_TICK2_VOLUME, Tick2Text(kTick2TextVolume), CRect(8, 174, 130, 194));
  tpl.Button(IDC_TICK2_VOLUME_SCALE_1, Tick2Text(kTick2TextVolumeLots), CRect(134, 174, 210, 194), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK2_VOLUME_SCALE_2, Tick2Text(kTick2TextVolumeAmount), CRect(214, 174, 290, 194),
             BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_TICK2_VOLUME_SEPARATE, Tick2Text(kTick2TextVolumeSeparate), CRect(134, 196, 260, 216));
  tpl.CheckBox(IDC_TICK2_MAX_MINUTE_VOL, Tick2Text(kTick2TextMaxMinuteVolume), CRect(264, 196, 400, 216));
  // Keeps each mark's ID beside its text, so the loop can place both by index.
  const struct {
    int id;
    std::string text;
  } marks[] = {{IDC_TICK2_SHOW_IND, Tick2Text(kTick2TextShowIndicator)},
               {IDC_TICK2_BENCHMARK, Tick2Text(kTick2TextBenchmark)},
               {IDC_TICK2_MO_PRICE, Tick2Text(kTick2TextOpenReference)},
               {IDC_TICK2_ALERT_PRICE, Tick2Text(kTick2TextAlertPrice)},
               {IDC_TICK2_MAX_MIN_PRICE, Tick2Text(kTick2TextHighLowPrice)},
               {IDC_TICK2_CDP, "CDP"},
               {IDC_TICK2_PRICE_DIFF, Tick2Text(kTick2TextPriceDiff)},
               {IDC_TICK2_AVG_LINE, Tick2Text(kTick2TextAverageLine)}};
  // Fills rows of three, 144 apart across and 24 down. For i = 5 the column is 2 and the row 1,
  // giving (296, 250) to (436, 270). The 8 must match the number of marks.
  for (int i = 0; i < 8; ++i)
    tpl.CheckBox(marks[i].id, marks[i].text,
                 CRect(8 + (i % 3) * 144, 226 + (i / 3) * 24, 148 + (i % 3) * 144, 246 + (i / 3) * 24));
}

BOOL CModePP_Tick_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  if (CWnd* separator = GetDlgItem(IDC_TICK_SEPARATOR_1)) separator->ShowWindow(SW_HIDE);
  if (CWnd* separator = GetDlgItem(IDC_TICK_SEPARATOR_2)) separator->ShowWindow(SW_HIDE);
  m_spinPercent.Create(WS_CHILD | WS_VISIBLE, CRect(264, 86, 332, 110), this, IDC_TICK2_PERCENT);
  // The range is set before LoadData puts the stored percent into the box.
  m_spinPercent.SetRange(kTickPercentMin, kTickPercentMax);
  m_lineWidth.Create(kTick2LineWidthRect, this, IDC_TICK2_LINE_WIDTH);
  LoadData();
  return TRUE;
}

// Fills the page from the settings; without them the controls stay as they are. The volume part
// comes last because it returns early when volume is off.
void CModePP_Tick_2::LoadData() {
  CTickModeData* data = Data();
  if (data == nullptr) return;
  // Stored values missing from the tables still check a button, the one in the last row.
  CheckRadioIn(TICK2_CHART_GROUP, Tick2RadioOf(kTick2Charts, data->GetChart()));
  CheckRadioIn(TICK2_SCALE_GROUP, Tick2RadioOf(kTick2Scales, data->GetYScale()));
  // For label and colour, a stored value other than 2 counts as 1.
  CheckRadioIn({IDC_TICK2_LABEL_1, IDC_TICK2_LABEL_2}, data->GetYLabel() == 2 ? IDC_TICK2_LABEL_2 : IDC_TICK2_LABEL_1);
  CheckRadioIn({IDC_TICK2_COLOR_1, IDC_TICK2_COLOR_2}, data->GetLineColor() == 2 ? IDC_TICK2_COLOR_2 : IDC_TICK2_COLOR_1);
  m_nPercent = data->GetPercent();
  m_spinPercent.SetPos(m_nPercent);
  m_lineWidth.InitWidths();
  m_lineWidth.SelectWidth(data->GetLineWidth());
  m_lineWidth.FitFieldToText();
  SetCheck(IDC_TICK2_BENCHMARK, data->GetShowBenchmark());
  SetCheck(IDC_TICK2_SHOW_IND, data->GetShowInd() != 0);
  SetCheck(IDC_TICK2_MO_PRICE, data->GetShowMOPrice() != 0);
  SetCheck(IDC_TICK2_ALERT_PRICE, data->GetShowAlertPrice() != 0);
  SetCheck(IDC_TICK2_MAX_MIN_PRICE, data->GetShowMaxMinPrice() != 0);
  SetCheck(IDC_TICK2_CDP, data->GetShowCDP() != 0);
  SetCheck(IDC_TICK2_AVG_LINE, data->GetShowAvgLine() != 0);
  LoadPriceDiff();
  // The stored volume combines two choices: 1 is off, 2 is on, and 3 is on with the separate
  // option. SaveData writes the same three values.
  SetCheck(IDC_TICK2_VOLUME, data->GetVolume() != 1);
  // With volume off the four options are cleared and disabled, and the return leaves the
  // remembered members as they were.
  if (data->GetVolume() == 1) {
    for (int id : {IDC_TICK2_VOLUME_SCALE_1, IDC_TICK2_VOLUME_SCALE_2, IDC_TICK2_VOLUME_SEPARATE, IDC_TICK2_MAX_MINUTE_VOL}) {
      SetCheck(id, FALSE);
      Enable(id, FALSE);
    }
    return;
  }
  // The chart reads any scale but linear as logarithmic; the page shows it as such.
  m_nVolumeScale = ChartVolumeScaleOf(data->GetVolumeScale() == kChartVolumeScaleLinear);
  // These members must be set before EnableVolumeOptions, which checks the boxes from them and not
  // from the settings.
  m_bVolumeSeparate = data->GetVolume() == 3;
  m_bMaxMinuteVol = data->GetShowMaxMinuteVol() != 0;
  EnableVolumeOptions(TRUE);
}

// The price difference box is enabled only for a known symbol of the right type whose subtype is
// not the excluded one. Without settings or a symbol the box is left alone.
void CModePP_Tick_2::LoadPriceDiff() {
  CTickModeData* data = Data();
  if (data == nullptr || data->GetSymbol().empty()) return;
  const auto symbol = CQuoteStore::Find(data->GetSymbol());
  // The has_value test comes first because the attributes may be read only when the symbol was
  // found.
  const bool shown = symbol.has_value() && symbol->attr.GetSymbolType() == kTickPriceDiffType &&
                     symbol->attr.GetSubType() != kTickPriceDiffNoSubType;
  Enable(IDC_TICK2_PRICE_DIFF, shown);
  if (shown) SetCheck(IDC_TICK2_PRICE_DIFF, data->GetShowPriceDiff() != 0);
}

// The volume's options as remembered: enabled and restored when on, cleared and disabled when off.
void CModePP_Tick_2::EnableVolumeOptions(BOOL on) {
  for (int id : {IDC_TICK2_VOLUME_SCALE_1, IDC_TICK2_VOLUME_SCALE_2, IDC_TICK2_VOLUME_SEPARATE, IDC_TICK2_MAX_MINUTE_VOL})
    Enable(id, on);
  // Only the boxes are cleared; the remembered members stay, which is what lets the next switch-on
  // restore them.
  if (!on) {
    for (int id : {IDC_TICK2_VOLUME_SCALE_1, IDC_TICK2_VOLUME_SCALE_2, IDC_TICK2_VOLUME_SEPARATE, IDC_TICK2_MAX_MINUTE_VOL})
      SetCheck(id, FALSE);
    return;
  }
  // A remembered scale other than linear checks the second button.
  CheckRadioIn({IDC_TICK2_VOLUME_SCALE_1, IDC_TICK2_VOLUME_SCALE_2},
               m_nVolumeScale == kChartVolumeScaleLinear ? IDC_TICK2_VOLUME_SCALE_1 : IDC_TICK2_VOLUME_SCALE_2);
  SetCheck(IDC_TICK2_VOLUME_SEPARATE, m_bVolumeSeparate);
  SetCheck(IDC_TICK2_MAX_MINUTE_VOL, m_bMaxMinuteVol);
}

BOOL CModePP_Tick_2::OnSetActive() {
  // A symbol of type 26 or 27 shows no CDP: the copy drops it while the page shows.
  Enable(IDC_TICK2_CDP, TRUE);
  // The symbol is looked up on each activation, since the first page writes a newly resolved one
  // into the settings at once and may have changed it since this page last showed.
  CTickModeData* data = Data();
  if (data != nullptr && !data->GetSymbol().empty()) {
    const auto symbol = CQuoteStore::Find(data->GetSymbol());
    // A symbol that is not in the store counts as type 0.
    const int type = symbol.has_value() ? symbol->attr.GetSymbolType() : 0;
    if (type == kTickNoCdpTypeA || type == kTickNoCdpTypeB) {
      // Settings and check box are cleared together, so that a later SaveData, which reads the
      // box, does not switch CDP on again.
      data->SetShowCDP(0);
      SetCheck(IDC_TICK2_CDP, FALSE);
      Enable(IDC_TICK2_CDP, FALSE);
    }
  }
  return CModePropertyPage::OnSetActive();
}

// The percent is range checked only while the percent scale is chosen, so a number that is not in
// use cannot stop the page from saving.
void CModePP_Tick_2::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_TICK2_PERCENT, m_nPercent);
  if (IsChecked(IDC_TICK2_SCALE_4)) DDV_MinMaxInt(dx, m_nPercent, kTickPercentMin, kTickPercentMax);
}

BOOL CModePP_Tick_2::SaveData() {
  CTickModeData* data = Data();
  // The test for null comes first, so validation runs only when there is something to save to.
  // Nothing is written before both have passed.
  if (data == nullptr || !UpdateData(TRUE)) return FALSE;
  data->SetChart(Tick2ValueOf(kTick2Charts, GetCheckedRadioIn(TICK2_CHART_GROUP)));
  data->SetYScale(Tick2ValueOf(kTick2Scales, GetCheckedRadioIn(TICK2_SCALE_GROUP)));
  data->SetYLabel(IsChecked(IDC_TICK2_LABEL_2) ? 2 : 1);
  data->SetLineColor(IsChecked(IDC_TICK2_COLOR_2) ? 2 : 1);
  data->SetVolumeScale(ChartVolumeScaleOf(IsChecked(IDC_TICK2_VOLUME_SCALE_1) != FALSE));
  // Under another scale the stored percent is kept, because the typed one was not range checked.
  if (IsChecked(IDC_TICK2_SCALE_4)) data->SetPercent(m_nPercent);
  data->SetShowBenchmark(IsChecked(IDC_TICK2_BENCHMARK) != FALSE);
  // Volume off is stored as 1 and also drops the maximum minute volume. With volume on, the
  // separate box decides between 3 and 2.
  if (!IsChecked(IDC_TICK2_VOLUME)) {
    data->SetVolume(1);
    data->SetShowMaxMinuteVol(0);
  } else {
    data->SetVolume(IsChecked(IDC_TICK2_VOLUME_SEPARATE) ? 3 : 2);
    data->SetShowMaxMinuteVol(IsChecked(IDC_TICK2_MAX_MINUTE_VOL));
  }
  data->SetShowInd(IsChecked(IDC_TICK2_SHOW_IND));
  // A width of 0 is not stored; the previous width remains.
  if (m_lineWidth.GetSelWidth() != 0) data->SetLineWidth(m_lineWidth.GetSelWidth());
  data->SetShowMOPrice(IsChecked(IDC_TICK2_MO_PRICE));
  data->SetShowAlertPrice(IsChecked(IDC_TICK2_ALERT_PRICE));
  data->SetShowMaxMinPrice(IsChecked(IDC_TICK2_MAX_MIN_PRICE));
  data->SetShowCDP(IsChecked(IDC_TICK2_CDP));
  data->SetShowAvgLine(IsChecked(IDC_TICK2_AVG_LINE));
  data->SetShowPriceDiff(IsChecked(IDC_TICK2_PRICE_DIFF));
  return TRUE;
}

BOOL CModePP_Tick_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Typing a percent chooses the percent scale.
  if (HIWORD(wParam) == EN_CHANGE && id == IDC_TICK2_PERCENT) {
    // CheckRadioIn gets the whole group, so the scale chosen before is cleared.
    CheckRadioIn(TICK2_SCALE_GROUP, IDC_TICK2_SCALE_4);
    return TRUE;
  }
  if (HIWORD(wParam) != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_TICK2_CHART_1: case IDC_TICK2_CHART_2: case IDC_TICK2_CHART_3:
    case IDC_TICK2_CHART_4: case IDC_TICK2_CHART_5: case IDC_TICK2_CHART_6:
      CheckRadioIn(TICK2_CHART_GROUP, id);
      return TRUE;
    case IDC_TICK2_SCALE_1: case IDC_TICK2_SCALE_2: case IDC_TICK2_SCALE_3:
    case IDC_TICK2_SCALE_4: case IDC_TICK2_SCALE_5:
      CheckRadioIn(TICK2_SCALE_GROUP, id);
      return TRUE;
    case IDC_TICK2_LABEL_1: case IDC_TICK2_LABEL_2:
      CheckRadioIn({IDC_TICK2_LABEL_1, IDC_TICK2_LABEL_2}, id);
      return TRUE;
    case IDC_TICK2_COLOR_1: case IDC_TICK2_COLOR_2:
      CheckRadioIn({IDC_TICK2_COLOR_1, IDC_TICK2_COLOR_2}, id);
      return TRUE;
    case IDC_TICK2_VOLUME_SCALE_1: case IDC_TICK2_VOLUME_SCALE_2:
      CheckRadioIn({IDC_TICK2_VOLUME_SCALE_1, IDC_TICK2_VOLUME_SCALE_2}, id);
      return TRUE;
    case IDC_TICK2_VOLUME:
      // The box has already changed when the click arrives, so unchecked means volume was just
      // switched off while its options still show their last state. They must be read before
      // EnableVolumeOptions clears them.
      if (!IsChecked(IDC_TICK2_VOLUME)) {
        // Remember the options before they are cleared.
        m_nVolumeScale = ChartVolumeScaleOf(IsChecked(IDC_TICK2_VOLUME_SCALE_1) != FALSE);
        m_bVolumeSeparate = IsChecked(IDC_TICK2_VOLUME_SEPARATE);
        m_bMaxMinuteVol = IsChecked(IDC_TICK2_MAX_MINUTE_VOL);
      }
      // Runs for both directions: it restores the remembered options after switching on and clears
      // them after switching off.
      EnableVolumeOptions(IsChecked(IDC_TICK2_VOLUME));
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

void CModePP_Tick_2::OnPaint(CDC& dc) {
  // The base class paints first, so that the separators are drawn on top of its output.
  CModePropertyPage::OnPaint(dc);
  DrawTickSeparators(dc, this);
}
