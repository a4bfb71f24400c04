#pragma once
// A picture file shown centred in a picture box, as the legacy image controls with Center set
// showed it.

#include <string>

namespace platform {

class ImageBox;

// Loads the BMP file `name` of the program folder into `box`, whose picture is width × height
// pixels: a bitmap of another size is drawn at its own size centred on a white picture of the
// box's size. A missing or unreadable file is reported in the error box and the box keeps its
// picture; returns false then.
bool ShowCentred(ImageBox* box, const std::string& name, int width, int height);

}  // namespace platform
