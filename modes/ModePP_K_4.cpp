/*
 * Edits the main chart's overlays for every frequency, driven by the table kOverlayGroups: an
 * entry ties an overlay's check box and spin boxes to its record slots and to the accessors of
 * CKChartMainParam. Values go from the parameters to the records in LoadAllFrequencies, on to the
 * controls in ShowFrequency, back in StoreFrequency and out again in WriteAllFrequencies. The
 * check boxes are recorded by OnCommand as they are clicked. ZigZag's parameter and the combo
 * boxes stand outside the table and are handled separately next to the loops over it.
 */
#include "modes/ModePP_K_4.h"

#include <iterator>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartMainParam.h"

namespace {
// The page's texts, in the order of their strings from IDS_MODE_K_OVERLAYS_TEXT_FIRST.
enum KOverlaysTextId : UINT {
  kTextKOverlaysPage = 0,
};

std::string KOverlaysText(KOverlaysTextId text) { return LoadString(IDS_MODE_K_OVERLAYS_TEXT_FIRST + text); }

// An entry holds default, lowest, highest and decimals, the first three in integer form: {200, 1,
// 1000, 2} is a default of 2.00 within 0.01 to 10.00.
constexpr KOverlayParamRange kMAChannelRanges[] = {{10, 1, 360, 0}, {3, 1, 50, 0}, {3, 1, 50, 0}, {1, 1, 5, 0}};
constexpr KOverlayParamRange kBBandRanges[] = {{20, 1, 720, 0}, {200, 1, 1000, 2}, {200, 1, 1000, 2}, {1, 1, 5, 0}};
constexpr KOverlayParamRange kSARRanges[] = {{2, 0, 10, 2}, {2, 1, 10, 2}, {2, 1, 10, 1}};
constexpr KOverlayParamRange kIKHRanges[] = {{9, 1, 360, 0}, {26, 1, 360, 0}, {52, 1, 360, 0}};
constexpr KOverlayParamRange kPVHRanges[] = {{10, 1, 99, 0}};
constexpr KOverlayParamRange kZigZagRanges[] = {{5, 1, 99, 0}, {5, 1, 200, 0}};
// The SAR limit has one decimal, its start two: the limit is compared at the start's precision.
constexpr int kSARLimitScale = 10;
// These two are positions in the ZigZag combo boxes for a record that has just been reset: the
// first type and the fourth basis.
constexpr int kZigZagDefaultType = 0;
constexpr int kZigZagDefaultBasis = 3;

// An overlay: its switch and the slot the switch is kept in, its parameter boxes and their slots, and the main
// settings' accessors. Groups without parameters have no boxes.
struct KOverlayGroup {
  // Used directly as the check box's text, not loaded from the strings.
  const char* name;
  int check;
  // Slots must not overlap between groups or with the header's list slots: MA Channel keeps its
  // values in 33 to 36 and its switch in 37, and BBand starts at 38.
  int checkSlot;
  int firstSpin;
  int firstSlot;
  const KOverlayParamRange* ranges;
  int count;
  // Pointers to members, called on the parameter object of the frequency at hand. get and set are
  // null where count is 0; the loops over count then never call them.
  BOOL (CKChartMainParam::*isOn)() const;
  void (CKChartMainParam::*setOn)(BOOL);
  int (CKChartMainParam::*get)(int) const;
  void (CKChartMainParam::*set)(int, int);
};

// In the order the page saves them. ZigZag's parameter is kept apart (its range follows its type).
const KOverlayGroup kOverlayGroups[] = {
    {"Alligator", IDC_K_ALLIGATOR, 32, 0, 0, nullptr, 0, &CKChartMainParam::IsAlligator,
     &CKChartMainParam::SetAlligator, nullptr, nullptr},
    {"MA Channel", IDC_K_MA_CHANNEL, 37, IDC_K_MA_CHANNEL_PARAM, 33, kMAChannelRanges, 4,
     &CKChartMainParam::IsMAChannel, &CKChartMainParam::SetMAChannel, &CKChartMainParam::GetMAChannelParam,
     &CKChartMainParam::SetMAChannelParam},
    {"BBand", IDC_K_BBAND, 42, IDC_K_BBAND_PARAM, 38, kBBandRanges, 4, &CKChartMainParam::IsBBand,
     &CKChartMainParam::SetBBand, &CKChartMainParam::GetBBandParam, &CKChartMainParam::SetBBandParam},
    {"SAR", IDC_K_SAR, 46, IDC_K_SAR_PARAM, 43, kSARRanges, 3, &CKChartMainParam::IsSAR, &CKChartMainParam::SetSAR,
     &CKChartMainParam::GetSARParam, &CKChartMainParam::SetSARParam},
    {"CDP", IDC_K_CDP, 47, 0, 0, nullptr, 0, &CKChartMainParam::IsCDP, &CKChartMainParam::SetCDP, nullptr, nullptr},
    {"Ichimoku", IDC_K_IKH, 51, IDC_K_IKH_PARAM, 48, kIKHRanges, 3, &CKChartMainParam::IsIKH,
     &CKChartMainParam::SetIKH, &CKChartMainParam::GetIKHParam, &CKChartMainParam::SetIKHParam},
    {"PVH", IDC_K_PVH, 54, IDC_K_PVH_PARAM, 52, kPVHRanges, 1, &CKChartMainParam::IsPVHAccum,
     &CKChartMainParam::SetPVHAccum, &CKChartMainParam::GetPVHAccumParam, &CKChartMainParam::SetPVHAccumParam},
    {"ZigZag", IDC_K_ZIGZAG, 56, 0, 0, nullptr, 0, &CKChartMainParam::IsZigZag, &CKChartMainParam::SetZigZag,
     nullptr, nullptr},
};
// Positions in kOverlayGroups, used by WriteAllFrequencies and CheckSAR. Inserting or moving a
// table entry means changing them too.
constexpr int kMAChannelGroup = 1;
constexpr int kBBandGroup = 2;
constexpr int kSARGroup = 3;
constexpr int kIKHGroup = 5;
constexpr int kPVHGroup = 6;
constexpr int kZigZagGroup = 7;

constexpr int kOverlayRowTop = 12;
constexpr int kOverlayRowStep = 30;
constexpr int kOverlaySpinLeft = 120;
constexpr int kOverlaySpinWidth = 64;
constexpr int kOverlaySpinGap = 4;

// The bounds are inclusive, and a value outside them becomes the default, not the nearest bound:
// 400 for the first channel value (1 to 360) gives 10.
int OverlayValueInRange(int value, const KOverlayParamRange& range) {
  return value >= range.lo && value <= range.hi ? value : range.def;
}

void FillOverlayList(CComboBox* list, const UINT* strings, int count, int selected) {
  if (list == nullptr) return;
  list->ResetContent();
  for (int i = 0; i < count; ++i) list->AddString(LoadString(strings[i]));
  list->SetCurSel(selected >= 0 && selected < count ? selected : 0);
}

// Serves lists whose string ids are consecutive, by expanding them into the array FillOverlayList
// takes. count must not exceed the larger of the two list sizes, which is the array's length.
void FillOverlayListRun(CComboBox* list, UINT first, int count, int selected) {
  UINT strings[kKChartZigZagBases > kKChartPVDisplayTypes ? kKChartZigZagBases : kKChartPVDisplayTypes];
  for (int i = 0; i < count; ++i) strings[i] = first + static_cast<UINT>(i);
  FillOverlayList(list, strings, count, selected);
}
}  // namespace

