#pragma once
// The settings of a market-breadth pane: which breadth chart it shows, its display type, line width, overlap
// and title switches, beside the fonts every mode keeps.

#include "pages/model/ModeData.h"

class CAdvModeData : public CModeData {
 public:
  static constexpr int kFirstAdvID = 1;
  static constexpr int kLastAdvID = 12;
  static constexpr int kDefaultType = 2;
  static constexpr int kDefaultLineWidth = 2;

  CAdvModeData();
  CAdvModeData(const CAdvModeData& other) = default;
  // Copies ShowTitle, the font setting and the own fields; not Init, the UseUser switches or the mode number.
  CAdvModeData& operator=(const CAdvModeData& other);

  const char* GetClassName() const override { return "CAdvModeData"; }
  void Validate() override;
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  BOOL GetShowTitle() const { return m_showTitle; }
  BOOL GetOverlap() const { return m_overlap; }
  int GetAdvID() const { return m_advId; }
  int GetType() const { return m_type; }
  int GetLineWidth() const { return m_lineWidth; }
  void SetShowTitle(BOOL value) { m_showTitle = value; }
  void SetOverlap(BOOL value) { m_overlap = value; }
  void SetAdvID(int value) { m_advId = value; }
  void SetType(int value) { m_type = value; }
  void SetLineWidth(int value) { m_lineWidth = value; }

 private:
  BOOL m_showTitle = TRUE;
  BOOL m_overlap = FALSE;
  int m_advId = kFirstAdvID;
  int m_type = kDefaultType;
  int m_lineWidth = kDefaultLineWidth;
};
