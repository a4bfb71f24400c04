/*
 * Replaces the whole contents of Qt combo and list boxes and moves their current item, passing Qt
 * -1 for an index outside the list.
 */
#include "platform/qt/item_lists.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/qt/qt_text.h"

namespace platform {
namespace {

// With three items 0 to 2 pass, while -1 and 3 do not; an empty box accepts no index.
bool IsItem(int index, int count) { return index >= 0 && index < count; }

}  // namespace

void FillItems(QComboBox* box, const std::vector<std::string>& items) {
  box->clear();
  for (const std::string& item : items) box->addItem(ToQt(item));
}

void FillItems(QListWidget* box, const std::vector<std::string>& items) {
  box->clear();
  for (const std::string& item : items) box->addItem(ToQt(item));
}

void SelectItem(QComboBox* box, int index) {
  box->setCurrentIndex(IsItem(index, box->count()) ? index : -1);
}

void SelectItem(QListWidget* box, int index) {
  box->setCurrentRow(IsItem(index, box->count()) ? index : -1);
}

}  // namespace platform
