#pragma once
// What the identity dialogs' reports share: their columns from a table, a check box that may be fixed, and a
// cell holding one text button.

#include <memory>
#include <string>

#include "ext/ui/ReportItems.h"
#include "platform/core/WinTypes.h"

class CKvtReportCtrl;
class CReportRecordItem;

// The OK caption of the identity dialogs.
constexpr UINT IDS_IDENTITY_OK = 37148;

// One column: the record item it shows, its title string (0: none), its width and whether its cells are centred.
struct IdentityColumn {
  int item;
  UINT title;
  int width;
  bool centred;
};

// A check box the user may tick only when it is editable.
class CIdentityCheckItem : public CKvtRecordItemCheck {
 public:
  CIdentityCheckItem(BOOL checked, bool editable) : CKvtRecordItemCheck(checked), editable_(editable) {}
  bool IsEditable() const { return editable_; }

 private:
  bool editable_;
};

// Every column of the table, in order, none sortable: an identity's rows stay together.
void AddIdentityColumns(CKvtReportCtrl& report, const IdentityColumn* columns, int count);
// A cell with one button of that action and caption, greyed when not enabled.
std::unique_ptr<CReportRecordItem> MakeIdentityButton(UINT action, const std::string& caption, bool enabled);
// The action of a click on a button cell (0: none or greyed); a click on an editable check box toggles it and
// gives -1.
int IdentityCellAction(CReportRecordItem* item);
