/*
 * Turns the project and the computed results into the Russian texts of the results window.
 * SlotResultText builds one string line by line; for the jets' readings std::visit picks a
 * ReadingText overload by the type each reading holds. The separation and penetration messages do
 * not use the results: they look up the outlet with SlotOutletOf and pass its b and ar to
 * WarmJetRestDepth. Numbers from the project or the results pass through IsShownNumber or the
 * Shown… helpers, so a value that cannot be shown does not reach the text as a figure. No state is
 * kept between calls.
 */
#include "design/slot/slot_results_text.h"

#include "design/section/heating_throw_message.h"

#include <cstddef>
#include <variant>
#include <vector>

#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/report/velocity_text.h"
#include "design/section/heating_throw_message.h"
#include "design/section/plane_jet.h"
#include "design/slot/slot_bodies.h"
#include "design/slot/slot_outlet.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_types.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

using platform::Format;

using platform::D;

constexpr double kSeparationFactor = 2.5;  // xs = 2.5 · b / |Ar|^0.66666

// Closes each of the three separation messages, so each of them ends its own first line with a
// line break before it.
constexpr const char* kSeparationParagraph =
    "Выпуск приточного воздуха в помещение часто осуществляется так, чтобы струя настилалась на "
    "потолок, чтобы не допустить быстрого попадания холодной струи в обслуживаемую зону. "
    "Вовлечение массы окружающего воздуха, перемещение частиц воздуха на границе струи в "
    "вертикальном направлении препятствует всплыванию струи вверх. Даже при достаточно сильной "
    "плавучести струя на некотором расстоянии отрывается от потолка и начинает падать вниз. "
    "Значения температуры и скорости воздуха в ниспадающем потоке обычно не отвечают требованиям "
    "комфорта.";

// The head of a velocity, before its value; the place's length goes into it.
const char* VelocityHead(SlotVelocityPlace place) {
  // Each head is a printf format with exactly one floating-point conversion, which ShownPlaceLine
  // fills with the distance. A head with more or other conversions would no longer match that
  // single argument.
  switch (place) {
    case SlotVelocityPlace::BetweenDiffusers:
      return "Скорость воздуха между воздухораспределителями на расстоянии H1 ( H1=%1.1fм ) : vH1";
    case SlotVelocityPlace::WallJetDepth:
      return "Скорость воздуха на расстоянии H1 ( H1=%1.1fм ) : vH1";
    case SlotVelocityPlace::WallZone:
      return "Скорость воздуха у стены на границе обслуживаемой зоны ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::WallFloor:
      return "Скорость воздуха у стены на уровне пола ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::LeftWallZone:
      return "Скорость воздуха у левой стены на границе обслуживаемой зоны ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::LeftWallFloor:
      return "Скорость воздуха у левой стены на уровне пола ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::RightWallZone:
      return "Скорость воздуха у правой стены на границе обслуживаемой зоны ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::RightWallFloor:
      return "Скорость воздуха у правой стены на уровне пола ( L=%1.1fм ) : vL";
  }
  // Reached only by a value outside the enumerators listed above; callers then get an empty
  // format, not a null pointer.
  return "";
}

// The ReadingText overloads form a set chosen by the reading's type. The generic lambda in
// SlotResultText compiles only while every alternative of SlotReading has a matching overload, so
// a new alternative needs one here.
std::string ReadingText(const SlotVelocity& v) {
  return report::VelocityText(ShownPlaceLine(VelocityHead(v.place), D(v.at)), v.v);
}

// The wall jet's ratio gives its dtL with one decimal.
std::string ReadingText(const SlotRatio& q) {
  // Both formats take the same four arguments in the same order: path name, distance, ratio, dtL.
  // They differ only in the last conversion: a dtL of 1.24 prints as 1.2K for the wall jet and as
  // 1.24K for the other paths.
  const char* format =
      q.path == SlotRatioPath::WallJet
          ? "Относительный перепад температур на расстоянии %s ( L=%1.1fм ) : dtL/dtz = %1.3f   "
            "dtL = %1.1fK"
          : "Относительный перепад температур на расстоянии %s ( L=%1.1fм ) : dtL/dtz = %1.3f   "
            "dtL = %1.2fK";
  // One number that cannot be shown replaces the whole line. The path name stays, so the reader
  // still sees which reading failed, but the distance goes too, since it may be the bad value.
  if (!IsShownNumber(q.x) || !IsShownNumber(q.ratio) || !IsShownNumber(q.dtL)) {
    return Format("Относительный перепад температур на расстоянии %s ", SlotRatioPathName(q.path)) +
           kNotComputed;
  }
  return Format(format, SlotRatioPathName(q.path), D(q.x), D(q.ratio), D(q.dtL));
}

std::string ReadingText(const SlotMissing& m) { return SlotMissingText(m.what); }

