/*
 * Keeps one pane's settings objects and figure records, and moves them to and from attribute-set
 * elements. Load and Save handle the current mode alone while LoadAll and SaveAll walk the whole
 * mode range, and both pairs share LoadParam and SaveParam for the pane's own attributes. The
 * figure list is a working copy of one key's section of the tool command: SetToolKey fills it, the
 * edit methods change it, and RebuildToolDataCommand writes it back. Standard exceptions thrown
 * while loading or saving are caught in those four methods, logged and returned as FALSE.
 */
#include "pages/model/PaneData.h"

#include <exception>
#include <stdexcept>

#include "data/SSSymbolFile.h"
#include "data/StockMgr.h"
#include "data/ToolData.h"
#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/EmbeddedSymbolList.h"
#include "pages/model/ModeAvailability.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageListStore.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/Messages.h"
#include "pages/model/PageXmlNames.h"
#include "pages/model/SeamToolRecord.h"

namespace {

// The same word is used twice: here for the child element with one mode's settings, and in
// kAttrMode for the Param attribute that holds the number of the current mode.
constexpr const char* kElemMode = "Mode";
constexpr const char* kAttrInit = "Init";
constexpr const char* kAttrRect = "Rect";
constexpr const char* kAttrMode = "Mode";
constexpr const char* kAttrSyncID = "SyncID";
constexpr const char* kAttrToolDataCommand = "ToolDataCommand";
constexpr const char* kAttrPaneName = "PaneName";

// Both ends belong to the range. LoadParam also lets 0 through, so a pane's current mode can fail
// this test.
bool IsPaneMode(int mode) { return mode >= kPaneModeFirst && mode <= kPaneModeLast; }

// Null when the class table has nothing for the mode, so a caller tests the result or hands it to
// AddModeData, which ignores null.
std::unique_ptr<CModeData> CreateModeData(int mode) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
  return cls != nullptr ? cls->CreateObject() : nullptr;
}

// A mode's settings that do not load: the user is told (no owner window) and the pane load fails.
void ReportModeNotLoaded(int mode) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::Load mode %d settings do not load", mode);
  kvShowMessage(IDS_MODE_DATA_NOT_LOADED, MB_OK);
}

}  // namespace

CPaneData::CPaneData() { ClearModeData(); }

// The active tool command and the figures start at their defaults. The copy has the command text,
// so SetToolKey can read the figures from it again.
CPaneData::CPaneData(const CPaneData& other)
    : m_rect(other.m_rect),
      m_mode(other.m_mode),
      m_syncId(other.m_syncId),
      m_toolCommandChanged(other.m_toolCommandChanged),
      m_toolCommand(other.m_toolCommand),
      m_loadedToolCommand(other.m_loadedToolCommand),
      m_paneName(other.m_paneName) {
  ClearModeData();
  CopyModeDataFrom(other);
}

CPaneData& CPaneData::operator=(const CPaneData& other) {
  // Without this test ClearModeData would destroy the very settings that are to be copied.
  if (this == &other) return *this;
  m_rect = other.m_rect;
  m_mode = other.m_mode;
  m_syncId = other.m_syncId;
  m_paneName = other.m_paneName;
  ClearModeData();
  CopyModeDataFrom(other);
  return *this;
}

void CPaneData::ClearModeData() {
  // Assigning an empty slot destroys the settings it held, so pointers handed out earlier by
  // GetModeData end here.
  m_firstMode = ModeSlot{};
  m_moreModes.clear();
}

// Adds to what is there, so both callers clear first. The slots are visited from oldest to newest,
// which keeps the newest settings of a mode the ones that GetModeData finds.
void CPaneData::CopyModeDataFrom(const CPaneData& other) {
  other.ForEachModeSlot([this](const ModeSlot& slot) {
    const CModeData& source = *slot.data;
    std::unique_ptr<CModeData> copy = CreateModeData(source.GetModeNo());
    // A mode without a class is left out of the copy, and the remaining modes are still copied.
    if (!copy) return;
    copy->Copy(source);
    AddModeData(std::move(copy), source.GetModeNo());
  });
}

// The pane keeps ownership. The pointer stays good when more modes are added, because a growing
// list moves the slots and not the settings objects they point to.
CModeData* CPaneData::GetModeData(int mode) const {
  // The settings added last for a mode are its settings.
  for (auto slot = m_moreModes.rbegin(); slot != m_moreModes.rend(); ++slot)
    if (slot->mode == mode) return slot->data.get();
  // The slot inside the pane is filled before the list, so it holds the oldest settings and is
  // looked at last.
  return m_firstMode.data && m_firstMode.mode == mode ? m_firstMode.data.get() : nullptr;
}

