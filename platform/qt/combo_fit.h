#pragma once
// Combo boxes as wide as their items. The legacy boxes were laid out for a narrower face than
// the one that stands in for it here, so a size such as "RTB-13/200" lost its number and a long
// mode was cut. The list that opens is at least as wide as its longest item; a closed box
// widens, to the right into the free room after it and then to the left into the free room
// before it (never over another control nor its panel's frame), until its longest item shows
// whole, so that any choice shows whole and the box keeps its size as the choice changes; where
// the layout leaves no such room, the field (not the list) is set smaller, down to a legible 9
// pixels at 96 pixels per inch, and where even that is too wide its hint tells the current
// item. Both follow the items, the current item and the font as they change.

class QComboBox;
class QString;

namespace platform {

// Keeps `box` fitted from now on (the control maker does this for every combo box).
void FitComboToItems(QComboBox* box);

// The width `box` needs to show `text` whole in its closed field in the font it has now,
// pixels.
int ComboWidthFor(QComboBox* box, const QString& text);

}  // namespace platform
