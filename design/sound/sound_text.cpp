#include "design/sound/sound_text.h"

#include "design/project/shown_number.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::sound {
namespace {

using platform::Format;

using platform::D;

}  // namespace

bool ShownBands(const BandValues& bands, float sum) {
  for (float b : bands) {
    if (!IsShownNumber(b)) return false;
  }
  return IsShownNumber(sum);
}

std::string SoundCriteriaLines(float increase, float reverberationTime) {
  std::string text;
  if (increase > 0) {
    text += "\n";
    text += ShownLine("Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ",
                      D(increase));
  }
  if (reverberationTime > 0) {
    text += "\n";
    text += ShownLine("Время отражения звука : rt = %1.1fс", D(reverberationTime));
  }
  return text;
}

std::string PowerBandLines(const BandValues& lw, float lwa) {
  if (!ShownBands(lw, lwa)) return std::string("\nLW ") + kNotComputed;
  return Format(
             "\nLW63 = %1.0fдБ   LW125 = %1.0fдБ   LW250 = %1.0fдБ   LW500 = %1.0fдБ   LW1000 = "
             "%1.0fдБ",
             D(lw[0]), D(lw[1]), D(lw[2]), D(lw[3]), D(lw[4])) +
         Format("\nLW2000 = %1.0fдБ   LW4000 = %1.0fдБ   LW8000 = %1.0fдБ   LWA = %1.1fдБ(A)",
                D(lw[5]), D(lw[6]), D(lw[7]), D(lwa));
}

std::string PressureBandLines(const BandValues& lp, float lpa, int nr) {
  if (!ShownBands(lp, lpa)) return std::string("\nLp ") + kNotComputed;
  return Format(
             "\nLp63 = %1.0fдБ   Lp125 = %1.0fдБ   Lp250 = %1.0fдБ   Lp500 = %1.0fдБ   Lp1000 = "
             "%1.0fдБ",
             D(lp[0]), D(lp[1]), D(lp[2]), D(lp[3]), D(lp[4])) +
         Format(
             "\nLp2000 = %1.0fдБ   Lp4000 = %1.0fдБ   Lp8000 = %1.0fдБ   LpA = %1.1fдБ(A)   NR = "
             "%d",
             D(lp[5]), D(lp[6]), D(lp[7]), D(lpa), nr);
}

std::string SoundPowerAtSourceLines(std::string_view powerHeading, const BandValues& lw,
                                    float lwa) {
  std::string text = "\n";
  text += powerHeading;
  text += PowerBandLines(lw, lwa);
  text += "\n\n";
  text += kListenerAtSourceLine;
  return text;
}

std::string SoundLevelLines(std::string_view powerHeading, const BandValues& lw, float lwa,
                            float listenerHeight, const BandValues& lp, float lpa, int nr) {
  std::string text = "\n";
  text += powerHeading;
  text += PowerBandLines(lw, lwa);
  text += "\n";
  text += "\n";
  text +=
      ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :", D(listenerHeight));
  text += PressureBandLines(lp, lpa, nr);
  return text;
}

}  // namespace mur5::sound