CModePP_K_4::CModePP_K_4() : CModeKMainPage(IDD_MODE_K_4, kKChartOverlaysShowPan) {}

// Type 1 allows values up to 200; any other value, also the -1 of a box without a selection, gets
// the range 1 to 99.
const KOverlayParamRange& CModePP_K_4::ZigZagRange(int type) { return kZigZagRanges[type == 1 ? 1 : 0]; }

// Callers use the result without a test, so the id must belong to a spin box that OnInitDialog has
// already created.
CKVSpinBox* CModePP_K_4::Spin(int id) { return dynamic_cast<CKVSpinBox*>(GetDlgItem(id)); }

// Lays out one row per table entry, without the spin boxes. OnInitDialog adds those by walking the
// same table with the same top and step, so the rows match only as long as both methods advance
// alike.
void CModePP_K_4::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(KOverlaysText(kTextKOverlaysPage)).Size(460, 320);
  int top = kOverlayRowTop;
  for (const KOverlayGroup& group : kOverlayGroups) {
    tpl.CheckBox(group.check, group.name, CRect(12, top, 115, top + 20));
    if (group.check == IDC_K_PVH)
      tpl.ComboBox(IDC_K_PV_DISPLAY, CRect(200, top, 320, top + 24), CBS_DROPDOWNLIST);
    if (group.check == IDC_K_ZIGZAG) {
      tpl.ComboBox(IDC_K_ZIGZAG_TYPE, CRect(200, top, 300, top + 24), CBS_DROPDOWNLIST);
      tpl.ComboBox(IDC_K_ZIGZAG_BASIS, CRect(310, top, 450, top + 24), CBS_DROPDOWNLIST);
    }
    top += kOverlayRowStep;
  }
  // Eight rows of 30 starting at 12 end at 252, so the frequency controls begin at 256.
  BuildFreqControls(tpl, top + 4);
}