// Nothing is replaced: earlier settings of the same mode stay in their slot, hidden from
// GetModeData but still counted and still visited by ForEachModeSlot. After two calls for mode 3,
// GetModeData(3) gives the second object and GetModeDataCount returns 2.
void CPaneData::AddModeData(std::unique_ptr<CModeData> data, int mode) {
  if (!data) return;
  if (!m_firstMode.data)
    m_firstMode = ModeSlot{mode, std::move(data)};
  else
    m_moreModes.push_back(ModeSlot{mode, std::move(data)});
}

int CPaneData::GetModeDataCount() const {
  int count = 0;
  ForEachModeSlot([&count](const ModeSlot&) { ++count; });
  return count;
}

// Still null for a mode outside the pane range or one without a class, so callers have to test the
// result.
CModeData* CPaneData::GetOrCreateModeData(int mode) {
  CModeData* data = GetModeData(mode);
  if (data == nullptr && IsPaneMode(mode)) {
    std::unique_ptr<CModeData> created = CreateModeData(mode);
    // The pointer is taken before the move empties `created`; the object itself stays where it is.
    data = created.get();
    AddModeData(std::move(created), mode);
  }
  return data;
}

// A pane without settings for its current mode has no symbols.
BOOL CPaneData::HasSymbol(const std::string& symbol) const {
  CModeData* data = GetCurModeData();
  return data != nullptr ? data->HasSymbol(symbol) : FALSE;
}

void CPaneData::SetParam(const std::string& text, BOOL flag) {
  if (!IsPaneMode(m_mode)) return;
  if (CModeData* data = GetCurModeData()) data->SetParam(text, flag);
}

void CPaneData::ApplyPageSettings() {
  ForEachModeSlot([](const ModeSlot& slot) { slot.data->ApplyPageSettings(); });
}

// The settings stay in memory, but Save and SaveAll pass over them until their init value is set
// again.
void CPaneData::ClearInit() {
  ForEachModeSlot([](const ModeSlot& slot) { slot.data->SetInit(0); });
}

// Any symbol is accepted, and the optional flag comes back as 0.
BOOL CPaneData::AcceptSymbol(const std::string&, int* flag) const {
  if (flag != nullptr) *flag = 0;
  return TRUE;
}

void CPaneData::ResetAll() {
  m_rect = CRect();
  m_mode = 0;
  // The old settings go first, so every mode keeps exactly one settings object.
  ClearModeData();
  // One less than the number of modes, as the first settings go into the slot inside the pane: 16
  // list entries for modes 1 to 17.
  m_moreModes.reserve(kPaneModeLast - kPaneModeFirst);
  for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode) AddModeData(CreateModeData(mode), mode);
  m_activeToolCommand = 0;
  m_syncId = kNoLinkGroup;
  m_toolCommand.clear();
  m_toolCommandChanged = false;
  m_loadedToolCommand.Reset();
  if (m_figures) m_figures->records.clear();
}

void CPaneData::LoadParam(IAttrSet* element) {
  IAttrSet* param = element != nullptr ? element->GetChild(kElemParam) : nullptr;
  if (param == nullptr) throw CAttrSetError("Param missing");
  CAttrSetHelper helper(param);
  helper.GetAttr(kAttrRect, m_rect);
  helper.GetAttr(kAttrMode, m_mode);
  helper.GetAttr(kAttrSyncID, m_syncId);
  helper.GetOptionalAttr(kAttrToolDataCommand, m_toolCommand, "");
  // The text just read is by definition the loaded one, so a copy kept from an earlier load has to
  // go. Otherwise GetLoadedToolDataCommand would return the old text.
  m_toolCommandChanged = false;
  m_loadedToolCommand.Reset();
  helper.GetOptionalAttr(kAttrPaneName, m_paneName, "");
  // A number out of range or a mode that is unavailable does not fail the load; the pane becomes
  // one without a mode. This comes before Load and LoadAll use m_mode to look for the Mode child.
  if (m_mode < 0 || m_mode > kPaneModeLast || IsModeUnavailable(m_mode)) m_mode = PM_NONE;
}

