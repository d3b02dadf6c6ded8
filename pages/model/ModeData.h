#pragma once
// The persistent settings of one pane mode: the base of every mode's settings object. It holds what every mode
// shares (fonts, the switches that decide which settings follow the page, the mode number) and the virtual
// operations through which panes read their symbol, list and fonts; each mode loads and saves its own
// attributes inside the Mode element its pane data hands it.

#include <string>

#include "config/FontRef.h"
#include "config/FontSize.h"
#include "platform/core/WinTypes.h"

class CAttrSetHelper;
class CListID;
class IAttrSet;

class CModeData {
 public:
  CModeData() = default;
  CModeData(const CModeData& other) = default;
  // Copy and swap: a temporary copy of the source gives its font setting and integers to this object.
  CModeData& operator=(const CModeData& other);
  virtual ~CModeData() = default;

  // The name of the object's run-time class (the table of mode-data classes creates objects by class).
  virtual const char* GetClassName() const { return "CModeData"; }

  virtual void Validate();
  virtual void Copy(const CModeData& source);
  virtual void SetDefault();
  // What the mode wizard adds to its copy of the mode's defaults before it offers them (the signal settings'
  // default alerts); nothing for most modes.
  virtual void FillWizardDefaults() {}
  virtual void SetParam(const std::string& text, BOOL flag);
  virtual void SetParamHead(const std::string& head);
  virtual void SetParamTail(const std::string& tail);
  virtual void SyncSystemFontSize() {}
  virtual BOOL Save(IAttrSet* element, int version);
  virtual BOOL Load(IAttrSet* element, int version);
  virtual CListID* GetListID(int flag);
  virtual void SetListID(const CListID& id);
  virtual BOOL HasListID() { return FALSE; }
  virtual BOOL AcceptsListType(int type);
  virtual BOOL GetActiveSymbol(std::string& symbol) { return GetSymbolID(symbol); }
  virtual BOOL GetSymbolID(std::string& symbol);
  virtual BOOL SetSymbolID(const std::string& symbol, BOOL force, int flag);
  virtual BOOL HasSymbol(const std::string& symbol);
  virtual void ClearSymbolID() {}
  virtual BOOL GetTitleListID(std::string& id);
  virtual void ApplyPageSettings();
  virtual void RevertUnsavedSymbol() {}
  virtual int GetFreqType();
  virtual BOOL IsSymbolLocked() { return FALSE; }

  // ---- Fonts ----------------------------------------------------------------------------------------------
  int GetFontSize() const { return m_font.GetSize(); }
  void SetFontSize(int size) { m_font.SetSize(size); }
  std::string GetTextFontFace() const { return TextFace(); }
  void SetTextFontFace(const std::string& face) { m_font.SetTextFace(face); }
  std::string GetDigitFontFace() const { return DigitFace(); }
  void SetDigitFontFace(const std::string& face) { m_font.SetDigitFace(face); }
  const CFontSize& GetFontSetting() const { return m_font; }
  // Kind 0 the text face, 1 the digit face, 2 the digit face in bold; the default faces when the default-face
  // flag is set. The Ref forms are cached per kind, the others are new fonts.
  CFontRef GetFontRef(int kind);
  CFontRef GetLargerFontRef(int kind);
  CFontRef GetSmallerFontRef(int kind);
  CFontRef GetFont(int kind) const;
  CFontRef GetLargerFont(int kind) const;
  CFontRef GetSmallerFont(int kind) const;
  // One step along the size table; FALSE (size kept) at its end or for a size that is not in it.
  BOOL EnlargeFont() { return m_font.Enlarge(); }
  BOOL ShrinkFont() { return m_font.Shrink(); }
  // Size := the system font size; TRUE when it changed.
  BOOL ResetFontSize() { return m_font.ResetSize(); }
  // The update rule of commands 6105 (enlarge) and 6106 (shrink): TRUE with *enabled set for those two.
  BOOL OnUpdateFontSize(UINT command, BOOL* enabled) const { return m_font.IsSizeCmdEnabled(command, enabled); }

