// The intraday chart's painting: the layers in their order over the chart's background, the market-state caption,
// and the label steps the data notifications run before they invalidate (each answers the rectangle to repaint:
// a strip of the newest data, or the whole client when a scale moved). The slow steps are timed.

#include <algorithm>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/QuoteStatusCaption.h"
#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ext/base/RcFile.h"
#include "tick/TickChartConstants.h"
#include "util/ChartPerf.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// Index handed to CColorSet::GetColor, not a colour value. It fills the chart rectangle alone;
// OnDraw has already filled the whole client with CLR_BACKGROUND, so the space around the chart
// keeps that other colour.
constexpr int kDrawClrChartBack = 41;
// Caption colours by market state, and the delayed / end-of-day caption colours.
constexpr int kDrawClrCaptionStatus = 548;
constexpr int kDrawClrCaptionEod = 549;
constexpr int kDrawClrCaptionOther = 152;
// One state's caption: text is a string resource id for LoadString, and colour is an index into
// the colour set. A colour of 0 means the row has none of its own, so DrawStateCaption keeps
// kDrawClrCaptionOther: state 10 is drawn in 540, state 52 in 152.
struct CaptionRow {
  int state;
  UINT text;
  int colour;
};
// Market states (key field 5) with a caption of their own. 54 is a simulated quote, shown only when the system
// parameters ask for it; 52 and 53 share their text.
constexpr CaptionRow kDrawCaptionRows[] = {
    {10, 40160, 540}, {11, 40161, 541}, {50, 40114, 542}, {51, 40115, 543},
    {52, 40116, 0},   {53, 40116, 0},   {54, 40117, 0},   {55, 40118, 544},
};
constexpr int kDrawSimQuoteState = 54;
constexpr UINT kDrawStrEodCaption = 64615;
constexpr int kDrawSymbolTypeSpread = 6;
// A spread of this sub type skips the price difference layout and drawing in DrawChartSeries.
constexpr int kDrawSymbolSubTypeNoDiff = 1;
// The intraday chart's figures carry the frequency of ticks (1), whose times keep their seconds.
constexpr int kDrawToolsFreq = 1;
constexpr const char* kDrawToolsKey = "1";
// The caption is drawn three times the mode data's text height unless that would not fit the width.
constexpr int kDrawCaptionHeightFactor = 3;

// Returns a pointer into the static table, so it stays valid and must not be freed. A state
// without a row gives null, which callers have to test.
const CaptionRow* FindCaptionRow(int state) {
  for (const CaptionRow& row : kDrawCaptionRows)
    if (row.state == state) return &row;
  return nullptr;
}

}  // namespace

// Gives an empty string when there is no key, so the log lines can still print an id. Callers keep
// the returned copy in a local because the logging lambdas capture it by reference.
std::string CTickChartWnd::StockId() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr ? key->GetAttr().GetID() : std::string();
}

// ---- Painting ------------------------------------------------------------------------------------------------------

// The paint DC is the drawing DC: the window layer paints into the widget's own back buffer, so nothing flickers and
// only the invalidated part reaches the screen.
void CTickChartWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The fill comes before the key and layout tests, so a chart with no symbol or no usable layout
  // still gets a clean background instead of the previous picture.
  dc->FillSolidRect(client, colours->GetColor(CLR_BACKGROUND));
  CStockKey* key = GetStockKey();
  TickChartLayout layout;
  if (key == nullptr || !CalcInsetLayout(dc, layout)) return;
  // In seconds mode the high, low and volume marks are cleared before the layers are painted,
  // while DrawMaxMin and DrawMaxMinVol run after them. DrawCompactChart keeps the same order.
  if (m_bDrawSecs) {
    ResetMaxMinMarks();
    ResetMaxVolMark();
  }
  DrawChartLayers(dc, layout, TRUE);
  DrawPriceMarks(dc, layout);
  const std::string id = StockId();
  CChartPerf::Run([&] { DrawIndicatorArea(dc, layout.indicator); },
                        [&](int ms) {
                          KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChart DrawIndicator(%s) over elapse([%d]millisecs)!",
                                    id.c_str(), GetIndicatorName(GetIndicatorId()).c_str(), ms);
                        });
  CChartPerf::Run([&] { DrawMaxMin(dc, layout.price); },
                        [&](int ms) {
                          KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChart DrawMaxMin over elapse([%d]millisecs)!",
                                    id.c_str(), ms);
                        });
  CChartPerf::Run([&] { DrawMaxMinVol(dc, layout.volume); },
                        [&](int ms) {
                          KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChart DrawMaxMinVol over elapse([%d]millisecs)!",
                                    id.c_str(), ms);
                        });
  // The stored tools of the price area, then the tool being drawn, over the chart.
  DrawToolsByKeyPrefix(dc, kDrawToolsFreq, kDrawToolsKey, &client);
  if (CToolMgr* mgr = GetToolMgr()) mgr->TrackCurTool(this, dc, FALSE);
}

