/*
 * Builds the text of the VA-8 results window together with its messages and the values to be
 * written back to the project. The text opens with the type line, goes on with one of three cases
 * (cooling, heating at a set angle, heating with a searched angle) and ends with the pressure drop
 * and the sound. The cases change a working copy of the design, so later steps already see the new
 * values, and record each change for StoreVa8WriteBacks to apply to the real project. The
 * functions that word the reason for a missing value also serve the printed report.
 */
#include "design/variable/va8_result_text.h"

#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/report/velocity_text.h"
#include "design/sound/octave_bands.h"
#include "design/sound/sound_text.h"
#include "design/variable/de11_throw.h"
#include "design/variable/va8_heating.h"
#include "design/variable/va8_sound.h"
#include "design/variable/va8_tables.h"
#include "design/variable/va8_velocity.h"
#include "design/variable/variable_status.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::variable::va8 {
namespace {

using platform::Format;

using platform::D;

// The velocity of the attached jet is that of the table × 1.417.
constexpr double kAttachedJetFactor = 1.417;

// Both cooling velocities and the heating throw can raise this same text; Builder::Message
// recognises a repeat by comparing texts.
constexpr const char* kFlowLimit =
    "Ограничение по расходу воздуха через воздухораспределитель. Расход воздуха превышает "
    "допустимое значение.";
constexpr const char* kSpacingLimit = "Расстояние между диффузорами превышает допустимые пределы.";
constexpr const char* kWallLimit = "Расстояние вдоль стены превышает допустимые пределы.";
constexpr const char* kWallVelocity =
    "Скорость воздуха у стены превышает допустимое значение подвижности воздуха в обслуживаемой "
    "зоне !";
constexpr const char* kHeatingNote =
    "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси струи !";
constexpr const char* kTooHigh = "Высота установки диффузора превышает высоту помещения !";
constexpr const char* kDtLimit =
    "Ограничения по рабочей разности температур. Максимальная рабочая разность температур при "
    "отоплении - +15K.";
constexpr const char* kAngleLimit =
    "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.";
constexpr const char* kLowerTheDiffuser =
    "Высота установки воздухораспределителя должна быть уменьшена.";
constexpr const char* kHalfTheThrow = "Длина выброса для отопления должна быть вдвое меньше !";
constexpr const char* kSoundLimit =
    "Уровень звукового давления в помещении превышает допустимый уровень звукового давления !";

// One command shows a limit once, however many of its routines hit it.
class Builder {
 public:
  // Text, messages and write-backs grow here while the case runs, and are returned only if no
  // table error occurs.
  Va8Results out;
  // The line break goes in front, so the type line has to be in the text first and no break is
  // left at the end.
  void Line(const std::string& line) { out.text += "\n" + line; }
  void Info(std::string text) { Message(std::move(text), false); }
  void Warn(std::string text) { Message(std::move(text), true); }

