/*
 * Lets the user pick one path through Qt's QFileDialog, turning Windows-style flags, extension and
 * filter strings into Qt settings. DoModal wraps RunModal, which builds the Qt dialog only when
 * AnswerPathDialog gives no answer. path_ holds the preselected name before the run and the chosen
 * path after it, while EndModal can end a run with its own result.
 */
#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

CFileDialog::CFileDialog(BOOL open, const std::string& defaultExt, const std::string& fileName, DWORD flags,
                         const std::string& filter, CWnd* parent)
    : open_(open), defaultExt_(defaultExt), flags_(flags), filter_(filter), parent_(parent), path_(fileName) {}

std::string CFileDialog::BareExtension(const std::string& defaultExt) {
  std::string ext = defaultExt;
  if (ext.rfind("*.", 0) == 0) ext.erase(0, 2);
  else if (ext.rfind('.', 0) == 0) ext.erase(0, 1);
  return ext;
}

// "Text|*.txt;*.log||" becomes "Text (*.txt *.log)": the empty name after the last pair ends the
// loop, and a name with no pattern part is dropped.
std::string CFileDialog::ToolkitFilter(const std::string& filter) {
  std::vector<std::string> parts(1);
  for (char c : filter) {
    if (c == '|') parts.emplace_back();
    else parts.back() += c;
  }
  std::string out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;
    std::string patterns = parts[i + 1];
    for (char& c : patterns) {
      if (c == ';') c = ' ';
    }
    if (!out.empty()) out += ";;";
    out += parts[i] + " (" + patterns + ")";
  }
  return out;
}

void CFileDialog::EndModal(INT_PTR result) {
  if (!running_) return;
  ended_ = result;
  // Empty until RunModal has built the Qt dialog; before that the result is only recorded, and
  // DoModal applies it.
  if (rejectShown_) rejectShown_();
}

INT_PTR CFileDialog::DoModal() {
  running_ = true;
  ended_.reset();
  INT_PTR result = RunModal();
  running_ = false;
  // The callback refers to RunModal's local dialog, which is gone by now.
  rejectShown_ = nullptr;
  // A result from EndModal overrides the IDCANCEL its reject causes; IDOK keeps path_ as it
  // stands, while a cancel by the user skips this clearing.
  if (ended_) {
    result = *ended_;
    if (result != IDOK) path_.clear();
  }
  return result;
}

INT_PTR CFileDialog::RunModal() {
  if (std::optional<INT_PTR> answer = AnswerPathDialog(this, parent_, path_)) return *answer;
  QWidget* owner = parent_ != nullptr ? wndlayer::WidgetOf(parent_) : nullptr;
  QFileDialog dialog(owner);
  if (!title_.empty()) dialog.setWindowTitle(QString::fromStdString(title_));
  dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open_ && (flags_ & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!open_ && (flags_ & OFN_OVERWRITEPROMPT) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const std::string filter = ToolkitFilter(filter_);
  if (!filter.empty()) dialog.setNameFilters(QString::fromStdString(filter).split(";;"));
  const std::string ext = BareExtension(defaultExt_);
  if (!ext.empty()) dialog.setDefaultSuffix(QString::fromStdString(ext));
  if (!initialFolder_.empty()) dialog.setDirectory(QString::fromStdString(initialFolder_));
  if (!path_.empty()) dialog.selectFile(QString::fromStdString(path_));
  rejectShown_ = [&dialog] { dialog.reject(); };
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  path_ = dialog.selectedFiles().front().toStdString();
  return path_.empty() ? IDCANCEL : IDOK;
}