// Lets the base class paint first, then lays the same chart layers over it without the timing
// logs. Price marks, stored tools and the tool being drawn are left out here; OnDraw adds those
// itself.
void CTickChartWnd::DrawBackground(CDC* dc, int scale) {
  CTickChildWnd::DrawBackground(dc, scale);
  CColorSet* colours = GetColorSet();
  TickChartLayout layout;
  if (dc == nullptr || colours == nullptr || GetStockKey() == nullptr || !CalcInsetLayout(dc, layout)) return;
  DrawChartLayers(dc, layout, FALSE);
  DrawIndicatorArea(dc, layout.indicator);
  DrawMaxMin(dc, layout.price);
  DrawMaxMinVol(dc, layout.volume);
}

void CTickChartWnd::DrawChartLayers(CDC* dc, const TickChartLayout& layout, BOOL timed) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  dc->FillSolidRect(layout.chart, colours->GetColor(kDrawClrChartBack));
  // The caption goes straight onto the fresh fill, before scales and series, so those paint over
  // the text and it stays behind the data.
  DrawStateCaption(dc, layout.chart);
  DrawScalesAndSeries(dc, layout, timed);
}

// Paints into a layout the caller has worked out. It fills no background and draws no caption,
// indicator graph or tools, so whatever lies beneath shows through.
void CTickChartWnd::DrawCompactChart(CDC* dc, const TickChartLayout& layout) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  if (m_bDrawSecs) {
    ResetMaxMinMarks();
    ResetMaxVolMark();
  }
  DrawScalesAndSeries(dc, layout, TRUE);
  DrawPriceMarks(dc, layout);
  DrawMaxMin(dc, layout.price);
  DrawMaxMinVol(dc, layout.volume);
}

// Two independent switches in the mode data; without mode data neither kind of mark is drawn.
void CTickChartWnd::DrawPriceMarks(CDC* dc, const TickChartLayout& layout) {
  const CTickModeData* data = GetModeData();
  if (data != nullptr && data->GetShowMOPrice() != 0) DrarEvoruMarks(dc, layout);
  if (data != nullptr && data->GetShowAlertPrice() != 0) DrawAlertLines(dc, layout.price);
}

// Axis, scales, borders and CDP marks go down first so that the series lie on top of them. The
// timed flag affects the series step alone.
void CTickChartWnd::DrawScalesAndSeries(CDC* dc, const TickChartLayout& layout, BOOL timed) {
  DrawTimeAxis(dc, layout.timeAxis, layout.chart);
  DrawPriceScale(dc, layout.priceScale, layout.price);
  DrawVolumeScale(dc, layout.volume, layout.volumeScale, layout.volumeMark);
  DrawIndicatorLabels(dc, layout.indicator, layout.indicatorScale);
  DrawAreaBorders(dc, layout);
  DrawCdpMarks(dc, layout.price, layout.cdp);
  if (timed) {
    DrawChartSeries(dc, layout.price, layout.volume, layout.chart);
    return;
  }
  // Untimed: the same series without the timing lines.
  const CChartPerf::Untimed untimed;
  // The named Untimed object lives until the function ends, so it covers this call. As an unnamed
  // temporary it would be gone before the series were drawn.
  DrawChartSeries(dc, layout.price, layout.volume, layout.chart);
}

// Draws volume first, then the price difference, then the price series, so later ones win where
// they overlap.
void CTickChartWnd::DrawChartSeries(CDC* dc, const CRect& priceArea, const CRect& volumeArea, const CRect& /*chart*/) {
  CStockKey* key = GetStockKey();
  // A maximum of 0 means there is no volume to scale against, so the volume bars are skipped.
  if (!volumeArea.IsRectEmpty() && m_nVolumeMax > 0) {
    const std::string id = StockId();
    CChartPerf::Run([&] { DrawVolume(dc, volumeArea); },
                          [&](int ms) {
                            KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChart DrawMinVol over elapse([%d]millisecs)!",
                                      id.c_str(), ms);
                          });
  }
  if (key == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  if (attr.GetSymbolType() == kDrawSymbolTypeSpread && attr.GetSubType() != kDrawSymbolSubTypeNoDiff) {
    // The layout is worked out even when the difference is switched off; the option decides just
    // whether it is drawn.
    LayoutPriceDiff(priceArea, volumeArea);
    const CTickModeData* data = GetModeData();
    if (data != nullptr && data->GetShowPriceDiff() != 0) DrawPriceDiff(dc);
  }
  // Both ends of the price range must be valid for this symbol type and sub type. If either is
  // not, the price series is left out while the volume drawn above stays.
  if (IsValidFieldValue(m_nPriceTop, attr.GetSymbolType(), attr.GetSubType()) &&
      IsValidFieldValue(m_nPriceBottom, attr.GetSymbolType(), attr.GetSubType()) && !priceArea.IsRectEmpty()) {
    DrawPriceSeries(dc, priceArea);
  }
}

