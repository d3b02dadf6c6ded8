/*
 * Runs one modal dialog over a copy of the entries: rows are built, palettes set, and colours
 * copied back only after OK. FALSE therefore means the entries are unchanged, whether the input
 * was unusable, the rows were refused or the dialog was cancelled.
 */
#include "frame/ColorDialogs.h"

#include <memory>

#include "config/ColorSet.h"
#include "ext/base/KvMessage.h"
#include "ext/symbols/KVTitleMgr.h"
#include "frame/ColorEntries.h"
#include "frame/MainFrameIds.h"
#include "frame/SelectFieldColorDlg.h"
#include "frame/SelectSymbolColorDlg.h"
#include "platform/ui/DlgConstants.h"

BOOL RunColorDialog(CWnd* owner, UINT command, const CColorSet& colors, std::vector<ColorEntry>& entries,
                    const CKVTitleMgr* titles) {
  const bool fields = command == kCmdFieldColors;
  // The field dialog and the row ids both need the field table; the symbol dialog does without it.
  if (entries.empty() || (fields && titles == nullptr)) return FALSE;
  std::unique_ptr<CSelectColorDlgBase> dialog;
  if (fields) {
    dialog = std::make_unique<CSelectFieldColorDlg>(owner, titles);
  } else {
    dialog = std::make_unique<CSelectSymbolColorDlg>(owner);
  }
  // A field entry stands for field k of the table; a category entry for its position.
  std::vector<ColorDlgRow> rows;
  for (size_t k = 0; k < entries.size(); ++k) {
    ColorDlgRow row;
    row.name = entries[k].name;
    for (int s = 0; s < kColorSchemeCount; ++s) row.colors[static_cast<size_t>(s)] = entries[k].colors[static_cast<size_t>(s)];
    // The field id is looked up by position, so the entries must still be in the table's order, as
    // FieldColorEntries builds them.
    row.id = fields ? titles->GetFieldID(static_cast<int>(k)) : static_cast<int>(k);
    rows.push_back(row);
  }
  if (!dialog->SetRows(static_cast<int>(rows.size()), rows.data())) return FALSE;
  for (int s = 0; s < kColorSchemeCount; ++s) {
    COLORREF palette[kColorDlgPaletteSize];
    // Palettes repeat after three schemes: schemes 1 and 4 both get kind 1.
    colors.GetSelectSymbolColors(palette, kColorDlgPaletteSize, s % kColorDlgPaletteKinds);
    dialog->SetPalette(s, kColorDlgPaletteSize, palette, 0);
  }
  if (kvDoModal(dialog.get()) != IDOK) return FALSE;
  // Rows match entries by position, and only the colours return; names stay as they were.
  const int copied = dialog->GetRows(static_cast<int>(rows.size()), rows.data());
  for (int k = 0; k < copied; ++k)
    for (int s = 0; s < kColorSchemeCount; ++s)
      entries[static_cast<size_t>(k)].colors[static_cast<size_t>(s)] = rows[static_cast<size_t>(k)].colors[static_cast<size_t>(s)];
  return TRUE;
}