 private:
  // Only the text is compared: a repeat with another `warning` flag is dropped too, and the first
  // flag stands.
  void Message(std::string text, bool warning) {
    for (const Va8Message& m : out.messages) {
      if (m.text == text) return;
    }
    out.messages.push_back({std::move(text), warning});
  }
};

float FlowPerHour(const ProjectState& s) {
  // For example 400 l/s · 3600 · 0.001 = 1440 m³/h, held as a 32-bit value as in the report.
  return static_cast<float>(D(s.VarDiffuser_FlowPerDiffuser) * 3600 * 0.001);
}

// The lines of the design temperatures and the flow; `velocity` is the allowed velocity line.
void DesignLines(Builder& b, const ProjectState& s, const std::string& velocity, float dtz) {
  b.Line(velocity);
  b.Line(ShownLine("Оптимальная температура помещения : to = %1.1f°C", D(s.Room_Temperature)));
  // The supply temperature is stored in kelvin: 300 K is shown as 27.0°C. The offset is 273, the
  // same one the temperature difference uses, so the printed temperatures and dtz agree.
  b.Line(
      ShownLine("Температура приточного воздуха : tz = %1.1f°C", D(s.Supply_TemperatureK) - 273));
  b.Line(ShownLine("Рабочая разность температур : dtz = %1.1f°C", D(dtz)));
  b.Line(ShownPairLine("Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )",
                       D(s.VarDiffuser_FlowPerDiffuser), D(FlowPerHour(s))));
}

std::string AllowedVelocityText(const ProjectState& s) {
  return ShownLine("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                   D(s.Room_AllowedVelocity));
}

// The angle is fixed at 30° in the text and the set blade angle is not printed. `s` is the working
// copy and is changed on the way, so the order of the steps matters.
platform::Result<void> Cooling(Builder& b, ProjectState& s, float dtz, bool setAngle, bool attached,
                               const lookup::TableSource& tables) {
  DesignLines(b, s, AllowedVelocityText(s), dtz);
  // At a set angle the diffuser is put at the height of the room. This comes before the H line and
  // both velocity calls, so all of them work with the new height.
  if (setAngle) b.out.stored.mountHeight = s.VarDiffuser_MountHeight = s.Room_Height;
  b.Line(ShownLine("Высота установки диффузора : H = %1.1fм", D(s.VarDiffuser_MountHeight)));
  b.Line("Угол поворота лопаток : Угол = 30°");
  const double factor = attached ? kAttachedJetFactor : 1.0;
  float vH1 = 0, vL = 0;
  auto statusH1 = Diffuser_Cooling_vH1(s, vH1, tables);
  if (!statusH1) return std::unexpected(statusH1.error());
  // For some vH1 statuses the spacing across is replaced. It has to happen between the two calls:
  // vL and the sound then receive the design with the new spacing, while vH1 was worked out with
  // the old one.
  if (Va8StoresAcrossSpacing(*statusH1)) b.out.stored.db = s.VarDiffuser_db = Va8AcrossSpacing(s);
  // Statuses without a branch here, such as missing table data, raise no message; their reason
  // still appears through Va8VelocityLeftOut below.
  if (*statusH1 == kVarFound) {
    b.Line(report::VelocityText("Скорость воздуха между диффузорами на расстоянии H1 : vH1",
                                static_cast<float>(vH1 * factor)));
  } else if (*statusH1 == kVelocityFlowOutside) {
    b.Info(kFlowLimit);
  } else if (*statusH1 == kVelocityDistanceOutside) {
    b.Info(kSpacingLimit);
  }
  auto statusL = Diffuser_Cooling_vL(s, vL, tables);
  if (!statusL) return std::unexpected(statusL.error());
  if (*statusL == kVarFound) {
    // The limit is checked on the scaled value that is printed: 0.20 m/s from the table is 0.28
    // m/s for an attached jet and exceeds an allowed 0.25. A velocity equal to the limit gives no
    // warning, and vH1 is not compared at all.
    const auto scaled = static_cast<float>(vL * factor);
    b.Line(report::VelocityText("Скорость воздуха в струе у стены на расстоянии L : vL", scaled));
    if (scaled > s.Room_AllowedVelocity) b.Warn(kWallVelocity);
  } else if (*statusL == kVelocityFlowOutside) {
    b.Info(kFlowLimit);
  } else if (*statusL == kVelocityDistanceOutside) {
    b.Info(kWallLimit);
  }
  // The reasons follow both velocities, so a missing vH1 is explained after the line of a vL that
  // was found.
  for (const std::string& line : Va8VelocityLeftOut(*statusH1, *statusL)) b.Line(line);
  return {};
}

// The message of a heating status other than found; `angleMessage` for status 3.
void HeatingLimit(Builder& b, int status, const std::string& angleMessage) {
  if (status == kHeatingFlowOutside) b.Info(kFlowLimit);
  if (status == kHeatingDtOutside) b.Info(kDtLimit);
  if (status == kHeatingAngleOutside) b.Info(angleMessage);
}

// Here the mounting height is a result, not an input: it is printed as the throw plus the occupied
// zone. The design is const, so this case stores nothing.
platform::Result<void> HeatingAtSetAngle(Builder& b, const ProjectState& s, float dtz,
                                         const lookup::TableSource& tables) {
  float h1 = 0;
  auto status = Diffuser_Heating(s, h1, tables);
  if (!status) return std::unexpected(status.error());
  // The design lines are left out as well: after the type line come only the reason and the common
  // tail.
  if (*status != kVarFound) {
    HeatingLimit(b, *status, kAngleLimit);
    b.Line(Va8HeatingLeftOut(*status));
    return {};
  }
  b.Info(kHeatingNote);
  DesignLines(b, s, "Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.20м/с", dtz);
  b.Line(ShownLine("Угол поворота лопаток : Угол = %1.0f°", D(s.VarDiffuser_BladeAngle)));
  b.Line(ShownLine("Выброс диффузора : H1 = %1.1fм", D(h1)));
  b.Line(
      ShownLine("Высота установки диффузора : H = %1.1fм", D(h1) + D(s.Room_OccupiedZoneHeight)));
  // The throw has to fit between the occupied zone and the ceiling. In a room of 3.0 m with a zone
  // of 1.8 m there is 1.2 m left, so a throw of 1.5 m, needing H = 3.3 m, is reported both in the
  // text and as a message.
  if (D(s.Room_Height) - D(s.Room_OccupiedZoneHeight) < D(h1)) {
    b.Line("   Высота установки диффузора превышает высоту помещения !");
    b.Info(kTooHigh);
  }
  return {};
}

// Takes the mounting height as given and looks for the blade angle. The angle found is the only
// value this case writes back.
platform::Result<void> HeatingWithSearch(Builder& b, ProjectState& s, float dtz,
                                         const lookup::TableSource& tables) {
  float angle = 0, h1 = 0;
  auto status = Diffuser_Heating_Auto(s, angle, h1, tables);
  if (!status) return std::unexpected(status.error());
  if (*status != kVarFound) {
    // Status 3 means here that even 45° throws too far, so the advice to mount the diffuser lower
    // is added to the angle message.
    HeatingLimit(b, *status, std::string(kAngleLimit) + "\n" + kLowerTheDiffuser);
    b.Line(Va8HeatingLeftOut(*status));
    return {};
  }
  b.Info(kHeatingNote);
  DesignLines(b, s, AllowedVelocityText(s), dtz);
  b.Line(ShownLine("Высота установки диффузора : H = %1.1fм", D(s.VarDiffuser_MountHeight)));
  b.Line(ShownLine("Угол поворота лопаток : Угол = %1.0f°", D(angle)));
  // A throw below 1 m is shown only as a bound: 0.8 m becomes "h1 < 1.0м".
  b.Line(h1 >= 1 ? ShownLine("Выброс диффузора : h1 = %1.1fм", D(h1))
                 : std::string("Выброс диффузора : h1 < 1.0м"));
  // The height the search compared the throw with.
  if (angle == 90 && HeatingHeight(s) > h1) {
    b.Warn(kHalfTheThrow);
    b.Line("   Длина выброса для отопления должна быть вдвое меньше !");
  }
  // Set in the copy too, so the pressure drop and the sound after it are worked out for the new
  // angle.
  b.out.stored.bladeAngle = s.VarDiffuser_BladeAngle = angle;
  return {};
}

// Runs after whichever case came before, also when that case found no value, and reads the design
// with its changes. A status that isn't found puts a reason into the text; only a table error ends
// the whole result.
platform::Result<void> CommonTail(Builder& b, const ProjectState& s,
                                  const lookup::TableSource& tables) {
  float dpt = 0;
  auto status = Diffuser_dpt(s, dpt, tables);
  if (!status) return std::unexpected(status.error());
  if (*status == kVarFound) {
    b.Line(ShownLine("Потери давления в диффузоре : dpt = %1.1fПa", D(dpt)));
  } else {
    b.Line(Va8PressureDropLeftOut(*status));
  }
  InstallationLevels level;
  status = DesignSound(s, level, tables);
  if (!status) return std::unexpected(status.error());
  // A listener at the source passes this test: the sound power is printed, and a fixed line then
  // replaces the room levels.
  if (*status != kVarFound && *status != kVarListenerAtSource) {
    b.Line(Va8SoundLeftOut(*status));
    return {};
  }
  b.Line("");
  b.Line("Уровень звуковой мощности шума,  излучаемого воздухораспределителем :");
  // Appended directly and not through Line, so no line break is put in front here.
  b.out.text += sound::PowerBandLines(level.lw, level.lwa);
  b.Line("");
  if (*status == kVarListenerAtSource) {
    b.Line(std::string(sound::kListenerAtSourceLine));
    return {};
  }
  b.Line(ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                   D(s.Room_OccupiedZoneHeight)));
  b.out.text += sound::PressureBandLines(level.lp, level.lpa, level.nr);
  // Only the A-weighted room level is checked, and a level equal to the allowed one gives no
  // warning. With the listener at the source this point is not reached.
  if (level.lpa > s.Room_AllowedSoundLevel) b.Warn(kSoundLimit);
  return {};
}

// Why a routine wrote nothing; `distance` names the distance its key 2 stands for.
std::string Why(int status, const char* distance) {
  // 1 and 2 are the outside-range codes of the routines, for example kHeatingFlowOutside = 1. What
  // 2 stands for differs between them, hence the text from the caller. Any other code except the
  // unknown size reads as missing data, so a new status needs its own case.
  switch (status) {
    case 1:
      return "расход воздуха через диффузор вне пределов таблиц типоразмера";
    case 2:
      return distance;
    case kVarUnknownSize:
      return "неизвестный типоразмер";
    default:
      return "в таблицах типоразмера нет данных для этого случая";
  }
}

}  // namespace