void CTickChartWnd::DrawVolume(CDC* dc, const CRect& volumeArea) {
  if (volumeArea.IsRectEmpty()) return;
  if (m_bDrawSecs) {
    DrawTickVol(dc, volumeArea);
  } else {
    DrawMinVol(dc, volumeArea);
  }
}

void CTickChartWnd::DrawTimeAxis(CDC* dc, const CRect& timeAxis, const CRect& chart) {
  if (GetStockKey() == nullptr) return;
  if (m_bDrawSecs) {
    DrawTickTimeGrid(dc, timeAxis, chart);
  } else {
    DrawHourGrid(dc, timeAxis, chart);
  }
}

void CTickChartWnd::DrawPriceScale(CDC* dc, const CRect& strip, const CRect& priceArea) {
  // Cleared before the early returns, so a paint that draws no price scale does not leave the
  // label results of an earlier one behind.
  m_arPriceLabelResults.fill(0);
  CStockKey* key = GetStockKey();
  // The range counts as unset when both ends are 0. A single 0 is a real bound: top 50 with bottom
  // 0 still gets its labels.
  if (key == nullptr || (m_nPriceTop == 0 && m_nPriceBottom == 0)) return;
  int bandKind = 0;
  int rangeMode = 0;
  const BOOL kind3 = GetPriceScaleKind(key, &bandKind, &rangeMode);
  PriceScaleParams scale;
  if (!GetPriceScaleParams(key, priceArea, scale)) return;
  if (kind3) {
    DrawPriceLabels(dc, key, strip, strip, scale);
  } else {
    DrawPriceLabelsSplit(dc, key, strip, strip, scale);
  }
}

// The linear scale labels into the strip, while the other scale uses the mark rectangle instead.
void CTickChartWnd::DrawVolumeScale(CDC* dc, const CRect& volumeArea, const CRect& strip, const CRect& mark) {
  const CTickModeData* data = GetModeData();
  if (m_nVolumeMode == kVolumeModeNone || data == nullptr) return;
  // One non-empty rectangle is enough to go on, so the label methods can be handed an empty one.
  if (volumeArea.IsRectEmpty() && strip.IsRectEmpty() && mark.IsRectEmpty()) return;
  if (data->GetVolumeScale() == kChartVolumeScaleLinear) {
    DrawVolumeLabels(dc, volumeArea, strip);
  } else {
    DrawVolumeLabelsUnit(dc, volumeArea, mark);
  }
}

void CTickChartWnd::DrawIndicatorArea(CDC* dc, const CRect& indicatorArea) {
  const int id = GetIndicatorId();
  // Valid ids run from 1 to kIndValueLastId + 2 inclusive, two past the last value id; a limit of
  // kIndValueLastId would drop those two.
  if (!m_bShowInd || indicatorArea.IsRectEmpty() || id < 1 || id > kIndValueLastId + 2) return;
  DrawIndicator(dc, indicatorArea);
  DrawIndicatorTitle(dc, indicatorArea);
}

// ---- The market-state caption --------------------------------------------------------------------------------------

std::string CTickChartWnd::GetStateCaption(const CStockKey* key) const {
  if (key == nullptr || g_pSysParam == nullptr) return {};
  // Mind the names: the kFieldStatus value is held as state and the kFieldPhase value as status.
  // The table and the end-of-day tests go by state.
  const int state = GetKeyField(key, kFieldStatus);
  const int status = GetKeyField(key, kFieldPhase);
  std::string text;
  if (GetQuoteStatusCaption(static_cast<char>(state), static_cast<char>(status), text) && !text.empty()) return text;
  const int exchange = key->GetAttr().GetExchID();
  if (CExchAuthUtil::IsEOD(exchange, state) && CExchAuthUtil::IsInTradingTime(state))
    return LoadString(kDrawStrEodCaption);
  const CaptionRow* row = FindCaptionRow(state);
  if (row == nullptr) return {};
  // State 54 has a row but yields an empty text while the system parameter is 0, which makes
  // DrawStateCaption stop before it picks a colour.
  if (row->state == kDrawSimQuoteState && g_pSysParam->GetShowSimQuote() == 0) return {};
  return LoadString(row->text);
}

