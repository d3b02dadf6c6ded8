#include "services/IdentityReport.h"

#include "ext/ui/ActionArgs.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"

namespace {

// A button cell's one button is as wide as the cell.
constexpr int kButtonWidth = 38;
constexpr int kButtonGap = 0;

}  // namespace

void AddIdentityColumns(CKvtReportCtrl& report, const IdentityColumn* columns, int count) {
  report.RemoveAllColumns();
  for (int i = 0; i < count; ++i) {
    auto column = std::make_unique<CKvtReportCol>(columns[i].item, columns[i].title != 0 ? LoadString(columns[i].title) : std::string(), columns[i].width, -1,
                                                  FALSE, TRUE);
    column->SetAlignment(columns[i].centred ? DT_CENTER : DT_LEFT);
    report.AddColumn(std::move(column));
  }
}

std::unique_ptr<CReportRecordItem> MakeIdentityButton(UINT action, const std::string& caption, bool enabled) {
  auto actions = std::make_unique<CActionArgs>();
  actions->Add(action, 0, enabled ? TRUE : FALSE);
  auto button = std::make_unique<CRecordItemVirtualButton>(std::move(actions), kButtonWidth, kButtonGap);
  button->SetFaceText(0, caption);
  return button;
}

int IdentityCellAction(CReportRecordItem* item) {
  if (auto* check = dynamic_cast<CIdentityCheckItem*>(item)) {
    if (!check->IsEditable()) return 0;
    check->SetChecked(!check->IsChecked());
    return -1;
  }
  auto* button = dynamic_cast<CRecordItemVirtualButton*>(item);
  if (button == nullptr || button->GetActions() == nullptr) return 0;
  CArgs* args = button->GetActions()->GetAt(0);
  return args != nullptr && args->IsEnabled() ? static_cast<int>(args->GetCommandId()) : 0;
}
