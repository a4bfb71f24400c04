#include "design/ceiling/ceiling_section.h"

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"

namespace mur5::ceiling {
namespace {
}  // namespace
}  // namespace mur5::ceiling