// h is a LOGFONT height (negative: a character height). The caption is three times that tall unless its bytes
// would then not fit the width.
int CTickChartWnd::CalcCaptionFontHeight(CDC* /*dc*/, const CStockKey* key, int fontHeight, const CRect& rect) const {
  // With a font height of -12 the result starts at -36. In a width of 300, 5 bytes leave 60 each
  // and -36 stands; 20 bytes leave 15 each, so it becomes -15. The comparison relies on a negative
  // height: a positive one is tripled and not fitted to the width.
  int result = kDrawCaptionHeightFactor * fontHeight;
  // Counts bytes, not characters, so a character stored in two bytes takes two shares of the width
  // and long multi-byte captions come out smaller.
  const int bytes = static_cast<int>(GetStateCaption(key).size());
  if (bytes <= 0) return result;
  const int perByte = rect.Width() / bytes;
  if (perByte < -result) result = -perByte;
  return result;
}

void CTickChartWnd::DrawStateCaption(CDC* dc, const CRect& rect) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || rect.IsRectEmpty() || key == nullptr || data == nullptr || colours == nullptr) return;
  const std::string caption = GetStateCaption(key);
  if (caption.empty()) return;
  CFontRef fontRef = data->GetFontRef(0);
  if (!fontRef || !fontRef->GetFont().IsCreated()) return;
  LOGFONT lf;
  fontRef->GetFont().GetLogFont(&lf);
  // Only the height is replaced, so the caption keeps the face, weight and other attributes of the
  // mode data's font.
  lf.lfHeight = CalcCaptionFontHeight(dc, key, lf.lfHeight, rect);
  CFont font;
  if (!font.CreateFontIndirect(&lf)) return;
  const int state = GetKeyField(key, kFieldStatus);
  const int status = GetKeyField(key, kFieldPhase);
  std::string known;
  int colour = kDrawClrCaptionOther;
  // Repeats the order of tests in GetStateCaption so that the colour belongs to the source the
  // text came from.
  if (GetQuoteStatusCaption(static_cast<char>(state), static_cast<char>(status), known) && !known.empty()) {
    colour = kDrawClrCaptionStatus;
  } else if (CExchAuthUtil::IsEOD(key->GetAttr().GetExchID(), state) && CExchAuthUtil::IsInTradingTime(state)) {
    colour = kDrawClrCaptionEod;
  } else if (const CaptionRow* row = FindCaptionRow(state); row != nullptr && row->colour != 0) {
    colour = row->colour;
  }
  const int saved = dc->SaveDC();
  dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(colour));
  CRect box = rect;
  dc->DrawText(caption, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // Puts the former font, background mode and text colour back. This also takes the local font out
  // of the DC before its destructor runs, so no return may be added between SaveDC and here.
  dc->RestoreDC(saved);
}

// ---- Label recalculation -------------------------------------------------------------------------------------------

// The price range step both price label steps start with, timed under the caller's log text: -1 when it failed,
// 1 when the range moved (the scale and label width are then recalculated and out is the whole client), else 0.
int CTickChartWnd::PriceLabelStep(BOOL benchmark, CRect& out, BOOL* changed) {
  // Emptied first, so a failed step leaves an empty rectangle and a step of 0 hands the caller an
  // empty one to fill with its strip.
  out.SetRectEmpty();
  BOOL moved = FALSE;
  // The flag is optional, and it is cleared before the work so that a failure also reports no
  // change.
  if (changed != nullptr) *changed = FALSE;
  bool ok = false;
  const std::string id = StockId();
  // Run has finished the first lambda when it returns, which is why ok and moved can be read
  // straight afterwards.
  CChartPerf::Run([&] { ok = RecalcPriceRange(&moved); },
                        [&](int ms) {
                          if (benchmark) {
                            KVLogLine(KVLOG_MAIN, KVLOG_INFO,
                                      "[%s]TickChartWnd CalcBenchLabel over elapse([%d]millisecs)!", id.c_str(), ms);
                          } else {
                            KVLogLine(KVLOG_MAIN, KVLOG_INFO,
                                      "[%s]TickChartWnd CalcPriceValue over elapse([%d]millisecs)!", id.c_str(), ms);
                          }
                        });
  if (!ok) return -1;
  if (changed != nullptr) *changed = moved;
  if (!moved) return 0;
  // The scale is recalculated before the label width; the volume and indicator steps follow the
  // same order.
  CalcPriceScale(nullptr);
  CalcPriceLabelWidth(nullptr);
  GetClientRect(&out);
  return 1;
}

