#pragma once
// The face boxes of the modes' settings pages: every face of the font manager's face map in the map's order,
// with the mode's face selected, or the entry of the default face's string when the mode's face is empty or not
// listed (added when the map lacks it).

#include <string>

#include "platform/core/WinTypes.h"

class CComboBox;

void FillModeFaceCombo(CComboBox* faces, const std::string& face, UINT defaultFaceString);
// The wizards' face choice: an empty face is the fallback; the first entry beginning with the face (case
// ignored) is selected, else the fallback's, and the face becomes the one selected (the fallback when neither
// is listed, with nothing selected).
void SelectFaceAdopting(CComboBox* combo, std::string& face, const std::string& fallback);
// A wizard step's two face boxes, each filled with every face of the font manager's face map, the step's faces
// selected as SelectFaceAdopting does with the default text and digit faces (strings 36021 and 36022).
void FillWizardFaceCombos(CComboBox* textFaces, std::string& textFace, CComboBox* digitFaces, std::string& digitFace);
// The selected face's text; empty when nothing is selected.
std::string GetModeFaceComboText(CComboBox* faces);
// Selects the first entry whose item data is `data`; nothing selected (CB_ERR) when none is.
int SelectComboItemData(CComboBox* combo, int data);