std::vector<std::string> Va8VelocityLeftOut(int vH1Status, int vLStatus) {
  const bool h1Out = vH1Status != kVarFound, lOut = vLStatus != kVarFound;
  const std::string h1Why = Why(vH1Status, "расстояние между диффузорами вне пределов 2 - 8м");
  const std::string lWhy = Why(vLStatus, "расстояние вдоль стены вне пределов 2 - 8м");
  // Two equal reasons become one line, as when the flow is outside the tables for both. Two
  // distance failures stay apart because their texts differ. The result has no line if both values
  // were found and at most two otherwise, which is what the two rows in the report hold.
  if (h1Out && lOut && h1Why == lWhy) return {"vH1, vL не вычисляются : " + h1Why};
  std::vector<std::string> lines;
  if (h1Out) lines.push_back("vH1 не вычисляется : " + h1Why);
  if (lOut) lines.push_back("vL не вычисляется : " + lWhy);
  return lines;
}

// Codes 2 and 3 are worded here, so Why sees only the flow, the unknown size and the missing data.
std::string Va8HeatingLeftOut(int status) {
  switch (status) {
    case kHeatingDtOutside:
      return "Выброс диффузора не вычисляется : рабочая разность температур вне пределов 0 - 15K";
    case kHeatingAngleOutside:
      return "Выброс диффузора не вычисляется : угол поворота лопаток вне пределов 45 - 90°";
    default:
      return "Выброс диффузора не вычисляется : " + Why(status, "");
  }
}

