/*
 * Runs the swirl calculations for one size in a fixed order and turns their values and statuses
 * into the result text, with a legend of the symbols beside it. Compute hands fields of a
 * SwirlResults to each calculation to be filled, and Keep sorts the outcome: a status is stored
 * and the run goes on, an error ends it and no results come back. SwirlResultText takes that
 * structure together with the project state and picks, block by block, the value or the message of
 * its status. It does not check that they belong together, so a caller must pass the state and
 * size the results were computed with.
 */
#include "design/swirl/swirl_results.h"

#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/report/velocity_text.h"
#include "design/sound/sound_text.h"
#include "design/swirl/swirl_pressure_drop.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_temperature_ratio.h"
#include "design/swirl/swirl_throw_velocity.h"
#include "design/swirl/swirl_wall_velocity.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::swirl {
namespace {

using platform::Format;

using platform::D;

// The leading newline ends the header line a message is appended to, so the text adds no separator
// of its own; a message without it would run on behind the header.
constexpr const char* kFlowMessage =
    "\n     Ошибка : Расход воздуха через диффузор превышает заданные пределы !";
constexpr const char* kNoDataMessage = "\n     Ошибка : нет данных в базе !";
constexpr const char* kPathMessage = "\n     Ошибка : Расстояние L превышает допустимые пределы !";

// Stores the status, or hands on the error.
bool Keep(const platform::Result<int>& status, int& into, platform::Error& error) {
  // A calculation that finds nothing, say for a flow outside the grid, still arrives here as a
  // status and lets the run go on. Only a failed Result gives false, and then `into` keeps what it
  // held.
  if (!status) {
    error = status.error();
    return false;
  }
  into = *status;
  return true;
}

// The calculations in the window's order; the temperature ratios only `withRatios`.
platform::Result<SwirlResults> Compute(const ProjectState& s, const SwirlSize& size,
                                       const lookup::TableSource& tables, bool withRatios) {
  SwirlResults r;
  platform::Error error;
  const bool single = IsSingleSwirlDiffuser(s);
  // For a single diffuser the && stops before Keep, so the calculation is not called at all:
  // vH1Status stays at its initial -1 and no table is read for it.
  if (!single && !Keep(SwirlThrowVelocity(s, size, r.vH1, tables), r.vH1Status, error)) {
    return std::unexpected(error);
  }
  // Set before the wall velocity, which also takes r.L but leaves it alone when the flow lies
  // outside the grid; without this line the wall-ratio line would then show a length of 0.
  r.L = SwirlWallPathLength(s);
  if (!Keep(SwirlWallVelocity(s, size, r.vL, r.L, tables), r.vLStatus, error)) {
    return std::unexpected(error);
  }
  // withRatios is tested first, so a run for the acceptance values neither calls the ratio
  // calculations nor fails because one of their tables cannot be read.
  if (withRatios && !single &&
      !Keep(MidpointTemperatureRatio(s, size, r.dtH1, tables), r.dtH1Status, error)) {
    return std::unexpected(error);
  }
  if (withRatios && !Keep(WallTemperatureRatio(s, size, r.dtL, tables), r.dtLStatus, error)) {
    return std::unexpected(error);
  }
  // The pressure drop fills two further values that are not kept; the results carry r.dpt alone.
  float dpt1 = 0, dpt2 = 0;
  if (!Keep(SwirlPressureDrop(s, size, r.dpt, dpt1, dpt2, tables), r.dptStatus, error)) {
    return std::unexpected(error);
  }
  // The height is the same Room_OccupiedZoneHeight that SwirlResultText hands to the sound lines,
  // so the distance in their heading fits the listener as long as the state is unchanged.
  const sound::SoundPoint listener{s.Diffuser_X1, s.Diffuser_X3, s.Room_OccupiedZoneHeight};
  if (!Keep(SwirlRoomSound(s, size, listener, r.sound, tables), r.soundStatus, error)) {
    return std::unexpected(error);
  }
  return r;
}

}  // namespace

// Both counts must be exactly 1: a row of 1 x 3 is not single, and neither is a count of 0 from a
// project file.
bool IsSingleSwirlDiffuser(const ProjectState& s) {
  return s.Diffuser_nl == 1 && s.Diffuser_nb == 1;
}

platform::Result<SwirlResults> ComputeSwirlResults(const ProjectState& s, const SwirlSize& size,
                                                   const lookup::TableSource& tables) {
  return Compute(s, size, tables, true);
}

