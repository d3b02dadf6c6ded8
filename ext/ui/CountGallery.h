#pragma once
// The gallery of a count the command bars' control 7004 is (the frame manager makes it for the bars that ask, the
// strategy deal view for its quantity multiplier): a whole-width button for one (its own text), the bar's caption
// as a label, and the counts 2 to 10 three to a row. Its width follows
// the caption in the menus' bold font, so a long caption is never cut.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"

class CGalleryPopup;

// The gallery's numbers: the least width of its items, the room beside the caption, the bar's left and right
// borders, its height, and the height of a button.
constexpr int kCountGalleryMinWidth = 111;
constexpr int kCountGalleryCaptionRoom = 24;
constexpr int kCountGalleryBarBorders = 2;
constexpr int kCountGalleryHeight = 125;
constexpr int kCountGalleryItemHeight = 24;
// The text of the count 1.
constexpr UINT IDS_COUNT_GALLERY_ONE = 7003;
// The counts it offers: 1 (under its own text) to 10; a row of counts holds three.
constexpr UINT kCountGalleryLast = 10;
constexpr int kCountGalleryColumns = 3;

// The items' width for a caption: its width in the bold form of font plus the borders and the room, at least
// the least width.
int CountGalleryWidth(const std::string& caption, const LOGFONT& font);
// The gallery for a caption: oneText names the count 1.
std::unique_ptr<CGalleryPopup> BuildCountGallery(const std::string& caption, const std::string& oneText,
                                                 const LOGFONT& font);