BOOL CModePP_K_4::OnInitDialog() {
  size_t next = 0;
  int top = kOverlayRowTop;
  // Takes the next unused element of m_spins, so the array must hold at least as many boxes as
  // there are calls. Columns are 68 apart: column 2 starts at 120 + 2 * 68 = 256.
  const auto make = [&](int id, const KOverlayParamRange& range, int column) {
    const int left = kOverlaySpinLeft + column * (kOverlaySpinWidth + kOverlaySpinGap);
    CKVSpinBox& spin = m_spins[next++];
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(left, top, left + kOverlaySpinWidth, top + 24), this, id);
    spin.SetRange(range.lo, range.hi);
    spin.SetDecimals(range.decimals);
  };
  for (const KOverlayGroup& group : kOverlayGroups) {
    for (int i = 0; i < group.count; ++i) make(group.firstSpin + i, group.ranges[i], i);
    // The box starts with the range of type 0; ShowFrequency and a change in the type list replace
    // it with the one that fits.
    if (group.check == IDC_K_ZIGZAG) make(IDC_K_ZIGZAG_PARAM, kZigZagRanges[0], 0);
    top += kOverlayRowStep;
  }
  return CModeKMainPage::OnInitDialog();
}

void CModePP_K_4::ResetRecords() {
  for (int freq : TableFrequencies()) {
    KMainEditRecord& record = Record(freq);
    for (const KOverlayGroup& group : kOverlayGroups)
      for (int i = 0; i < group.count; ++i) record[group.firstSlot + i] = -1;
    record[kZigZagParamSlot] = -1;
    record[kPVDisplaySlot] = 0;
    record[kZigZagTypeSlot] = kZigZagDefaultType;
    record[kZigZagBasisSlot] = kZigZagDefaultBasis;
  }
}

void CModePP_K_4::LoadAllFrequencies() {
  CacheParams();
  for (int freq : TableFrequencies()) {
    const CKChartMainParam* param = Param(freq);
    if (param == nullptr) continue;
    KMainEditRecord& record = Record(freq);
    for (const KOverlayGroup& group : kOverlayGroups) {
      record[group.checkSlot] = (param->*group.isOn)() ? 1 : 0;
      for (int i = 0; i < group.count; ++i)
        record[group.firstSlot + i] = OverlayValueInRange((param->*group.get)(i), group.ranges[i]);
    }
    // The list positions are taken as stored; when they are shown, FillOverlayList turns one
    // outside its list into the first entry.
    record[kPVDisplaySlot] = param->GetPVDisplayType();
    record[kZigZagTypeSlot] = param->GetZGParamType();
    record[kZigZagBasisSlot] = param->GetZGCalcBasis();
    // The stored parameter is judged by the range of the stored type.
    record[kZigZagParamSlot] = OverlayValueInRange(param->GetZGParam(), ZigZagRange(param->GetZGParamType()));
  }
}

void CModePP_K_4::FillLists(const KMainEditRecord& record) {
  FillOverlayListRun(GetDlgItemAs<CComboBox>(IDC_K_PV_DISPLAY), IDS_K_PV_DISPLAY_FIRST, kKChartPVDisplayTypes,
              record[kPVDisplaySlot]);
  FillOverlayList(GetDlgItemAs<CComboBox>(IDC_K_ZIGZAG_TYPE), IDS_K_ZIGZAG_TYPES,
           static_cast<int>(std::size(IDS_K_ZIGZAG_TYPES)), record[kZigZagTypeSlot]);
  FillOverlayListRun(GetDlgItemAs<CComboBox>(IDC_K_ZIGZAG_BASIS), IDS_K_ZIGZAG_BASIS_FIRST, kKChartZigZagBases,
              record[kZigZagBasisSlot]);
}

void CModePP_K_4::ShowFrequency(int freq) {
  const KMainEditRecord& record = Record(freq);
  for (const KOverlayGroup& group : kOverlayGroups) {
    SetCheck(group.check, record[group.checkSlot] != 0);
    for (int i = 0; i < group.count; ++i) Spin(group.firstSpin + i)->SetPos(record[group.firstSlot + i]);
  }
  FillLists(record);
  CKVSpinBox* zigzag = Spin(IDC_K_ZIGZAG_PARAM);
  // The range follows the record's type and is set before the value: 150 is valid for type 1 but
  // lies outside the 1 to 99 of type 0, which the box may still have from the frequency shown
  // before.
  const KOverlayParamRange& range = ZigZagRange(record[kZigZagTypeSlot]);
  zigzag->SetRange(range.lo, range.hi);
  zigzag->SetPos(record[kZigZagParamSlot]);
}

