/*
 * Builds the result page for a variable diffuser design: the text shown to the user, a queue of
 * message boxes and, for some designs, a page caption. The entry function writes the type line,
 * then either a table of blade angles per temperature difference or the lines of the routine
 * chosen for the design, and ends with pressure loss and sound. All pieces go through one builder
 * that refers to the project state. Angle searches write their result into that state before the
 * sound part reads it, so this order has to stay. The legend text is independent of any project.
 */
#include "design/variable/de11_result_text.h"

#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/sound/sound_text.h"
#include "design/variable/de11_cooling.h"
#include "design/variable/de11_heating.h"
#include "design/variable/de11_results.h"
#include "design/variable/de11_tables.h"
#include "design/variable/de11_throw.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_status.h"
#include "design/variable/za11_thermostat.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::variable {
namespace {

using platform::Format;

using platform::D;

// Default caption of a message box; the sound warning passes its own caption and icon instead.
constexpr const char* kInfo = "Информация ";

constexpr const char* kC15 =
    "Ограничения по рабочей  разности температур. Максимальная рабочая разность температур для "
    "охлаждения - -15K.";
constexpr const char* kH15 =
    "Ограничения по рабочей разности температур. Максимальная рабочая разность температур при "
    "отоплении - +15K.";
// Advises a larger size. At a given flow a larger free area lowers the outlet velocity, so this
// pairs with a heating velocity that is too high, and kSM with one that is too low.
constexpr const char* kLG =
    "Ограничения по скорости воздуха в живом сечении. Выберите диффузор большего типоразмера.";
constexpr const char* kSM =
    "Ограничения по скорости воздуха в живом сечении. Выберите диффузор меньшего типоразмера.";
// Names no direction for the size change; used for the ceiling-attached cooling routine, where the
// other cooling routines advise a larger size for the same status.
constexpr const char* kVL =
    "Ограничения по скорости в живом сечении. Скорость в живом сечении не должна выходить за "
    "допустимые пределы.";
constexpr const char* kA45 =
    "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.\n"
    "Высота установки воздухораспределителя должна быть уменьшена.";
constexpr const char* kHalfThrow = "Длина выброса для отопления должна быть вдвое меньше !";
constexpr const char* kHeatingVelocity =
    "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси струи !";
constexpr const char* kSoundWarning =
    "Уровень звукового давления в помещении превышает допустимый уровень звукового давления !";

// The limit message of a routine's status; nullptr: none. A set angle in cooling below the
// −15 K limit says so as the other cooling cases do.
const char* StatusMessage(De11Routine routine, int status) {
  // The status is read together with the routine, because the same status can call for different
  // advice. A status without a case gives nullptr and so no message box.
  switch (routine) {
    case De11Routine::CoolingAuto:
      switch (status) {
        case kCoolDtzOutside:
          return kC15;
        case kCoolRatioLow:
          return kLG;
        case kCoolRatioHigh:
          return kSM;
        case kCoolNoAngle:
          return kNoStartAngleMessage;
        case kCoolStageOneOutside:
          return kSM;
        default:
          return nullptr;
      }
    case De11Routine::Cooling:
    case De11Routine::StartingAngle:
      switch (status) {
        case kCoolDtzOutside:
          return kC15;
        case kCoolRatioLow:
          return kLG;
        case kCoolRatioHigh:
          return kSM;
        case kCoolStageOneOutside:
          return kSM;
        case kVarNoStartAngle:
          // Both routines share these cases, but a missing start angle is reported only where the
          // start angle is searched; with plain Cooling the status stays silent.
          return routine == De11Routine::StartingAngle ? kNoStartAngleMessage : nullptr;
        default:
          return nullptr;
      }
    case De11Routine::HeatingAuto:
    case De11Routine::Heating:
    case De11Routine::MetalRings:
      switch (status) {
        case kHeatDtzOutside:
          return kH15;
        case kHeatVelocityLow:
          return kSM;
        case kHeatVelocityHigh:
          return kLG;
        default:
          // Leaves only the inner switch. The two checks below then handle outcomes that belong to
          // a single heating routine: no angle for HeatingAuto, no washer count for MetalRings.
          // Plain Heating gets no message for either.
          break;
      }
      if (routine == De11Routine::HeatingAuto && status == kHeatNoAngle) return kA45;
      if (routine == De11Routine::MetalRings && NoWasherCount(status)) return kNoWasherCountMessage;
      return nullptr;
    case De11Routine::CoolingCeileff:
      switch (status) {
        case kCoolDtzOutside:
          return kC15;
        case kCoolRatioLow:
          return kVL;
        case kCoolStageOneOutside:
          return kSM;
        default:
          return nullptr;
      }
    case De11Routine::None:
      return nullptr;
  }
  return nullptr;
}

// Collects the page piece by piece. Text and messages keep the order of the calls, so moving a
// call moves what the user sees.
class PageBuilder {
 public:
  explicit PageBuilder(ProjectState& s) : m_s(s) {}