void CPaneData::SaveParam(IAttrSet* element) const {
  IAttrSet* param = element != nullptr ? element->GetChild(kElemParam) : nullptr;
  if (param == nullptr) throw CAttrSetError("Param cannot be made");
  CAttrSetHelper helper(param);
  helper.SetAttr(kAttrRect, m_rect);
  helper.SetAttr(kAttrMode, m_mode);
  helper.SetAttr(kAttrSyncID, m_syncId);
  // Empty texts are not written. LoadParam reads a missing attribute as empty, so the result is
  // the same after a round trip.
  if (!m_toolCommand.empty()) helper.SetAttr(kAttrToolDataCommand, m_toolCommand);
  if (!m_paneName.empty()) helper.SetAttr(kAttrPaneName, m_paneName);
}

BOOL CPaneData::Load(IAttrSet* element, int version) {
  try {
    LoadParam(element);
    IAttrSet* modeElement = element->GetChild(kElemMode, kAttrIndex, m_mode);
    // A pane with no stored settings for its mode is still a good pane; only its Param values were
    // loaded.
    if (modeElement == nullptr) return TRUE;
    CModeData* data = GetOrCreateModeData(m_mode);
    if (data == nullptr) return TRUE;
    // Marks the settings as in use, which is what lets Save write them later.
    data->SetInit(1);
    if (!data->Load(modeElement, version)) {
      ReportModeNotLoaded(m_mode);
      return FALSE;
    }
    // Load may take numbers from the element unchecked, so they are put right before anything uses
    // them.
    data->Validate();
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CPaneData::Save(IAttrSet* element, int version) {
  try {
    SaveParam(element);
    CModeData* data = GetCurModeData();
    // Success with only the Param child written. Any init value but 0 is saved here, while SaveAll
    // asks for exactly 1.
    if (data == nullptr || data->GetInit() == 0) return TRUE;
    IAttrSet* modeElement = element->GetChild(kElemMode, kAttrIndex, data->GetModeNo());
    if (modeElement == nullptr) throw CAttrSetError("Mode cannot be made");
    CAttrSetHelper(modeElement).SetAttr(kAttrInit, data->GetInit());
    if (!data->Save(modeElement, version)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::Save mode %d settings do not save", data->GetModeNo());
      return FALSE;
    }
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::Save %s", error.what());
    return FALSE;
  }
}

BOOL CPaneData::LoadAll(IAttrSet* element, int version) {
  try {
    LoadParam(element);
    for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode) {
      IAttrSet* modeElement = element->GetChild(kElemMode, kAttrIndex, mode);
      if (modeElement == nullptr) {
        // Only the current mode must have a child. Any other mode may be missing and keeps the
        // settings it already has.
        if (mode == m_mode) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::LoadAll current mode %d missing", mode);
          return FALSE;
        }
        continue;
      }
      CModeData* data = GetOrCreateModeData(mode);
      if (data == nullptr) continue;
      int init = 1;
      // The current mode is loaded whatever its Init says. With current mode 2, a mode 5 element
      // with Init 0 only has its init value taken over, and its settings are not read.
      if (mode != m_mode) CAttrSetHelper(modeElement).GetOptionalAttr(kAttrInit, init, 1);
      data->SetInit(init);
      if (init != 1) continue;
      if (!data->Load(modeElement, version)) {
        ReportModeNotLoaded(mode);
        return FALSE;
      }
      data->Validate();
    }
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::LoadAll %s", error.what());
    return FALSE;
  }
}

// Stops at the first mode that fails; the children written before it stay in the element.
BOOL CPaneData::SaveAll(IAttrSet* element, int version) {
  try {
    SaveParam(element);
    for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode) {
      CModeData* data = GetModeData(mode);
      if (data == nullptr || data->GetInit() != 1) continue;
      IAttrSet* modeElement = element->GetChild(kElemMode, kAttrIndex, mode);
      if (modeElement == nullptr) throw CAttrSetError("Mode cannot be made");
      CAttrSetHelper(modeElement).SetAttr(kAttrInit, data->GetInit());
      if (!data->Save(modeElement, version)) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::SaveAll mode %d settings do not save", mode);
        return FALSE;
      }
    }
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::SaveAll %s", error.what());
    return FALSE;
  }
}

