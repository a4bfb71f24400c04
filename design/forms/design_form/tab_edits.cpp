#include "design/forms/design_form/tab_edits.h"

#include <QLineEdit>

#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {

void ShowPositive(QLineEdit* edit, const char* format, float value) {
  if (value > 0) platform::ShowNumber(edit, format, value);
}

void ShowCount(QLineEdit* edit, int count) { platform::ShowNumber(edit, "%1.0f", count); }

std::optional<float> ReadGivenFloat(const QLineEdit* edit) {
  const std::optional<double> number = platform::ReadGiven(edit);
  if (!number) return std::nullopt;
  return platform::ToStoredFloat(*number);
}

}  // namespace mur5
