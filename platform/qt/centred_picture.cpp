/*
 * Loads the picture at its own size, then, only if that differs from the wanted size, resizes the
 * image and draws the file again, centred.
 */
#include "platform/qt/centred_picture.h"

#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/image_box.h"

namespace platform {

bool ShowCentred(ImageBox* box, const std::string& name, int width, int height) {
  const std::string path = ProgramFolder() + name;
  auto loaded = box->LoadPicture(path);
  if (!loaded) {
    Services::Current().ErrorBox(DescribeError(loaded.error()));
    return false;
  }
  const int w = box->ImageCanvas().Width();
  const int h = box->ImageCanvas().Height();
  if (w != width || h != height) {
    // Odd margins truncate: 101 pixels in 200 start at 49. A larger picture starts negative, 120
    // in 100 at -10.
    const int x = (width - w) / 2;
    const int y = (height - h) / 2;
    box->SetImageSize(width, height);
    box->ImageCanvas().StretchDraw(Rect{x, y, x + w, y + h}, Bitmap{path, w, h});
  }
  return true;
}

}  // namespace platform
