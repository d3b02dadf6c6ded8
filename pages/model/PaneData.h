#pragma once
// The persistent state of one pane: its area in the page, its current mode, one settings object for every mode
// it has shown, its link group, name and drawing-tool data. Stored as a pane element (a Param child and one
// Mode child per saved mode) of a page, of the clipboard, or of the default mode-data file.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "pages/model/LazyPart.h"
#include "pages/model/ModeData.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class IAttrSet;

class CPaneData {
 public:
  CPaneData();
  // Copies rect, mode, tool commands, link group and name, and every mode's settings (re-created from its
  // mode's class and filled with Copy); the tool list and key are not copied.
  CPaneData(const CPaneData& other);
  // Copies rect, mode, link group and name and replaces the mode settings by copies; the tool command, key
  // and list stay as they are.
  CPaneData& operator=(const CPaneData& other);
  // Nothing derives from it: a table of virtual functions would take a word in every pane of a page set.
  ~CPaneData() = default;

  int GetModeNo() const { return m_mode; }
  void SetModeNo(int mode) { m_mode = mode; }
  const CRect& GetRect() const { return m_rect; }
  void SetRect(const CRect& rect) { m_rect = rect; }
  int GetSyncID() const { return m_syncId; }
  void SetSyncID(int id) { m_syncId = id; }
  const std::string& GetPaneName() const { return m_paneName; }
  void SetPaneName(const std::string& name) { m_paneName = name; }
  int GetActiveToolCommand() const { return m_activeToolCommand; }
  void SetActiveToolCommand(int command) { m_activeToolCommand = command; }

  // The settings of a mode; null when the pane has none for it.
  CModeData* GetModeData(int mode) const;
  CModeData* GetCurModeData() const { return GetModeData(m_mode); }
  // Takes the object and makes it the settings of `mode`.
  void AddModeData(std::unique_ptr<CModeData> data, int mode);
  // The number of settings objects the pane holds.
  int GetModeDataCount() const;

  BOOL HasSymbol(const std::string& symbol) const;
  void SetParam(const std::string& text, BOOL flag);
  void ApplyPageSettings();
  void ClearInit();
  BOOL AcceptSymbol(const std::string& symbol, int* flag) const;
  // Back to an empty pane that holds a new settings object of every mode 1..17 (the default mode-data set).
  void ResetAll();

  // The page (and clipboard) form: the current mode only.
  BOOL Load(IAttrSet* element, int version);
  BOOL Save(IAttrSet* element, int version);
  // The default mode-data form: every mode.
  BOOL LoadAll(IAttrSet* element, int version);
  BOOL SaveAll(IAttrSet* element, int version);
  // The lists a page embeds for this pane (ids already in `written` are skipped); FALSE when written is null.
  BOOL WriteSymbolList(IAttrSet* element, std::set<std::string>* written) const;
  BOOL WriteTitleList(IAttrSet* element, std::set<std::string>* written) const;

  // ---- Drawing tools: the tool command is a run of sections "[key]record|record...", one per key; each record
  // in the figure text of CSSSymbolFile. ------------------------------------------------------------------------
  const std::vector<std::string>& GetToolDataList() const;
  int GetToolDataCount() const { return m_figures ? static_cast<int>(m_figures->records.size()) : 0; }
  const std::string& GetToolKey() const;
  // Clears the list, takes the key and fills the list with the records of the key's section; a record of the
  // older form (ReadSeamToolRecord) joins it in the figure text.
  void SetToolKey(const std::string& key);
  // The figure at a list position; FALSE outside the list or for a record that does not read.
  BOOL GetToolRecord(int position, ToolData& record) const;
  // The figure's text added (unless an equal one is there) or put at a position, as AddToolData and SetToolData.
  void AddToolRecord(const ToolData& record);
  void SetToolRecord(int position, const ToolData& record);
  // A record's figure, in either form; FALSE for a text that is no record.
  static BOOL ReadToolRecord(const std::string& text, ToolData& record);
  static std::string FormatToolRecord(const ToolData& record);
  const std::string& GetToolDataCommand() const { return m_toolCommand; }
  void SetToolDataCommand(const std::string& command) {
    KeepLoadedToolCommand();
    m_toolCommand = command;
  }
  const std::string& GetLoadedToolDataCommand() const;
  // Appends a record unless an equal one is there, and rebuilds the key's section.
  void AddToolData(const std::string& record);
  // Removes the records at the ascending positions (every record when there are none) and rebuilds the
  // section; returns the number removed.
  int RemoveToolData(const std::vector<int>& positions);
  void RebuildToolDataCommand();
  // Replaces the record at a list position (nothing outside the list); SaveToolData writes the list.
  void SetToolData(int position, const std::string& record);
  void SaveToolData() { RebuildToolDataCommand(); }

  // Sections of a tool command, for the drawing-tool store's text.
  static void ParseToolSection(const std::string& key, const std::string& command, std::vector<std::string>& out);
  static std::string ReplaceToolSection(const std::string& key, const std::string& command,
                                        const std::string& records);

 private:
  // Back to the one empty slot of mode 0.
  void ClearModeData();
  void CopyModeDataFrom(const CPaneData& other);
  // Reads the Param child; throws for a missing child or attribute.
  void LoadParam(IAttrSet* element);
  void SaveParam(IAttrSet* element) const;
  CModeData* GetOrCreateModeData(int mode);

  CRect m_rect;
  // The numbers side by side, where no padding stands between them.
  int m_mode = 0;
  int m_syncId = -1;
  int m_activeToolCommand = 0;
  // Whether the tool command changed since it was loaded (its loaded text then kept apart unless empty).
  bool m_toolCommandChanged = false;
  // A mode's settings with the mode they were added for, searched from the last added, without an index beside
  // them: a pane holds one mode's settings, or the seventeen of the default set, and each pane of a page set of
  // thousands would pay for the index's nodes. The first settings lie in the pane itself and only the others in
  // a list, so a page's pane, which holds its own mode's alone, takes no block for them.
  struct ModeSlot {
    int mode = 0;
    std::unique_ptr<CModeData> data;
  };
  template <typename Visit>
  void ForEachModeSlot(Visit&& visit) const {
    if (m_firstMode.data) visit(m_firstMode);
    for (const ModeSlot& slot : m_moreModes) visit(slot);
  }
  ModeSlot m_firstMode;
  std::vector<ModeSlot> m_moreModes;
  // The figures read from their texts, each with the text it was read from: a paint reads every figure once for
  // each of its passes and a hit test all of them, and a text is read again only when it changed.
  struct ReadFigure {
    std::string text;
    ToolData record;
    bool read = false;
  };
  // The records of the key a chart showing the pane asked for, and what was read of them. Made on the first
  // ask: a page set's panes are loaded by the thousand and most never show a chart, so until then a pane holds
  // the command text alone.
  struct ToolFigures {
    std::string key;
    std::vector<std::string> records;
    std::vector<ReadFigure> read;
  };
  ToolFigures& Figures();
  std::unique_ptr<ToolFigures> m_figures;
  // Called before the tool command changes: the command as loaded is copied apart only then, so a page set's
  // load keeps one text a pane rather than two equal ones.
  void KeepLoadedToolCommand();
  std::string m_toolCommand;
  // The command as loaded, once the current one was changed from it; not made while they are the same text, or
  // when the command loaded was empty (a pane made by the program, whose command is set rather than loaded).
  CLazyPart<std::string> m_loadedToolCommand;
  std::string m_paneName;
};

// Orders two drawing-tool records; 0 when equal.
int CompareToolData(const std::string& a, const std::string& b);
int CompareToolData(const ToolData& a, const ToolData& b);
