#include "platform/ui/BrowseDialog.h"

#include <QFileDialog>
#include <QString>

#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

CBrowseDialog::CBrowseDialog(const std::string& title, const std::string& startFolder, CWnd* parent)
    : title_(title), parent_(parent), path_(startFolder) {}

INT_PTR CBrowseDialog::DoModal() {
  if (std::optional<INT_PTR> answer = AnswerPathDialog(this, parent_, path_)) return *answer;
  QWidget* owner = parent_ != nullptr ? wndlayer::WidgetOf(parent_) : nullptr;
  const QString chosen = QFileDialog::getExistingDirectory(owner, QString::fromStdString(title_),
                                                           QString::fromStdString(path_));
  if (chosen.isEmpty()) return IDCANCEL;
  path_ = chosen.toStdString();
  return IDOK;
}
