#pragma once
// The texts of the silencer data sheet in its seven languages, as UTF-8, and the character set
// each is drawn with. Languages are numbered as the print preview's radios: 0 English,
// 1 Slovenian, 2 Russian, 3 German, 4 Serbian, 5 Polish, 6 Portuguese; any other number draws
// the English sheet.

#include <array>
#include <string>

namespace rq {

inline constexpr int kSheetLanguageCount = 7;
inline constexpr int kRussianLanguage = 2;

// The texts that change with the language.
struct SheetTexts {
  const char* title;
  const char* attenuationChart;
  const char* flowNoiseChart;
  const char* projectHeading;  // "%s" stands for the project file's name
  std::array<const char*, 5> projectLabels;
  const char* inputTitle;
  const char* typeLabel;
  const char* attenuationTable;
  const char* flowNoiseTable;
  const char* requestsTitle;
  std::array<const char*, 3> requests;  // perforated sheet, foil and screen, guide rails
  const char* keyTitle;
  const char* resultsTitle;
};

// The unit labels: Cyrillic for Russian, Latin for the other six languages.
struct SheetUnits {
  const char* levelUnit;
  const char* frequencyUnit;
  std::array<const char*, 13> inputRows;  // d, V, vsmax, dpmax, LwA, De63 .. De8000
  const char* bandHeading;
  const char* attenuationHeading;
  const char* flowNoiseHeading;
  std::array<const char*, 5> resultRows;  // De, vs, dp, V, LwA
};

const SheetTexts& SheetTextsOf(int language);
const SheetUnits& SheetUnitsOf(int language);

// The font character set of the language's texts: 238 for Slovenian, Serbian and Polish, 204
// for Russian, 0 for the others.
int SheetCharset(int language);
// The character set of the unit labels: 204 for Russian, 0 otherwise.
int SheetUnitCharset(int language);

// The heading of the project box with the file name put in place of "%s" (taken as it is, so
// a name holding '%' is shown as written).
std::string SheetProjectHeading(int language, const std::string& fileName);

}  // namespace rq