platform::Result<SwirlResults> ComputeSwirlAcceptanceValues(const ProjectState& s,
                                                            const SwirlSize& size,
                                                            const lookup::TableSource& tables) {
  return Compute(s, size, tables, false);
}

// Takes off 273, as the supply temperature line of the text does, so the shown lines agree: 16.0°C
// supplied to a room at 24.0°C gives -8.0.
double SwirlWorkingDifference(const ProjectState& s) {
  return (D(s.Supply_TemperatureK) - 273) - s.Room_Temperature;
}

// Apart from the flow, the codes differ between calculations: 3 means no data here but a path out
// of range in SwirlWallMessage. Each status must go to its own function; found and not run fall to
// the empty default.
std::string SwirlThrowMessage(int status) {
  switch (status) {
    case kSwirlFlowOutside:
      return kFlowMessage;
    case kSwirlFirstStageAbove:
      return "\n     Ошибка : Скорость воздуха vH1 превышает значение 0.50м/с !";
    case kSwirlThrowNoData:
      return kNoDataMessage;
    case kSwirlSpacingBelow:
      return "\n     Ошибка : Расстояние db превышает допустимые пределы !";
    case kSwirlH1Outside:
      return "\n     Ошибка : Расстояние H1 превышает допустимые пределы !";
    default:
      return {};
  }
}

std::string SwirlWallMessage(int status) {
  switch (status) {
    case kSwirlFlowOutside:
      return kFlowMessage;
    case kSwirlWallNoData:
      return kNoDataMessage;
    case kSwirlWallPathOutside:
      return kPathMessage;
    case kSwirlWallVelocityAbove:
      return "\n     Ошибка : Скорость воздуха vL превышает значение 0.70м/с !";
    default:
      return {};
  }
}

// Serves both ratios, between the diffusers and at the wall, which share one set of codes.
std::string SwirlRatioMessage(int status) {
  switch (status) {
    case kSwirlFlowOutside:
      return kFlowMessage;
    case kSwirlRatioNoData:
      return kNoDataMessage;
    case kSwirlPathLengthOutside:
      return kPathMessage;
    default:
      return {};
  }
}

std::string SwirlDropMessage(int status) {
  switch (status) {
    case kSwirlFlowOutside:
      return kFlowMessage;
    case kSwirlDropNoData:
      return kNoDataMessage;
    default:
      return {};
  }
}

