#pragma once
// The sound lines that every result text of the design program shares: the fan and duct noise
// and the reverberation time of the criteria, the octave sound power of a terminal and the room
// level at the listener. Each piece begins with its own line break.

#include <string>
#include <string_view>

#include "design/sound/octave_bands.h"

namespace mur5::sound {

// Whether the octave bands and their sum can all be shown as numbers (IsShownNumber): a line of
// bands shows all of them or none.
bool ShownBands(const BandValues& bands, float sum);

// "\nУровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ" when the increase
// is above 0 ("… : не вычисляется" for one ShownNumber refuses), then "\nВремя отражения звука :
// rt = %1.1fс" when the time is above 0.
std::string SoundCriteriaLines(float increase, float reverberationTime);

// What a results text and a report show in place of the room level when the listener stands
// at a terminal (sound::ListenerAtSource), one line of our own wording.
inline constexpr std::string_view kListenerAtSourceLine =
    "Уровень звукового давления не вычисляется: точка расчета ближе 0.5м к источнику шума";

// "\nLW63 = …   LW1000 = %1.0fдБ" and "\nLW2000 = …   LWA = %1.1fдБ(A)"; "\nLW не вычисляется"
// when a band or the sum is one ShownNumber refuses.
std::string PowerBandLines(const BandValues& lw, float lwa);

// "\nLp63 = …   Lp1000 = %1.0fдБ" and "\nLp2000 = …   LpA = %1.1fдБ(A)   NR = %d"; "\nLp не
// вычисляется" when a band or the sum is one ShownNumber refuses.
std::string PressureBandLines(const BandValues& lp, float lpa, int nr);

// The levels of a results text: "\n<powerHeading>" and the power bands, an empty line, then
// "\nУровень звукового давления в помещении на расстоянии %1.1fм :" of the listener's height
// and the pressure bands.
std::string SoundLevelLines(std::string_view powerHeading, const BandValues& lw, float lwa,
                            float listenerHeight, const BandValues& lp, float lpa, int nr);

// The same for a listener at a terminal: the power, an empty line, then kListenerAtSourceLine.
std::string SoundPowerAtSourceLines(std::string_view powerHeading, const BandValues& lw, float lwa);

}  // namespace mur5::sound
