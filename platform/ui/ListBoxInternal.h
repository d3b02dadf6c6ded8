#pragma once
// Private state of CListBox and the list boxes built on it (Qt types); only platform/ui/*.cpp include this.

#include <string>
#include <vector>

#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/ListBox.h"

struct CListBox::Impl {
  QPointer<QListWidget> list;
  // Rows are kept here as well so a list without a face (message-only parent) behaves the same.
  struct Row {
    std::string text;
    UINT_PTR data = 0;
    int check = 0;  // the check box of a check list box: 0 unchecked, 1 checked
    int height = 0;  // an owner-drawn row's height; 0: the font's
    bool enabled = true;  // a check list box's row the user may change
  };
  std::vector<Row> rows;
  int sel = LB_ERR;
  bool checkBoxes = false;
  // LBS_OWNERDRAWFIXED: the owner draws every row, each fixedHeight pixels high (0: the font's).
  bool ownerDrawn = false;
  int fixedHeight = 0;
  // LBS_OWNERDRAWVARIABLE: every row as high as its own height.
  bool variable = false;
  // The top row asked for while the list has no face.
  int top = 0;
  // The face's colour its owner gave; none: the style's.
  bool hasBack = false;
  COLORREF back = 0;

  void ShowBack() {
    if (!list || !hasBack) return;
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
    list->setPalette(palette);
    list->viewport()->update();
  }
  bool charsToWindow = false;
  // A navigation key is being handled by the list: the row it moves to is the user's selection.
  bool keyNavigating = false;

  // Shows a row's check box as the row holds it (a change from code tells nobody).
  void ShowRow(int index) {
    if (!list || !checkBoxes || index < 0 || index >= list->count()) return;
    const QSignalBlocker block(list);
    QListWidgetItem* item = list->item(index);
    const Row& row = rows[static_cast<size_t>(index)];
    item->setFlags(row.enabled ? item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                               : (item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEnabled);
    item->setCheckState(rows[static_cast<size_t>(index)].check ? Qt::Checked : Qt::Unchecked);
  }
};
