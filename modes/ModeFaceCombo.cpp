/*
 * Fills the font and option boxes of the mode pages and reads their selection back. The settings
 * pages match a stored face by its exact text, while the wizards match by prefix and write the
 * accepted face back into the caller's string.
 */
#include "modes/ModeFaceCombo.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"

namespace {

// The default faces shown when a mode's face is empty or not listed.
constexpr UINT kDefaultTextFace = 36021;
constexpr UINT kDefaultDigitFace = 36022;

}  // namespace

void FillModeFaceCombo(CComboBox* faces, const std::string& face, UINT defaultFaceString) {
  if (faces == nullptr) return;
  faces->ResetContent();
  int selected = -1;
  int fallback = -1;
  const std::string defaultFace = LoadString(defaultFaceString);
  for (const auto& entry : CFontMgr2::GetFaceMap()) {
    const int index = faces->AddString(entry.second);
    if (!face.empty() && entry.second == face) selected = index;
    if (entry.second == defaultFace) fallback = index;
  }
  // The default joins the box only when neither face was met in the map, so a listed face never
  // adds an extra entry.
  if (selected < 0 && fallback < 0) fallback = faces->AddString(defaultFace);
  faces->SetCurSel(selected >= 0 ? selected : fallback);
}

std::string GetModeFaceComboText(CComboBox* faces) {
  if (faces == nullptr || faces->GetCurSel() < 0) return std::string();
  return faces->GetLBText(faces->GetCurSel());
}

int SelectComboItemData(CComboBox* combo, int data) {
  if (combo == nullptr) return CB_ERR;
  for (int i = 0; i < combo->GetCount(); ++i)
    if (static_cast<int>(combo->GetItemData(i)) == data) return combo->SetCurSel(i);
  combo->SetCurSel(-1);
  return CB_ERR;
}

void SelectFaceAdopting(CComboBox* combo, std::string& face, const std::string& fallback) {
  if (combo == nullptr) return;
  if (face.empty()) face = fallback;
  // The braced list copies both strings before the loop, so writing to face below cannot change
  // what the second pass looks for. A face "Arial" also takes an entry "Arial Black" if that comes
  // first, and face then stays "Arial", not the entry's text.
  for (const std::string& wanted : {face, fallback}) {
    for (int i = 0; i < combo->GetCount(); ++i) {
      const std::string entry = combo->GetLBText(i);
      if (entry.size() >= wanted.size() && EqualsNoCase(entry.substr(0, wanted.size()), wanted)) {
        combo->SetCurSel(i);
        face = wanted;
        return;
      }
    }
    face = fallback;
  }
  combo->SetCurSel(-1);
}

void FillWizardFaceCombos(CComboBox* textFaces, std::string& textFace, CComboBox* digitFaces, std::string& digitFace) {
  for (CComboBox* faces : {textFaces, digitFaces}) {
    // A missing box is skipped here and again by SelectFaceAdopting, which then leaves its face
    // string unchanged.
    if (faces == nullptr) continue;
    faces->ResetContent();
    for (const auto& entry : CFontMgr2::GetFaceMap()) faces->AddString(entry.second);
  }
  SelectFaceAdopting(textFaces, textFace, LoadString(kDefaultTextFace));
  SelectFaceAdopting(digitFaces, digitFace, LoadString(kDefaultDigitFace));
}
