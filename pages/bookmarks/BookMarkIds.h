#pragma once
// The numbers of the bookmarks: record kinds, limits, the drop-down entries' command range and the texts the
// store and its dialogs show.

#include "platform/core/WinTypes.h"

// Kinds of the model's records (1-3 are the source tree's own folders).
constexpr int kBMKindItem = 4;
constexpr int kBMKindFolder = 5;
constexpr int kBMKindCategory = 6;

// At most this many categories; a folder or category takes at most this many entries from the add-page dialog.
constexpr int kBMMaxCategories = 20;
constexpr int kBMMaxFolderEntries = 30;
// Names and texts entered through the dialogs: at most this many bytes of the code page.
constexpr size_t kBMMaxNameBytes = 61;
// Captions on the bar and in drop-downs: eight double-byte characters.
constexpr size_t kBMCaptionBytes = 16;
// The bar cuts a longer text to its first 60 bytes before it makes the caption.
constexpr size_t kBMBarTextBytes = 61;
constexpr size_t kBMBarTextCutBytes = 60;

// Entries of the folder drop-downs take ids from one counter shared by all of them.
constexpr UINT kCmdBookmarkPopupFirst = 25360;
constexpr UINT kCmdBookmarkPopupLast = 25510;

// Icons of a bookmark and of a folder.
constexpr UINT kBMItemIcon = 25357;
constexpr UINT kBMFolderIcon = 25358;

// Texts.
constexpr UINT kIdsBMTooManyCategories = 62925;
constexpr UINT kIdsBMFolderFull = 62926;
constexpr UINT kIdsBMNameTaken = 62927;
constexpr UINT kIdsBMCannotWrite = 62928;
constexpr UINT kIdsBMSavePageFirst = 62929;
constexpr UINT kIdsBMNameDlgTitle0 = 62931;
constexpr UINT kIdsBMLabelCategory = 62938;
constexpr UINT kIdsBMLabelBookmark = 62937;
constexpr UINT kIdsBMLabelFolder = 62939;
constexpr UINT kIdsBMNameTooLong = 62988;
constexpr UINT kIdsBMNameEmpty = 62989;
constexpr UINT kIdsBMDefaultCategory0 = 62990;
constexpr int kBMDefaultCategoryCount = 5;
constexpr UINT kIdsBMFolderTooDeep = 62995;
constexpr UINT kIdsBMTextAmpersand = 62996;