  // The newline goes in front of the line, not after it, so the page neither starts nor ends with
  // one from here. Append can therefore continue the last line, and Break followed by Line leaves
  // one blank line between.
  void Line(const std::string& line) {
    if (!m_page.text.empty()) m_page.text += '\n';
    m_page.text += line;
  }
  void Break() { m_page.text += '\n'; }
  void Append(const std::string& piece) { m_page.text += piece; }
  void Message(const char* text, const char* caption = kInfo,
               platform::MsgIcon icon = platform::MsgIcon::Information) {
    platform::MessageRequest m;
    m.text = text;
    m.caption = caption;
    m.icon = icon;
    m_page.messages.push_back(std::move(m));
  }
  // The qualified name is needed: inside the class the plain name finds this method and hides the
  // free function. Nothing is queued when there is no text.
  void StatusMessage(De11Routine routine, int status) {
    if (const char* text = variable::StatusMessage(routine, status)) Message(text);
  }
  // Heating throws are read at 0.20 m/s, so the user is told when the allowed velocity differs.
  // The narrow band replaces a test for equality, which a float holding 0.2 would fail against the
  // double 0.2. A setting of 0.25 queues the message, 0.20 does not.
  void VelocityCheck() {
    if (m_s.Room_AllowedVelocity < 0.1999 || m_s.Room_AllowedVelocity > 0.2001) {
      Message(kHeatingVelocity);
    }
  }