// A step of 1 answers TRUE with the whole client, -1 answers FALSE with an empty rectangle, and 0
// leaves the answer to the strip of newest data.
BOOL CTickChartWnd::CalcPriceValue(CRect& out, BOOL* changed) {
  const int step = PriceLabelStep(FALSE, out, changed);
  if (step != 0) return step > 0 ? TRUE : FALSE;
  return CalcPriceStrip(GetStockKey(), out);
}

BOOL CTickChartWnd::CalcBenchLabel(const CStockKey* benchmark, CRect& out, BOOL* changed) {
  const int step = PriceLabelStep(TRUE, out, changed);
  if (step != 0) return step > 0 ? TRUE : FALSE;
  // Tested after the range step on purpose of order: a moved range has already answered TRUE with
  // the whole client, even for a null benchmark.
  if (benchmark == nullptr) return FALSE;
  const int number = BenchmarkIndexOf(benchmark);
  // The sign is tested before the cast, since -1 turned into size_t would become a huge index.
  return number >= 0 ? CalcBenchmarkStrip(benchmark, static_cast<size_t>(number), out) : FALSE;
}

// Recalculates the volume scale and label width only when the maximum moved; otherwise the current
// ones stand and just the newest strip is repainted.
BOOL CTickChartWnd::CalcVolSepLabel(CRect& out) {
  out.SetRectEmpty();
  BOOL moved = FALSE;
  const std::string id = StockId();
  CChartPerf::Run([&] { CalcMaxVolume(&moved); },
                        [&](int ms) {
                          KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChartWnd CalcVolSepLabel over elapse([%d]millisecs)!",
                                    id.c_str(), ms);
                        });
  if (moved) {
    CalcVolumeScale(nullptr);
    CalcVolumeLabelWidth(nullptr);
    GetClientRect(&out);
    return TRUE;
  }
  return CalcVolumeStrip(GetStockKey(), out);
}

// Unlike CalcVolSepLabel, this also repaints the whole client when the caller reports a changed
// price range, even if the volume maximum stayed the same.
BOOL CTickChartWnd::CalcVolOverLabel(BOOL priceChanged, CRect& out) {
  out.SetRectEmpty();
  BOOL moved = FALSE;
  const std::string id = StockId();
  CChartPerf::Run([&] { CalcMaxVolume(&moved); },
                        [&](int ms) {
                          KVLogLine(KVLOG_MAIN, KVLOG_INFO,
                                    "[%s]TickChartWnd CalcVolOverLabel over elapse([%d]millisecs)!", id.c_str(), ms);
                        });
  // Done whether or not the maximum moved, and before the strip is asked for, so the strip is
  // worked out after the scale and label width are renewed.
  CalcVolumeScale(nullptr);
  CalcVolumeLabelWidth(nullptr);
  if (!priceChanged && !moved) return CalcVolumeStrip(GetStockKey(), out);
  GetClientRect(&out);
  return TRUE;
}

BOOL CTickChartWnd::CalcIndLabel(const CStockKey* key, CRect& out, int type) {
  out.SetRectEmpty();
  const int indicator = GetIndicatorId();
  // With no indicator chosen there is nothing to repaint, so the answer is FALSE with an empty
  // rectangle.
  if (indicator <= 0) return FALSE;
  // Seconds mode sets the indicator up again on each call. Otherwise the existing values object
  // has its minutes reset, except for types 4 and 5, which go on with the minutes it holds.
  if (m_bDrawSecs) {
    CreateIndicator();
  } else if (type != 4 && type != 5 && m_pIndValue != nullptr) {
    m_pIndValue->ResetMinutes();
  }
  // Must come before UpdateIndicatorRange, so that the range is checked after the recalculation
  // and a move caused by new data is noticed in this same call.
  RecalcIndicator();
  BOOL moved = FALSE;
  const std::string id = StockId();
  CChartPerf::Run([&] { UpdateIndicatorRange(&moved); },
                        [&](int ms) {
                          KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChartWnd CalcIndLabel over elapse(%d millisecs)!",
                                    id.c_str(), ms);
                        });
  // A moved range changes the scale for the whole indicator area, so labels and width are renewed
  // and the full client is repainted. If it held, the strip alone is enough.
  if (moved) {
    CalcIndScaleLabels(nullptr);
    CalcIndLabelWidth(nullptr, key);
    GetClientRect(&out);
    return TRUE;
  }
  return CalcIndicatorStrip(out);
}
