#pragma once
// The named chart styles of one K-chart pane: complete copies of its K-chart settings kept under names, in the
// order they are listed, each checked or not for the chart's context menu, read from and written to the user's
// ChartStyle.xml (the system copy is copied over when the user has none).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "ta/kchart/KChartModeData.h"

class CKChartStyleStore {
 public:
  CKChartStyleStore() = default;
  CKChartStyleStore(const CKChartStyleStore&) = delete;
  CKChartStyleStore& operator=(const CKChartStyleStore&) = delete;

  // Reads the user's file into the store, every style through the one scratch (a copy of the pane's settings:
  // what an element leaves out keeps the scratch's value). Without a scratch only the count is read. FALSE when
  // neither the user's nor the system file can be read, the document does not parse (error 35052), or an index
  // below ModeNo has no element (the styles before it stay).
  BOOL Load(CKChartModeData* scratch);
  // Writes the styles in the order of the names; FALSE when a name has no style or the file cannot be written.
  BOOL Save();

  // Stores a copy under the name (replacing a style of exactly that name) and appends the name to the order.
  void AddStyle(const std::string& name, const CKChartModeData& data);
  void SetChecked(const std::string& name, int flag) { m_checks[name] = flag; }
  // The flag of the first check entry equal to the name without regard to case; 0 when there is none.
  int GetChecked(const std::string& name) const;
  // How many styles are checked with exactly 1.
  int CountChecked() const;
  int GetCount() const { return static_cast<int>(m_names.size()); }
  std::string GetName(int position) const;
  // The style of the first name equal to the given one without regard to case; null when there is none.
  CKChartModeData* GetStyle(const std::string& name) const;
  BOOL HasStyle(const std::string& name) const { return GetStyle(name) != nullptr; }
  void ReplaceStyles(std::map<std::string, CKChartModeData> styles);
  void ClearNames() { m_names.clear(); }
  void AppendName(const std::string& name) { m_names.push_back(name); }

  // Copies a file whole; FALSE only when the source cannot be read.
  static BOOL CopyFile(const std::string& source, const std::string& target);
  static std::string GetUserFilePath();
  static std::string GetSystemFilePath();

 private:
  std::map<std::string, std::unique_ptr<CKChartModeData>> m_styles;
  std::map<std::string, int> m_checks;
  std::vector<std::string> m_names;
};