  // ---- Symbol lists: the stock manager's symbol-list manager; without a stock manager they change nothing. ----
  // The id becomes (type, name) with the display name the manager knows for it: the user list, trade list or
  // group it names, or for the other types the default list's name; an empty name when there is none.
  void InitListID(CListID& id, int type, const std::string& name);
  // Takes the manager's display name for an id that has none of its own.
  void AttachListID(CListID& id);
  // Lets the stock manager check the id against its lists (and correct it); TRUE.
  BOOL CheckListID(CListID& id, int flag);
  // Adds the id's list to the user's lists through the stock manager; FALSE when that does not take it.
  BOOL AddSymbolList(CListID& id);
  // After a list or group was renamed: a mode without a list id takes a validated new one; one whose name
  // no longer matches takes the manager's current name and is checked again.
  void ValidateListID(int type);

  // ---- Switches ---------------------------------------------------------------------------------------------
  int GetInit() const { return m_init; }
  // Returns the previous value.
  int SetInit(int init);
  BOOL GetUseDefaultFace() const { return m_useDefaultFace; }
  void SetUseDefaultFace(BOOL value) { m_useDefaultFace = value; }
  BOOL GetUseUserFont() const { return m_useUserFont; }
  void SetUseUserFont(BOOL value) { m_useUserFont = value; }
  BOOL GetUseUserList() const { return m_useUserList; }
  void SetUseUserList(BOOL value) { m_useUserList = value; }
  BOOL GetUseUserSymbol() const { return m_useUserSymbol; }
  void SetUseUserSymbol(BOOL value) { m_useUserSymbol = value; }
  int GetModeNo() const { return m_modeNo; }
  BOOL GetSyncTradeBar() const { return m_syncTradeBar; }
  void SetSyncTradeBar(BOOL value) { m_syncTradeBar = value; }

  // Attribute names shared by the subclasses.
  static constexpr const char* kAttrFontSize = "FontSize";
  static constexpr const char* kAttrTextFontFace = "TextFontFace";
  static constexpr const char* kAttrDigitFontFace = "DigitFontFace";
  static constexpr const char* kAttrUseUserFont = "UseUserFont";
  static constexpr const char* kAttrUseUserList = "UseUserList";
  static constexpr const char* kAttrUseUserSymbol = "UseUserSymbol";
  static constexpr const char* kAttrSyncTradeBar = "SyncTradeBar";

 protected:
  explicit CModeData(int modeNo) : m_modeNo(modeNo) {}

  // The shared attributes as every subclass reads and writes them: FontSize (optional, 0), the faces
  // (optional, the system's default faces), the three UseUser switches (optional, 0); on save FontSize only
  // when initialised and not 0, the faces only when initialised and not empty, the switches when not 0.
  void LoadFontAttrs(const CAttrSetHelper& helper);
  void LoadUserSwitches(const CAttrSetHelper& helper);
  void SaveFontAttrs(CAttrSetHelper& helper) const;
  // The modes whose pages carry the fonts whole: once initialised all three, a size of 0 and empty faces too.
  void SaveAllFontAttrs(CAttrSetHelper& helper) const;
  void SaveUserSwitches(CAttrSetHelper& helper) const;
  // The list text of a pane parameter "head;tail": the head after its first '|', or the whole head without one.
  static std::string ListTextOfParam(const std::string& param);
  // An int attribute written only when it differs from the value a Mode element without it means.
  static void SetUnlessDefault(CAttrSetHelper& helper, const char* name, int value, int def);
  // A list id as the modes keep one: re-reading its own text form and type.
  static CListID NormalisedListID(const CListID& id);

 private:
  const std::string& TextFace() const;
  const std::string& DigitFace() const;

  CFontSize m_font;
  int m_init = 0;
  BOOL m_useDefaultFace = FALSE;
  BOOL m_useUserFont = FALSE;
  BOOL m_useUserList = FALSE;
  BOOL m_useUserSymbol = FALSE;
  int m_modeNo = 0;
  BOOL m_syncTradeBar = FALSE;
};
