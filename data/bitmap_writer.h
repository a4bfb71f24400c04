#pragma once
// Simple labelled line drawings saved as BMP, for the pictures the windows show.

#include <functional>
#include <string>

#include "platform/core/error.h"

class QPainter;

namespace sample_data {

// Creates a white `width` × `height` picture, lets `draw` paint on it and saves it as
// `<folder><name>` in BMP format.
platform::Result<void> WriteBitmap(const std::string& folder, const std::string& name, int width,
                                   int height, const std::function<void(QPainter&)>& draw);

// A framed picture with a caption at the top and a small "sample picture" note at the foot,
// used for product pictures whose real artwork the maker supplies.
void DrawSampleFrame(QPainter& painter, int width, int height, const std::string& caption);

}  // namespace sample_data