BOOL CPaneData::WriteSymbolList(IAttrSet* element, std::set<std::string>* written) const {
  if (written == nullptr) return FALSE;
  CModeData* data = GetCurModeData();
  CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (data == nullptr || mgr == nullptr || element == nullptr) return TRUE;
  CListID* listId = data->GetListID(1);
  if (listId == nullptr) return TRUE;
  data->AttachListID(*listId);
  std::string id;
  std::string text;
  if (!CEmbeddedSymbolList::Describe(*mgr, *listId, id, text)) return TRUE;
  // The set is shared between calls, so a list used by several panes is written for the first of
  // them only.
  if (!written->insert(id).second) return TRUE;
  if (!text.empty()) element->SetAttrText(kAttrListID, text);
  return TRUE;
}

BOOL CPaneData::WriteTitleList(IAttrSet* element, std::set<std::string>* written) const {
  if (written == nullptr) return FALSE;
  CModeData* data = GetCurModeData();
  IPageListStore* store = GetPageListStore();
  if (data == nullptr || store == nullptr || element == nullptr) return TRUE;
  std::string id;
  if (!data->GetTitleListID(id)) return TRUE;
  std::string name;
  std::string value;
  int cycle = kDefaultTitleCycleTime;
  // The id joins `written` only after the store has found the title, so a failed lookup does not
  // block a later pane.
  if (!store->GetUserTitle(id, name, cycle, value)) return TRUE;
  if (!written->insert(id).second) return TRUE;
  CAttrSetHelper helper(element);
  helper.SetAttr(kAttrID, id);
  helper.SetAttr(kAttrName, name);
  helper.SetAttr(kAttrCycleTime, cycle);
  helper.SetAttr(kAttrValue, value);
  return TRUE;
}

// ---- Drawing tools ---------------------------------------------------------------------------------------------

int CompareToolData(const std::string& a, const std::string& b) { return a.compare(b); }

// Records are equal when their stored texts are: what is not stored does not tell two figures apart.
int CompareToolData(const ToolData& a, const ToolData& b) {
  return CPaneData::FormatToolRecord(a).compare(CPaneData::FormatToolRecord(b));
}

BOOL CPaneData::ReadToolRecord(const std::string& text, ToolData& record) {
  if (text.empty()) return FALSE;
  if (ReadSeamToolRecord(text, record)) return TRUE;
  // Parsed into a local figure, so an exception part way through ParseToolRecord leaves no
  // half-read record with the caller. Exceptions of other types pass through.
  ToolData figure;
  try {
    CSSSymbolFile::ParseToolRecord(std::string(), text, figure);
  } catch (const std::invalid_argument&) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPaneData::ReadToolRecord a malformed figure record");
    return FALSE;
  }
  record = figure;
  return TRUE;
}

std::string CPaneData::FormatToolRecord(const ToolData& record) {
  return CSSSymbolFile::FormatToolRecord(std::string(), record);
}

const std::vector<std::string>& CPaneData::GetToolDataList() const {
  // A lasting empty list, so that a reference can be returned before any figures exist.
  static const std::vector<std::string> kNoRecords;
  return m_figures ? m_figures->records : kNoRecords;
}

const std::string& CPaneData::GetToolKey() const {
  static const std::string kNoKey;
  return m_figures ? m_figures->key : kNoKey;
}

CPaneData::ToolFigures& CPaneData::Figures() {
  if (!m_figures) m_figures = std::make_unique<ToolFigures>();
  return *m_figures;
}

// Although const, it writes to the cache behind m_figures, so calls from two threads at once would
// need a lock.
BOOL CPaneData::GetToolRecord(int position, ToolData& record) const {
  // The count is 0 while m_figures is null, so this test also guards the accesses below.
  if (position < 0 || position >= GetToolDataCount()) return FALSE;
  const std::string& text = m_figures->records[static_cast<size_t>(position)];
  std::vector<ReadFigure>& read = m_figures->read;
  // Cache entries match records by position. After record 0 of three is removed, entry 0 still has
  // the old text; the comparison below sees the difference and reads the figure again.
  if (read.size() != m_figures->records.size()) read.resize(m_figures->records.size());
  ReadFigure& figure = read[static_cast<size_t>(position)];
  if (figure.text != text || text.empty()) {
    figure.text = text;
    // A failure is remembered too, so a malformed record is parsed and logged once and not at
    // every paint.
    figure.read = ReadToolRecord(text, figure.record) != FALSE;
  }
  if (!figure.read) return FALSE;
  record = figure.record;
  return TRUE;
}

void CPaneData::AddToolRecord(const ToolData& record) { AddToolData(FormatToolRecord(record)); }

// Changes the list only; the tool command follows with SaveToolData.
void CPaneData::SetToolRecord(int position, const ToolData& record) { SetToolData(position, FormatToolRecord(record)); }

