#pragma once
// Window fonts of the legacy layouts: a typeface name and a character height in layout pixels
// (120 ppi), mapped to the installed metric-compatible face and scaled like the geometry.

#include <QFont>
#include <string>

namespace platform {

// "MS Sans Serif" and "Arial" become "Liberation Sans" (see SubstituteTypeface for the rest);
// the pixel size is Px(characterHeight).
QFont LegacyFont(const std::string& name, int characterHeight, bool bold = false);

}  // namespace platform