BOOL CModePP_K_4::StoreFrequency(int freq) {
  // A group switched off is not checked: its values may stay out of range, they are not written.
  for (const KOverlayGroup& group : kOverlayGroups) {
    if (!IsChecked(group.check)) continue;
    for (int i = 0; i < group.count; ++i)
      if (!Spin(group.firstSpin + i)->CheckRange()) return FALSE;
    if (group.check == IDC_K_ZIGZAG && !Spin(IDC_K_ZIGZAG_PARAM)->CheckRange()) return FALSE;
  }
  // The record is touched only after the checks, so a refused page leaves it unchanged. Values of
  // groups switched off are copied too, which keeps them on the page when the user changes
  // frequency and comes back.
  KMainEditRecord& record = Record(freq);
  for (const KOverlayGroup& group : kOverlayGroups)
    for (int i = 0; i < group.count; ++i) record[group.firstSlot + i] = Spin(group.firstSpin + i)->GetPos();
  record[kZigZagParamSlot] = Spin(IDC_K_ZIGZAG_PARAM)->GetPos();
  record[kPVDisplaySlot] = GetDlgItemAs<CComboBox>(IDC_K_PV_DISPLAY)->GetCurSel();
  record[kZigZagTypeSlot] = GetDlgItemAs<CComboBox>(IDC_K_ZIGZAG_TYPE)->GetCurSel();
  record[kZigZagBasisSlot] = GetDlgItemAs<CComboBox>(IDC_K_ZIGZAG_BASIS)->GetCurSel();
  return TRUE;
}

BOOL CModePP_K_4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == BN_CLICKED) {
    for (const KOverlayGroup& group : kOverlayGroups) {
      if (group.check != id) continue;
      // Recorded at the click because StoreFrequency reads the check boxes only to decide what to
      // check, not to store them.
      Record(GetShownFreq())[group.checkSlot] = IsChecked(id) ? 1 : 0;
      return TRUE;
    }
  }
  if (id == IDC_K_ZIGZAG_TYPE && code == CBN_SELCHANGE) {
    // Another type measures the parameter otherwise: its range and its default.
    const KOverlayParamRange& range = ZigZagRange(GetDlgItemAs<CComboBox>(IDC_K_ZIGZAG_TYPE)->GetCurSel());
    CKVSpinBox* zigzag = Spin(IDC_K_ZIGZAG_PARAM);
    zigzag->SetRange(range.lo, range.hi);
    // The old value goes even if it would fit the new range: 30 under type 0 becomes 5 on a change
    // to type 1.
    zigzag->SetPos(range.def);
    return TRUE;
  }
  return CModeKMainPage::OnCommand(wParam, lParam);
}

// Reads the controls, not a record, so it judges the values on the page. The start has two
// decimals and the limit one, hence the factor 10: start 2 (0.02) and limit 2 (0.2) compare as 20
// > 2 and pass, while start 10 (0.10) and limit 1 (0.1) compare as 10 > 10 and bring up the
// message.
BOOL CModePP_K_4::CheckSAR() {
  if (!IsChecked(IDC_K_SAR)) return TRUE;
  const int start = Spin(kOverlayGroups[kSARGroup].firstSpin)->GetPos();
  const int limit = Spin(kOverlayGroups[kSARGroup].firstSpin + 2)->GetPos();
  if (limit * kSARLimitScale > start) return TRUE;
  kvShowMessage(IDS_K_SAR_ORDER, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}

BOOL CModePP_K_4::WriteAllFrequencies() {
  for (int freq : TableFrequencies()) {
    CKChartMainParam* param = Param(freq);
    if (param == nullptr) continue;
    const KMainEditRecord& record = Record(freq);
    // The switches are written whether on or off, the values further down only for groups switched
    // on. An overlay switched off therefore keeps the values its parameter had.
    for (const KOverlayGroup& group : kOverlayGroups) (param->*group.setOn)(record[group.checkSlot] != 0);
    for (const KOverlayGroup* group : {&kOverlayGroups[kMAChannelGroup], &kOverlayGroups[kBBandGroup]}) {
      if (record[group->checkSlot] == 0) continue;
      for (int i = 0; i < group->count; ++i) (param->*group->set)(i, record[group->firstSlot + i]);
    }
    if (!CheckSAR()) return FALSE;
    for (const KOverlayGroup* group : {&kOverlayGroups[kSARGroup], &kOverlayGroups[kIKHGroup], &kOverlayGroups[kPVHGroup]}) {
      if (record[group->checkSlot] == 0) continue;
      for (int i = 0; i < group->count; ++i) (param->*group->set)(i, record[group->firstSlot + i]);
    }
    if (record[kOverlayGroups[kPVHGroup].checkSlot] != 0) param->SetPVDisplayType(record[kPVDisplaySlot]);
    if (record[kOverlayGroups[kZigZagGroup].checkSlot] != 0) {
      // The parameter is written together with its type and basis, since the type decides which
      // range it was checked against.
      param->SetZGParam(record[kZigZagParamSlot]);
      param->SetZGParamType(record[kZigZagTypeSlot]);
      param->SetZGCalcBasis(record[kZigZagBasisSlot]);
    }
  }
  return TRUE;
}