// Always takes the head between the diffusers, because this reading stands in place of the vH1 of
// two jets that meet there.
std::string ReadingText(const SlotMeetingOutside& m) {
  return SlotMeetingOutsideText(VelocityHead(SlotVelocityPlace::BetweenDiffusers), m);
}

// Appends the sound block to a text that has no line break at its end yet; the first "\n" closes
// the last line written before it.
void AddSound(std::string& text, const ProjectState& s, const SlotSound& level) {
  text += "\n";
  text += sound::SoundCriteriaLines(s.Criteria_SoundIncrease, s.Criteria_ReverberationTime);
  text += "\n";
  constexpr const char* kPowerHeading =
      "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :";
  // With the listener at the source only the power levels lw and lwa are written. Otherwise the
  // room levels and the height of the occupied zone go in as well, so level.room is read only in
  // that case.
  text +=
      level.listenerAtSource
          ? sound::SoundPowerAtSourceLines(kPowerHeading, level.lw, level.lwa)
          : sound::SoundLevelLines(kPowerHeading, level.lw, level.lwa, s.Room_OccupiedZoneHeight,
                                   level.room.lp, level.room.lpa, level.room.nr);
}

}  // namespace

const char* SlotMissingText(SlotMissingReadings what) {
  switch (what) {
    case SlotMissingReadings::UnequalWallVelocities:
      return "vL не вычисляются : для VE-15 нет данных раздачи 2/3 налево + 1/3 направо";
  }
  return "";
}

std::string SlotMeetingOutsideText(const char* head, const SlotMeetingOutside& m, bool brief) {
  const std::string place = ShownPlaceLine(head, D(m.at));
  // The brief form needs only the place, so it returns before the meeting velocity and the limits
  // are formatted.
  if (brief) return place + " вне данных изделия";
  // A velocity no design gives (a damaged file) is left out of the line.
  const std::string vm = IsShownNumber(m.vm) ? Format("vm = %1.2fм/с", D(m.vm)) : "vm";
  // With vm 0.4 and limits 0.5 and 1.0 the line ends "vm = 0.40м/с вне данных изделия ( 0.50 -
  // 1.00м/с )".
  return place + " не вычисляется : " + vm +
         ShownPairLine(" вне данных изделия ( %1.2f - %1.2fм/с )", D(m.low), D(m.high));
}

// The result is passed to a %s conversion in ReadingText, so it must stay a valid string for any
// value; an unlisted path gives an empty one.
const char* SlotRatioPathName(SlotRatioPath path) {
  switch (path) {
    case SlotRatioPath::HalfSpacing:
      return "L=dl/2+H1";
    case SlotRatioPath::X1Zone:
      return "L=X1+H1";
    case SlotRatioPath::X1Floor:
      return "L=X1+H";
    case SlotRatioPath::X2Zone:
      return "L=X2+H1";
    case SlotRatioPath::X2Floor:
      return "L=X2+H";
    case SlotRatioPath::WallJet:
      return "L";
  }
  return "";
}

// The index counts from 0 within the labels of the diffuser type. A negative index, or one at or
// past the end of the list, gives an empty string, and SlotResultText then prints its type heading
// with nothing after it.
std::string SlotSizeName(const ProjectState& s) {
  const std::vector<std::string> names = SlotCountLabels(s.SlotDiffuser_Type);
  const int index = s.SlotDiffuser_SlotCountIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return {};
  return names[static_cast<std::size_t>(index)];
}

std::string SlotPressureDropLine(const ProjectState& s, float dpt) {
  // The format is printf-style, so the doubled percent sign prints as one: an opening of 45 gives
  // "Рег=45%".
  return "Потери давления в воздухораспределителе ( " +
         ShownLine("Рег=%1.0f%%", D(s.SlotDiffuser_Opening)) +
         " ) : " + ShownLine("dpt = %1.1fПa", D(dpt));
}

