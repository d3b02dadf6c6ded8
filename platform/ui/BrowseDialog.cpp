#include "platform/ui/BrowseDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

CBrowseDialog::CBrowseDialog(const std::string& title, const std::string& startFolder, CWnd* parent)
    : title_(title), parent_(parent), path_(startFolder) {}

INT_PTR CBrowseDialog::DoModal() {
  ModalRequest request;
  request.kind = ModalRequest::Kind::Dialog;
  request.owner = parent_ != nullptr ? parent_->GetSafeHwnd() : nullptr;
  request.dialog = this;
  if (std::optional<int> answer = ConsultModalResponder(request)) return *answer == IDOK && !path_.empty() ? IDOK : IDCANCEL;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return IDCANCEL;
  QWidget* owner = parent_ != nullptr ? wndlayer::WidgetOf(parent_) : nullptr;
  const QString chosen = QFileDialog::getExistingDirectory(owner, QString::fromStdString(title_),
                                                           QString::fromStdString(path_));
  if (chosen.isEmpty()) return IDCANCEL;
  path_ = chosen.toStdString();
  return IDOK;
}
