#pragma once
// Filling and selecting the items of combo boxes and list boxes from code. None of it runs a
// change or click handler (those run for the user only, controls.h).

#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace platform {

// Replaces the items by `items` (UTF-8). A combo box then shows its first item (none when there
// are no items); a list box has no current item.
void FillItems(QComboBox* box, const std::vector<std::string>& items);
void FillItems(QListWidget* box, const std::vector<std::string>& items);

// Makes item `index` the current one; an index that is not one of the items (a value read from
// a project file can be anything) selects none.
void SelectItem(QComboBox* box, int index);
void SelectItem(QListWidget* box, int index);

}  // namespace platform