  void FlowLines() {
    const float flow = m_s.VarDiffuser_FlowPerDiffuser;
    // Litres per second to cubic metres per hour: 50 l/s * 3600 * 0.001 = 180 m3/h.
    const float perHour = platform::ToStoredFloat(D(flow) * 3600 * 0.001);
    Line(ShownPairLine("Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )", D(flow),
                       D(perHour)));
    Line(ShownLine("Площадь живого диффузора : Aeff = %1.3fм2",
                   D(De11Area(m_s.VarDiffuser_SizeIndex))));
    Line(ShownLine("Скорость воздуха в живом сечении диффузора : veff = %1.2fм/с",
                   D(De11OutletVelocity(m_s))));
  }
  void HeightLine(float height) {
    Line(ShownLine("Высота установки диффузора : H = %1.1fм", D(height)));
  }
  // The operating data; the heating head states the 0.20 m/s its throws are read at.
  void Head(bool heating, float height) {
    // The heating line is fixed text and ignores the project's allowed velocity; VelocityCheck
    // covers the case where the two differ.
    if (heating) {
      Line("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.20м/с");
    } else {
      Line(ShownLine("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                     D(m_s.Room_AllowedVelocity)));
    }
    Line(ShownLine("Оптимальная температура помещения : to = %1.1f°C", D(m_s.Room_Temperature)));
    // The supply temperature is kept in kelvin and shown in degrees Celsius, so 289 K appears as
    // 16.
    const float tz = platform::ToStoredFloat(D(m_s.Supply_TemperatureK) - 273);
    Line(ShownLine("Температура приточного воздуха : tz = %1.1f°C", D(tz)));
    Line(ShownLine("Рабочая разность температур : dtz = %1.1f°C", D(DesignDtz(m_s))));
    FlowLines();
    HeightLine(height);
  }
  void AngleLine(float angle) {
    Line(ShownLine("Угол поворота лопаток : Угол = %1.0f°", D(angle)));
  }
  void ThrowLine(float h1) { Line(De11ThrowLine(h1, m_s.VarDiffuser_MountHeight)); }

  // Gives mutable access, used to set the caption and at the end to move the finished page out.
  De11ResultsPage& Page() { return m_page; }

 private:
  // A reference, not a copy: the state must outlive the builder, and values written back between
  // two calls are visible to the next one. The builder's own methods assign nothing to it.
  ProjectState& m_s;
  De11ResultsPage m_page;
};

// The blade angle as a function of dtz: one entry per whole K, four to a row.
platform::Result<void> AngleByDtzLines(PageBuilder& b, const ProjectState& s,
                                       const lookup::TableSource& tables) {
  b.Line(ShownLine("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                   D(s.Room_AllowedVelocity)));
  b.FlowLines();
  b.HeightLine(s.VarDiffuser_MountHeight);
  // Writes one titled block of entries. An error in any entry ends the whole page, while a dtz
  // without a solution only puts an underscore in place of its angle.
  auto entries = [&](const char* title, int first, int last,
                     bool heating) -> platform::Result<void> {
    b.Line(title);
    b.Break();
    for (int dtz = first; dtz <= last; ++dtz) {
      // Both are filled by the calls below; the table prints the angle and leaves the throw out.
      float angle = 0, h1 = 0;
      auto status = heating ? Diffuser_Heating_Fdtz(s, static_cast<float>(dtz), angle, h1, tables)
                            : Diffuser_Cooling_Fdtz(s, static_cast<float>(dtz), angle, h1, tables);
      if (!status) return std::unexpected(status.error());
      b.Append(*status == kVarFound ? Format("Угол( %1.0f°C ) = %1.0f°", double(dtz), D(angle))
                                    : ShownLine("Угол( %1.0f°C ) = _", double(dtz)));
      b.Append("     ");
      // Ends a row after the 4th, 8th and 12th entry. Cooling from -15 to 0 has 16 entries, so
      // rows end at -12, -8 and -4, and the last row is closed by the newline of the next Line.
      // Heating from 1 to 15 has 15 entries and a last row of three. A longer range would need
      // further breaks here.
      if (dtz == first + 3 || dtz == first + 7 || dtz == first + 11) b.Break();
    }
    return {};
  };
  // Zero belongs to the cooling block, so heating starts at 1 and no value appears twice.
  if (auto done = entries("Охлаждение :", -15, 0, false); !done) return done;
  if (auto done = entries("Нагревание :", 1, 15, true); !done) return done;
  b.Break();
  return {};
}

// Adds pressure loss and sound to the page. The two have separate statuses, so the pressure line
// can appear without the sound part and the sound part without it.
platform::Result<void> SoundTail(PageBuilder& b, const ProjectState& s,
                                 const lookup::TableSource& tables) {
  // After the write-back: the stored angle is the one the page shows.
  auto a = De11DropAndSound(s, s.VarDiffuser_BladeAngle, tables);
  if (!a) return std::unexpected(a.error());
  if (a->dptStatus == kVarFound) {
    b.Line(ShownLine("Потери давления в диффузоре : dpt = %1.1fПa", D(a->dpt)));
  }
  const bool atSource = a->soundStatus == kVarListenerAtSource;
  // Without a usable sound result the page simply ends here, which is not an error. A listener at
  // the source still continues, because the power levels do not depend on the distance; only the
  // pressure levels are replaced by a fixed line.
  if (a->soundStatus != kVarFound && !atSource) return {};
  b.Break();
  if (s.Criteria_SoundIncrease > 0) {
    b.Line(ShownLine("Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ",
                     D(s.Criteria_SoundIncrease)));
  }
  // Together with the break above this leaves two blank lines when no fan and duct level is
  // printed, or one blank line on each side of that level when it is.
  b.Break();
  b.Line("Уровень звуковой мощности шума,  излучаемого воздухораспределителем :");
  b.Append(sound::PowerBandLines(a->lw, a->lwa));
  b.Break();
  if (atSource) {
    b.Line(std::string(sound::kListenerAtSourceLine));
    return {};
  }
  b.Line(ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                   D(s.Room_OccupiedZoneHeight)));
  b.Append(sound::PressureBandLines(a->lp, a->lpa, a->nr));
  // Strictly greater: with 35 allowed, a level of exactly 35 gives no warning.
  if (a->lpa > s.Room_AllowedSoundLevel) {
    b.Message(kSoundWarning, "Предупреждение", platform::MsgIcon::Warning);
  }
  return {};
}

// Runs the design's routine and queues its limit message.
platform::Result<De11Throw> Run(PageBuilder& b, const ProjectState& s, De11Routine routine,
                                const lookup::TableSource& tables) {
  auto t = RunDe11Routine(s, routine, tables);
  // A message is queued only when the routine returned a result; an error passes through untouched
  // for the caller to hand on.
  if (t) b.StatusMessage(routine, t->status);
  return t;
}

// DE-11 in cooling, the blade angle searched: the angle found is written back.
platform::Result<void> SearchedCoolingAngle(PageBuilder& b, ProjectState& s,
                                            const lookup::TableSource& tables) {
  // The head is printed before the search, so the operating data stay on the page even when no
  // angle is found.
  b.Head(false, s.VarDiffuser_MountHeight);
  auto t = Run(b, s, De11Routine::CoolingAuto, tables);
  if (!t) return std::unexpected(t.error());
  // When the search finds nothing, the stored angle is left as it was, and the sound part then
  // works with that earlier angle.
  if (t->status == kVarFound) {
    b.AngleLine(t->angle);
    b.ThrowLine(t->h1);
    s.VarDiffuser_BladeAngle = t->angle;
  }
  return {};
}

// DE-11 in heating, the blade angle searched. A search that ends at 45° without a solution
// still shows and writes back its angle; at 90° a throw that falls short of the occupied zone
// asks for half the throw.
platform::Result<void> SearchedHeatingAngle(PageBuilder& b, ProjectState& s,
                                            const lookup::TableSource& tables) {
  // Called before the search, so the velocity message comes ahead of any limit message in the
  // queue.
  b.VelocityCheck();
  b.Head(true, s.VarDiffuser_MountHeight);
  auto t = Run(b, s, De11Routine::HeatingAuto, tables);
  if (!t) return std::unexpected(t.error());
  if (t->status == kVarFound || t->status == kHeatNoAngle) {
    b.AngleLine(t->angle);
    b.ThrowLine(t->h1);
    // The height left above the occupied zone is compared with the throw. Mounted at 3.5 m over a
    // 1.8 m zone leaves 1.7 m: a throw of 1.5 m at 90° asks for half the throw, one of 1.8 m does
    // not. The angle test is exact, so it relies on the search returning precisely 90.
    if (t->angle == 90 && D(s.VarDiffuser_MountHeight) - D(s.Room_OccupiedZoneHeight) > D(t->h1)) {
      b.Message(kHalfThrow);
      // The same sentence also goes into the page text, so it remains there after the message box
      // is closed.
      b.Line(std::string("   ") + kHalfThrow);
    }
    s.VarDiffuser_BladeAngle = t->angle;
  }
  return {};
}

// ZA-11VA in cooling, the start angle searched: start angle and blade angle are written back.
platform::Result<void> SearchedStartAngle(PageBuilder& b, ProjectState& s,
                                          const lookup::TableSource& tables) {
  b.Head(false, s.VarDiffuser_MountHeight);
  auto t = Run(b, s, De11Routine::StartingAngle, tables);
  if (!t) return std::unexpected(t.error());
  // Start angle and blade angle belong to one solution and are stored together, or not at all.
  if (t->status == kVarFound) {
    b.Line(ShownLine("Начальный угол поворота лопаток : sta = %1.0f°", D(t->startAngle)));
    b.AngleLine(t->angle);
    b.ThrowLine(t->h1);
    s.VarDiffuser_BladeAngle = t->angle;
    s.VarDiffuser_InitialAngle = t->startAngle;
  }
  return {};
}

// ZA-11VA in heating, the washer count searched: count and blade angle are written back.
platform::Result<void> SearchedWasherCount(PageBuilder& b, ProjectState& s,
                                           const lookup::TableSource& tables) {
  b.Head(true, s.VarDiffuser_MountHeight);
  auto t = Run(b, s, De11Routine::MetalRings, tables);
  if (!t) return std::unexpected(t.error());
  if (t->status == kVarFound) {
    b.Line(Format("Число металлических шайб : mr = %d", t->washers));
    b.AngleLine(t->angle);
    b.ThrowLine(t->h1);
    s.VarDiffuser_BladeAngle = t->angle;
    s.VarDiffuser_WasherCount = t->washers;
  }
  // Placed after the run, so the velocity message follows any limit message, and it is queued even
  // when no washer count was found.
  b.VelocityCheck();
  return {};
}

// The throw at the values the user set (routine Cooling, Heating or CoolingCeileff): the set
// values are printed before the routine runs; with the jet attached to the ceiling the height
// is the room's.
platform::Result<void> SetValues(PageBuilder& b, ProjectState& s, De11Routine routine,
                                 const lookup::TableSource& tables) {
  // This path stores nothing: angles and washer count are the user's inputs and are only printed
  // and passed on.
  const bool za11 = s.VarDiffuser_Type == kVarZa11va;
  const bool heating = routine == De11Routine::Heating;
  const bool attached = routine == De11Routine::CoolingCeileff;
  if (za11 && attached) {
    b.Line(ShownLine("Начальный угол поворота лопаток : %1.0f°", D(s.VarDiffuser_InitialAngle)));
    b.Line(Format("Число металлических шайб : %d", s.VarDiffuser_WasherCount));
  }
  // The velocity check comes before the run for one diffuser type and after it, at the end of the
  // function, for the other. This matches the message order of each type's searched heating path.
  if (!za11 && heating) b.VelocityCheck();
  b.Head(heating, attached ? s.Room_Height : s.VarDiffuser_MountHeight);
  if (za11 && routine == De11Routine::Cooling) {
    b.Line(
        ShownLine("Начальный угол поворота лопаток : sta = %1.0f°", D(s.VarDiffuser_InitialAngle)));
  }
  if (za11 && heating) {
    b.Line(Format("Число металлических шайб : mr = %d", s.VarDiffuser_WasherCount));
  }
  b.AngleLine(s.VarDiffuser_BladeAngle);
  auto t = Run(b, s, routine, tables);
  if (!t) return std::unexpected(t.error());
  // Without a solution the page keeps the set values and lacks just the throw line.
  if (t->status == kVarFound) b.ThrowLine(t->h1);
  if (za11 && heating) b.VelocityCheck();
  return {};
}

// The throw of the design's routine, DE-11 or ZA-11VA. The ZA-11VA's page caption names
// cooling or heating; an attached jet while heating keeps the caption and shows no lines.
platform::Result<void> RoutineLines(PageBuilder& b, ProjectState& s,
                                    const lookup::TableSource& tables) {
  const bool heating = VarDiffuserHeating(s);
  const bool attached = s.VarDiffuser_AttachedJet != 0;
  if (s.VarDiffuser_Type == kVarZa11va && !(attached && heating)) {
    b.Page().pageCaption =
        heating ? "Результаты расчета  для отопления" : "Результаты расчета для охлаждения";
  }
  // The switch lists each routine by name and has no default, so a compiler that warns about
  // unhandled enumerators can point out a new one. None adds no lines, yet the sound part still
  // follows.
  switch (const De11Routine routine = De11RoutineOf(s)) {
    case De11Routine::CoolingAuto:
      return SearchedCoolingAngle(b, s, tables);
    case De11Routine::HeatingAuto:
      return SearchedHeatingAngle(b, s, tables);
    case De11Routine::StartingAngle:
      return SearchedStartAngle(b, s, tables);
    case De11Routine::MetalRings:
      return SearchedWasherCount(b, s, tables);
    case De11Routine::Cooling:
    case De11Routine::Heating:
    case De11Routine::CoolingCeileff:
      return SetValues(b, s, routine, tables);
    case De11Routine::None:
      return {};
  }
  return {};
}

}  // namespace

// Creates the page and, as a side effect, updates the blade angle, start angle or washer count in
// the project when a search succeeds. These changes are not rolled back: if the sound part then
// fails, the caller gets an error while the state already holds the new values.
platform::Result<De11ResultsPage> De11ResultsPageOf(ProjectState& s,
                                                    const lookup::TableSource& tables) {
  PageBuilder b(s);
  b.Line(Format("Тип воздухораспределителя : %s",
                De11TypeLabel(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex).c_str()));
  // Starts as success, so a diffuser type handled by neither branch goes straight from the type
  // line to the sound part.
  platform::Result<void> done;
  // The angle table needs a free blade angle and a jet that is not attached. With a fixed angle or
  // an attached jet the table flag is ignored and the normal routine runs.
  if (s.VarDiffuser_Type == kVarDe11 && s.VarDiffuser_FixedAngle == 0 &&
      s.VarDiffuser_AttachedJet == 0 && s.VarDiffuser_AngleByDtz != 0) {
    done = AngleByDtzLines(b, s, tables);
  } else if (s.VarDiffuser_Type == kVarDe11 || s.VarDiffuser_Type == kVarZa11va) {
    done = RoutineLines(b, s, tables);
  }
  if (!done) return std::unexpected(done.error());
  if (auto tail = SoundTail(b, s, tables); !tail) return std::unexpected(tail.error());
  // Page() returns a reference, so without the move the text and messages would be copied. The
  // builder is not used afterwards.
  return std::move(b.Page());
}

// Explains the symbols used on the page and for the placement. H1 and h1 differ only in case: H1
// is the height from the top of the occupied zone to the diffuser, h1 the throw, and the 90°
// heating check compares these two.
std::string De11LegendText() {
  return report::LegendText({
      "dtz   [ K ] :   Рабочая разность температур",
      "Vol   [ м3/час ] :   Расход воздуха через диффузор",
      "H   [ м ] :   Высота установки диффузора",
      "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до уровня установки диффузора",
      "h1   [ м ] :   Выброс диффузора",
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

}  // namespace mur5::variable