std::string SwirlResultText(const ProjectState& s, const SwirlSize& size, const SwirlResults& r,
                            SwirlWording wording) {
  const double dtz = SwirlWorkingDifference(s);
  // The copy gives %s a terminated string, and the temporary lives to the end of the full
  // expression, so past the Format call.
  std::string t = Format("Тип воздухораспределителя :   %s", std::string(size.SizeLabel).c_str());
  t += "\n" + ShownLine("Допустимая подвижность воздуха в обслуживаемой зоне :   vH1 = %1.2fм/с",
                        D(s.Room_AllowedVelocity));
  t += "\n" + ShownLine("Оптимальная температура воздуха :   to = %1.1f°C", D(s.Room_Temperature));
  t += "\n" +
       ShownLine("Температура приточного воздуха :   tz = %1.1f°C", D(s.Supply_TemperatureK) - 273);
  t += "\n" + ShownLine("Рабочая разность температур :   dtz = %1.1f°C", dtz);
  // The flow and the same flow per hour: both shown or neither.
  const double flow = D(s.Diffuser_FlowPerDiffuser);
  // 44.0 l/s becomes 158.4 m3/h. The hourly figure is 3.6 times the other, so one may still be
  // showable when the other is not; hence both are tested.
  const double perHour = D(SwirlFlowKey(s.Diffuser_FlowPerDiffuser));
  t += IsShownNumber(flow) && IsShownNumber(perHour)
           ? Format("\nРасход воздуха через диффузор :   Vol = %1.1fл/с   ( %1.1fм3/час )", flow,
                    perHour)
           : std::string("\nРасход воздуха через диффузор :   Vol ") + kNotComputed;

  const bool single = IsSingleSwirlDiffuser(s);
  if (!single) {
    constexpr const char* kHeader = "\nСкорость воздуха между диффузорами на расстоянии H1 : ";
    t += r.vH1Status != kSwirlFound ? kHeader + SwirlThrowMessage(r.vH1Status)
                                    : report::VelocityText(std::string(kHeader) + "  vH1", r.vH1);
  }

  if (r.vLStatus != kSwirlFound) {
    t += "\nСкорость воздуха вдоль стены на расстоянии L : " + SwirlWallMessage(r.vLStatus);
  } else {
    t += report::VelocityText("\nСкорость воздуха вдоль стены на расстоянии L ( " +
                                  ShownLine("L=%1.1fм", D(r.L)) + " ) :   vL",
                              r.vL);
  }

  // dtL = dtz · ratio, held as a 32-bit float.
  auto ratioValues = [&](float ratio) {
    // The product is rounded to float before it is formatted: -8.0 K times 0.060 is -0.48 and
    // shows as -0.5K.
    return "  " + ShownLine("dtL/dtz = %1.3f", D(ratio)) + "   " +
           ShownLine("dtL = %1.1fK", D(platform::ToStoredFloat(dtz * ratio)));
  };
  const std::string ratioHeader =
      "\nОтношение избыточной температуры в струе к рабочей разности температур" +
      std::string(wording == SwirlWording::Selection ? "\n     " : " ");
  // Results from ComputeSwirlAcceptanceValues carry the ratio status -1, for which the message is
  // empty, so the header would stand there without a value.
  if (!single) {
    const std::string header = ratioHeader + "L=db/2+H1 : ";
    t += header +
         (r.dtH1Status == kSwirlFound ? ratioValues(r.dtH1) : SwirlRatioMessage(r.dtH1Status));
  }
  const std::string wallHeader =
      ratioHeader + "L=X+H1 ( " + ShownLine("L=%1.1fм", D(r.L)) + " ) : ";
  t += wallHeader +
       (r.dtLStatus == kSwirlFound ? ratioValues(r.dtL) : SwirlRatioMessage(r.dtLStatus));

  t += "\nПотери давления в диффузоре : ";
  t += r.dptStatus == kSwirlFound ? "  " + ShownLine("dpt = %1.0fПa", D(r.dpt))
                                  : SwirlDropMessage(r.dptStatus);

  // Unlike the blocks above, a sound that was not found leaves neither header nor message. A
  // listener at a diffuser passes, because the power levels still hold there.
  if (r.soundStatus != kSwirlFound && r.soundStatus != kSwirlListenerAtSource) return t;
  const SwirlSound& snd = r.sound;
  t += "\n";
  if (s.Criteria_SoundIncrease > 0) {
    t += "\n" +
         ShownLine("Уровень шума, излучаемого вентилятором и воздуховодами :   inc = %1.1f дБ",
                   D(s.Criteria_SoundIncrease));
  }
  // The sound lines begin with a newline of their own. With an increase line this leaves one empty
  // line before the heading, without it two.
  t += "\n";
  constexpr const char* kPowerHeading =
      "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :";
  t += r.soundStatus == kSwirlListenerAtSource
           ? sound::SoundPowerAtSourceLines(kPowerHeading, snd.lw, snd.lwa)
           : sound::SoundLevelLines(kPowerHeading, snd.lw, snd.lwa, s.Room_OccupiedZoneHeight,
                                    snd.lp, snd.lpa, snd.nr);
  return t;
}

// Each element becomes one line, and the empty ones separate the groups. The two literals about
// cooling without a comma between them form a single element; a comma there would break the line
// and change the count.
std::string SwirlLegendText() {
  return report::LegendText({
      "V   [ м3/час ] :  Расход воздуха через диффузор",
      "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до потолка",
      "vH1   [ м/с ] :   Скорость воздуха между диффузорами на расстоянии H1",
      "L   [ м ] :   Длина траектории струи ( L=X+H1, L=dl/2+H1, L=db/2+H1 )",
      "vL   [ м/с ] :   Скорость воздуха у стены на расстоянии L",
      "dtL/dtz   [  ] :   Относительный перепад температур на расстоянии L",
      "dtz   [ K ] :   Разность температур воздуха в помещении и приточного воздуха",
      "dtL   [ K ] :   Разность температур воздуха в помещении и воздуха в струе",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
      "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Потери давления в диффузоре",
      "A   [ ° ] :   Угол открытия регулятора ( A=0° - открыто )",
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
      "",
      "Относительный температурный перепад расчитан для охлаждения, когда температура "
      "приточного воздуха",
      "ниже температуры воздуха в помещении.",
  });
}

}  // namespace mur5::swirl
