#pragma once
// Element and attribute names the page files share between their readers and writers.

constexpr const char* kAttrActive = "Active";
constexpr const char* kAttrCycleTime = "CycleTime";
constexpr const char* kAttrID = "ID";
constexpr const char* kAttrIndex = "Index";
constexpr const char* kAttrListID = "ListID";
constexpr const char* kAttrName = "Name";
constexpr const char* kAttrRotate = "Rotate";
constexpr const char* kAttrShowTab = "ShowTab";
constexpr const char* kAttrShowTitle = "ShowTitle";
constexpr const char* kAttrValue = "Value";
// The root element of a page file.
constexpr const char* kElemPageFile = "Page";
constexpr const char* kElemParam = "Param";
constexpr const char* kElemSymbolList = "SymbolList";
constexpr const char* kElemTitleList = "TitleList";
