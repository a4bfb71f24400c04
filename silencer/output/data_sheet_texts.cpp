/*
 * Supplies the wording of the data sheet from constant tables: the texts of each language, two
 * sets of unit labels, and the font character sets that go with them. The accessors pass the
 * language number through one range check, so the texts, units and character sets picked for the
 * same number belong together. The tables exist for the whole run, so returned references stay
 * valid and nothing has to be set up first. Only the project heading is assembled at call time.
 */
#include "silencer/output/data_sheet_texts.h"

namespace rq {
namespace {

// These are the Windows font character-set numbers; a text drawn with the wrong one can lose its
// accented or Cyrillic letters.
constexpr int kAnsi = 0;
constexpr int kEastEurope = 238;
constexpr int kCyrillic = 204;

// Rows follow the language numbers, and strings follow the member order of SheetTexts. Both are
// matched by position alone, so two swapped strings still compile. Chart and table names are
// separate entries because they may differ: Polish has a shorter flow noise name for the table
// than for the chart.
constexpr SheetTexts kTexts[kSheetLanguageCount] = {
    {"Silencer calculation",
     "Attenuation",
     "Air flow noise",
     "Project ( %s )",
     {"Name", "Customer", "Reference", "Designed by", "Information"},
     "Input data",
     "Type",
     "Attenuation",
     "Air flow noise",
     "Additional requests",
     {"Perforated galvanised sheet", "Polyethylene foil and protection screen",
      "Splitter guide rails at inlet and outlet"},
     "Key",
     "Attenuation at f=250Hz"},
    {"Izračun dušilnika zvoka",
     "Dušenje",
     "Pretočna šumnost",
     "Podatki o projektu ( %s )",
     {"Projekt", "Stranka", "Referenca", "Projektant", "Informacije"},
     "Vhodni podatki",
     "Tip",
     "Dušenje",
     "Pretočna šumnost",
     "Dodatne zahteve",
     {"Perforirana pocinkana pločevina", "Polietilenska folija in zaščitna mreža",
      "Vodila kulis na vstopu in izstopu"},
     "Ključ",
     "Dušenje pri f=250Hz"},
    {"Расчет шумоглушителя",
     "Шумоподавление",
     "Уровень шума",
     "Данные о проекте ( %s )",
     {"Проект", "Заказчик", "Объект", "Проектировщик", "Информация"},
     "Исходные данные",
     "Тип",
     "Шумоподавление",
     "Уровень шума",
     "Доролнительные требования",
     {"Перфорированная оцинкованная жесть", "Полиэтиленовая фольга и защитная сетка",
      "Отвес на входной и выходной стороне кулис"},
     "Марка",
     "Шумопо. на 250Гц"},
    {"Berechnung des Schalldämpfers",
     "Dämpfung",
     "Schalleistungspegel",
     "Projektangaben ( %s )",
     {"Projekt", "Kunde", "Referenz", "Projektant", "Information"},
     "Daten",
     "Typ",
     "Dämpfung",
     "Schalleistungspegel",
     "Schalldämpfer Ausführung",
     {"Verzinktes Lochblech", "Polyäthylenfolie und Schutznetz",
      "Führungsleisten beim Eintritt und Austritt"},
     "Schlüssel",
     "Dämpfung bei f=250Hz"},
    {"Proračun prigušivača",
     "Prigušenje",
     "Buka vazdušnog protoka",
     "Projektni podaci ( %s )",
     {"Projekat", "Kupac", "Referenca", "Projektant", "Informacija"},
     "Ulazni podaci",
     "Tip",
     "Prigušenje",
     "Buka vazdušnog protoka",
     "Dodatni zahtevi",
     {"Perforirani pocinkovani lim", "Polietilenska folija i zaštitna mreža",
      "Vođica kulise na ulazu i izlazu"},
     "Ključ",
     "Prigušenje na f=250Hz"},
    {"Obliczenia dla tłumików",
     "Tłumienie",
     "Wydajność przepływu powietrza",
     "Projektowane dane ( %s )",
     {"Nazwa", "Klient", "Referencje", "Projektant", "Informacje"},
     "Dane",
     "Typ",
     "Tłumienie",
     "Wydajność przepływu",
     "Sposób wykonania tłumika",
     {"Blacha perforowana ze stali ocynkowanej", "Folia polietylenowa i siatka ochronna",
      "Wydajność na wlocie i wylocie"},
     "Klucz",
     "Tłumienie dla f=250Hz"},
    {"Cálculo do atenuador acústico",
     "Atenuação",
     "Ruído do caudal de ar",
     "Projecto ( %s )",
     {"Projecto", "Cliente", "Referência", "Projectado por", "Informação"},
     "Dados introduzidos",
     "Tipo",
     "Atenuação",
     "Ruído do caudal de ar",
     "Requisitos adicionais",
     {"Chapa galvanizada perfurada", "Perfil em polietileno e película de protecção",
      "Perfis guias dos septos à entrada e saída"},
     "Referência",
     "Atenuação a f=250Hz"},
};

// Both unit tables must keep the same row order, because SheetUnitsOf returns either one for the
// same row indices.
constexpr SheetUnits kLatinUnits = {
    "dB",
    "Hz",
    {"d [mm]", "V [m3/h]", "vsmax [m/s]", "dpmax [Pa]", "LwA [dB(A)]", "De63 [dB]", "De125 [dB]",
     "De250 [dB]", "De500 [dB]", "De1000 [dB]", "De2000 [dB]", "De4000 [dB]", "De8000 [dB]"},
    "f [Hz]",
    "De [dB]",
    "Lw [dB]",
    {"De [dB]", "vs [m/s]", "dp [Pa]", "V [m3/h]", "LwA [dB(A)]"}};

// The pressure unit is a Cyrillic П with a Latin a, as the program has always written it.
constexpr SheetUnits kCyrillicUnits = {
    "дБ",
    "Гц",
    {"d [мм]", "V [м3/ч]", "vsmax [м/с]", "dpmax [Пa]", "LwA [дБ(A)]", "De63 [дБ]", "De125 [дБ]",
     "De250 [дБ]", "De500 [дБ]", "De1000 [дБ]", "De2000 [дБ]", "De4000 [дБ]", "De8000 [дБ]"},
    "f [Гц]",
    "De [дБ]",
    "Lw [дБ]",
    {"De [дБ]", "vs [м/с]", "dp [Пa]", "V [м3/ч]", "LwA [дБ(A)]"}};

// Same order as kTexts. A new language needs an entry in both tables; one left out here would
// silently become 0, the ANSI set.
constexpr int kCharsets[kSheetLanguageCount] = {kAnsi,       kEastEurope, kCyrillic, kAnsi,
                                                kEastEurope, kEastEurope, kAnsi};

// Keeps every table index in range: 6 stays 6, while -1 and 7 both become 0.
int Known(int language) { return language >= 0 && language < kSheetLanguageCount ? language : 0; }

}  // namespace

const SheetTexts& SheetTextsOf(int language) { return kTexts[Known(language)]; }

const SheetUnits& SheetUnitsOf(int language) {
  return Known(language) == kRussianLanguage ? kCyrillicUnits : kLatinUnits;
}

int SheetCharset(int language) { return kCharsets[Known(language)]; }

// Must branch exactly as SheetUnitsOf does. Slovenian gets 0 here but 238 from SheetCharset,
// because its unit labels are the Latin ones.
int SheetUnitCharset(int language) {
  return Known(language) == kRussianLanguage ? kCyrillic : kAnsi;
}

std::string SheetProjectHeading(int language, const std::string& fileName) {
  std::string heading = SheetTextsOf(language).projectHeading;
  // Replaces the two characters of the first "%s" and does not search again, so a "%s" inside the
  // file name survives. "Project ( %s )" with "hall.pro" becomes "Project ( hall.pro )".
  if (const auto at = heading.find("%s"); at != std::string::npos) heading.replace(at, 2, fileName);
  return heading;
}

}  // namespace rq