// Appends to `out` without clearing it. For key "A", the command "[A]x|y||z[B]w" gives x, y and z:
// empty records are dropped, and the next '[' ends the section, so a record cannot contain that
// character.
void CPaneData::ParseToolSection(const std::string& key, const std::string& command, std::vector<std::string>& out) {
  if (key.empty()) return;
  const std::string head = "[" + key + "]";
  size_t start = command.find(head);
  if (start == std::string::npos) return;
  start += head.size();
  size_t end = command.find('[', start);
  std::string records = command.substr(start, end == std::string::npos ? std::string::npos : end - start);
  size_t from = 0;
  // `from` may equal the size after a closing '|'; substr then gives an empty record, which is
  // dropped.
  while (from <= records.size() && !records.empty()) {
    size_t bar = records.find('|', from);
    std::string record = records.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (!record.empty()) out.push_back(record);
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
}

// With key "A" and records "y|z", "[A]x[B]w" becomes "[A]y|z[B]w". Empty records remove the
// heading as well, leaving "[B]w", and a key without a section gets one at the end. An empty key
// is not tested here; RebuildToolDataCommand does that.
std::string CPaneData::ReplaceToolSection(const std::string& key, const std::string& command,
                                          const std::string& records) {
  const std::string head = "[" + key + "]";
  size_t start = command.find(head);
  if (start == std::string::npos) return records.empty() ? command : command + head + records;
  size_t end = command.find('[', start + head.size());
  std::string before = command.substr(0, start);
  std::string after = end == std::string::npos ? std::string() : command.substr(end);
  return records.empty() ? before + after : before + head + records + after;
}

// The tool command is only read here. Records converted to the figure text reach it with the next
// rebuild.
void CPaneData::SetToolKey(const std::string& key) {
  ToolFigures& figures = Figures();
  figures.records.clear();
  figures.key = key;
  if (key.empty()) return;
  std::vector<std::string> texts;
  ParseToolSection(key, m_toolCommand, texts);
  // A record of the older form is kept in the figure text, so the page saves every figure in it.
  for (const std::string& text : texts) {
    ToolData record;
    figures.records.push_back(ReadSeamToolRecord(text, record) ? FormatToolRecord(record) : text);
  }
}

void CPaneData::AddToolData(const std::string& record) {
  std::vector<std::string>& records = Figures().records;
  for (const std::string& existing : records)
    if (CompareToolData(existing, record) == 0) return;
  records.push_back(record);
  RebuildToolDataCommand();
}

int CPaneData::RemoveToolData(const std::vector<int>& positions) {
  int removed = 0;
  std::vector<std::string>& records = Figures().records;
  if (positions.empty()) {
    removed = static_cast<int>(records.size());
    records.clear();
  } else {
    // From the last position backwards, so the earlier positions stay valid.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
      // Positions outside the list are skipped and not counted. With five records, {1, 3, 9} skips
      // 9, removes 3 and then 1, and returns 2.
      if (*it < 0 || *it >= static_cast<int>(records.size())) continue;
      records.erase(records.begin() + *it);
      ++removed;
    }
  }
  RebuildToolDataCommand();
  return removed;
}

// The command is not rebuilt, so several records can be replaced before one SaveToolData.
void CPaneData::SetToolData(int position, const std::string& record) {
  if (position >= 0 && position < GetToolDataCount()) m_figures->records[static_cast<size_t>(position)] = record;
}

void CPaneData::RebuildToolDataCommand() {
  // The key is also empty while there are no figures, so m_figures can be used below without
  // another test.
  if (GetToolKey().empty()) return;
  std::string joined;
  const std::vector<std::string>& records = m_figures->records;
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0) joined += '|';
    joined += records[i];
  }
  // Must come before the assignment, which overwrites the loaded text.
  KeepLoadedToolCommand();
  m_toolCommand = ReplaceToolSection(m_figures->key, m_toolCommand, joined);
}

const std::string& CPaneData::GetLoadedToolDataCommand() const {
  return m_toolCommandChanged ? m_loadedToolCommand.Get() : m_toolCommand;
}

void CPaneData::KeepLoadedToolCommand() {
  // Only the first change keeps a copy. After loading "a" and setting "b" and then "c", the loaded
  // command is still "a".
  if (m_toolCommandChanged) return;
  m_toolCommandChanged = true;
  m_loadedToolCommand.Set(std::string(m_toolCommand));
}