// Each line after the first brings its own leading "\n", so an optional part that is absent leaves
// no blank line behind.
std::string SlotResultText(const ProjectState& s, const SlotResults& r) {
  std::string text = Format("Тип воздухораспределителя :   %s", SlotSizeName(s).c_str());
  text += "\n";
  text += "\n" + ShownLine("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                           D(s.Room_AllowedVelocity));
  text +=
      "\n" + ShownLine("Оптимальная температура помещения : to = %1.1f°C", D(s.Room_Temperature));
  // The supply temperature is stored in kelvin and shown in °C: 291 K prints as 18.0°C. The room
  // temperature above is already in °C and is printed unchanged.
  text += "\n" + ShownLine("Температура приточного воздуха : tz = %1.1f°C",
                           D(s.Supply_TemperatureK) - 273.0);
  text += "\n" + ShownLine("Рабочая разность температур : dtz = %1.1f°C", D(r.dtz));
  text += "\n" + ShownLine("Расход воздуха через воздухораспределитель на 1 м : Vol = %1.1fл/с м",
                           D(s.SlotDiffuser_FlowPerMetre));
  // The readings appear in the order of the vector; nothing is sorted or merged here.
  for (const SlotReading& reading : r.readings) {
    text += "\n";
    text += std::visit([](const auto& v) { return ReadingText(v); }, reading);
  }
  if (r.heating) {
    text += "\n" + ShownLine("Вертикальный выброс струи воздухораспределителя : h1 = %1.1fм",
                             D(r.heating->h1));
    text += "\n" + ShownLine("Максимальный выброс воздухораспределителя : h1max = %1.1fм",
                             D(r.heating->h1max));
  }
  if (r.dpt) text += "\n" + SlotPressureDropLine(s, *r.dpt);
  if (r.sound) AddSound(text, s, *r.sound);
  return text;
}

std::string SlotLegendText() {
  // The empty entry parts the legend of the quantities from that of the placement dimensions.
  return report::LegendText({
      "dtz   [ K ] :   Рабочая разность температур",
      "Vol   [ л/с м ] :   Расход воздуха на 1 м длины воздухораспредеителя",
      "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до уровня установки диффузора",
      "h   [ м ] :   Высота установки воздухораспределителя",
      "h1   [ м ] :   Вертикальный выброс струи при отоплении",
      "h1max   [ м ] :   Максимальный выброс воздухораспределителя при отоплении",
      "vH1   [ м/с ] :   Скорость воздуха между диффузорами на расстоянии H1",
      "vL   [ м/с ] :   Скорость воздуха у стены на расстоянии L",
      "dtL   [ K ] :   Разность температур на расстоянии L",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
      "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Потери давления в диффузоре",
      "",
      "Размещение :",
      "dl   [ м ] :  Расстояние между воздуховодами",
      "db   [ м ] :  Расстояние между решетками на воздуховоде",
      "X1   [ м ] :   Расстояние от левой стены",
      "X2   [ м ] :   Расстояние от правой стены",
      "X3   [ м ] :   Расстояние от нижней границы стены",
      "X4   [ м ] :   Расстояние от верхней границы стены",
      "nl   [  ] :   Количество диффузоров вдоль длинной стены",
      "nb   [  ] :   Количество диффузоров вдоль короткой стены",
  });
}

std::optional<std::string> SlotSeparationMessage(const ProjectState& s) {
  const int mode = s.SlotDiffuser_Mode;
  if (!IsSlotCoolingMode(mode)) return std::nullopt;
  SlotOutlet o;
  // The wall mode takes its outlet values by the attached-wall rule, the other cooling modes by
  // the ceiling rule; b and ar, and with them the distance, depend on this choice.
  const OutletRule rule = mode == kSlotCoolWall ? OutletRule::AttachedWall : OutletRule::Ceiling;
  if (SlotOutletOf(s, rule, o) != kSlotFound) return std::nullopt;
  // Must come before WarmJetRestDepth, which reads the outlet values this call changes. JetStartOf
  // in the section frame applies the same step, so the message and the ceiling drawing start from
  // the same jet.
  if (mode == kSlotCoolTwoSides) HalveForTwoSides(o);
  double scale = 0;
  // Supply air at room temperature has no buoyancy: the jet never leaves the ceiling.
  if (!section::WarmJetRestDepth(o.b, o.ar, scale)) {
    return std::string(
               "Струя не отрывается от потолка: приточный воздух имеет температуру "
               "помещения !\n") +
           kSeparationParagraph;
  }
  // With b = 0.02 m and |Ar| = 0.001 the power is about 0.01, the scale 2 m and the separation
  // point lies 5.0 m away.
  const double xs = kSeparationFactor * scale;
  // The check and the printed text use the same narrowed float, so what was tested is what is
  // shown.
  if (!IsShownNumber(static_cast<float>(xs))) {
    return std::string("Точка отрыва струи от потолка ") + kNotComputed + " !\n" +
           kSeparationParagraph;
  }
  return Format("Точка отрыва струи от потолка находится на расстоянии %1.1fм !\n",
                static_cast<double>(static_cast<float>(xs))) +
         kSeparationParagraph;
}

std::optional<std::string> SlotPenetrationMessage(const ProjectState& s) {
  SlotOutlet o;
  if (SlotOutletOf(s, OutletRule::FreeWall, o) != kSlotFound) return std::nullopt;
  double h = 0;
  // The mode is tested first, and h holds a throw only when WarmJetRestDepth returns true; for the
  // other modes that call is not made at all.
  if (s.SlotDiffuser_Mode != kSlotHeatVertical || !section::WarmJetRestDepth(o.b, o.ar, h)) {
    return std::nullopt;
  }
  return section::HeatingThrowMessageText(static_cast<float>(h));
}

}  // namespace mur5::slot