std::string Va8PressureDropLeftOut(int status) { return "dpt не вычисляется : " + Why(status, ""); }

std::string Va8SoundLeftOut(int status) {
  return "Уровень звука не вычисляется : " + Why(status, "");
}

platform::Result<Va8Results> Va8ResultText(const ProjectState& design,
                                           const lookup::TableSource& tables) {
  // The text reads its own write-backs: it works on a copy of the design.
  ProjectState s = design;
  Builder b;
  // Taken once before any change to the copy; the height, angle and spacing changed later have no
  // part in it.
  const float dtz = DesignDtz(s);
  const bool heating = dtz > 0;
  const std::string type =
      IsVa8Size(s.VarDiffuser_SizeIndex) ? Va8TypeLabel(s.VarDiffuser_SizeIndex) : std::string();
  b.out.text = Format("Тип воздухораспределителя :   %s / %s", type.c_str(),
                      heating ? "Отопление" : "Охлаждение");
  const bool setAngle = s.VarDiffuser_AutoHeatAngle == 0;
  platform::Result<void> done;
  if (!heating) {
    // An attached jet counts only when the angle is searched, although the cooling text shows 30°
    // either way.
    done = Cooling(b, s, dtz, setAngle, !setAngle && s.VarDiffuser_AttachedJet != 0, tables);
  } else if (setAngle) {
    done = HeatingAtSetAngle(b, s, dtz, tables);
  } else {
    done = HeatingWithSearch(b, s, dtz, tables);
  }
  if (!done) return std::unexpected(done.error());
  // Must follow the case, whose changes to `s` it reads. If it fails, the text built so far is
  // dropped and the caller's design is unchanged.
  if (auto tail = CommonTail(b, s, tables); !tail) return std::unexpected(tail.error());
  return b.out;
}

// Copies only the values a case has set; an empty one leaves the project's field as it is. The
// height comes from cooling at a set angle, the blade angle from a successful search and the
// spacing from cooling with certain vH1 statuses. The report reads these fields from the project,
// so it matches the window only after this call.
void StoreVa8WriteBacks(ProjectState& s, const Va8WriteBacks& stored) {
  if (stored.mountHeight) s.VarDiffuser_MountHeight = *stored.mountHeight;
  if (stored.bladeAngle) s.VarDiffuser_BladeAngle = *stored.bladeAngle;
  if (stored.db) s.VarDiffuser_db = *stored.db;
}

std::string Va8LegendText() {
  return report::LegendText({
      "dtz   [ K ] :   Рабочая разность температур",
      "Vol   [ м3/час ] :   Расход воздуха через диффузор",
      "H   [ м ] :   Высота установки диффузора",
      "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до уровня установки диффузора",
      "h1   [ м ] :   Выброс диффузора",
      "vH1   [ м/с ] :   Скорость воздуха между диффузорами на расстоянии H1",
      "vL   [ м/с ] :   Скорость воздуха у стены на расстоянии L",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
      "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Потери давления в диффузоре",
      "Угол   [ ° ] :   Угол поворота лопаток ( Угол=0° - закрыто )",
      "",
      "Размещение :",
      "X1   [ м ] :   Расстояние от левой стены",
      "X2   [ м ] :   Расстояние от правой стены",
      "X3   [ м ] :   Расстояние от нижней границы стены",
      "X4   [ м ] :   Расстояние от верхней границы стены",
      "nl   [  ] :   Количество диффузоров вдоль длинной стены",
      "nb   [  ] :   Количество диффузоров вдоль короткой стены",
      "dl   [ м ] :  Расстояние между воздуховодами",
      "db   [ м ] :  Расстояние между решетками на воздуховоде",
  });
}

}  // namespace mur5::variable::va8
