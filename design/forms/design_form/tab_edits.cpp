/*
 * Both readers leave parsing to the platform helpers and differ on a blank edit: one hands back
 * nullopt, the other refuses it with a message.
 */
#include "design/forms/design_form/tab_edits.h"

#include <QLineEdit>
#include <string>

#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {

void ShowPositive(QLineEdit* edit, const char* format, float value) {
  // NaN fails this comparison too, so it leaves the old text standing.
  if (value > 0) platform::ShowNumber(edit, format, value);
}

void ShowCount(QLineEdit* edit, int count) { platform::ShowNumber(edit, "%1.0f", count); }

std::optional<float> ReadGivenFloat(const QLineEdit* edit) {
  const std::optional<double> number = platform::ReadGiven(edit);
  if (!number) return std::nullopt;
  // Callers compare this result with stored floats by ==, as FlowExit does, so it must be narrowed
  // to float first.
  return platform::ToStoredFloat(*number);
}

bool ReadWallDistance(QLineEdit* edit, float& field, const char* blank, const char* below,
                      double minimum) {
  return platform::ReadRequired(
      edit, field, blank,
      [below, minimum](float value) -> std::optional<std::string> {
        // The bound itself passes: with a minimum of 0, 0 is accepted and -0.5 gives `below`.
        if (value < minimum) return below;
        return std::nullopt;
      },
      platform::RefusedValue::Stored);
}

}  // namespace mur5
