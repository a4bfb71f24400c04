#include "design/variable/de11_result_text.h"

#include "design/variable/de11_cooling.h"
#include "design/variable/de11_heating.h"
#include "design/variable/de11_results.h"
#include "design/variable/de11_tables.h"
#include "design/variable/de11_throw.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_status.h"
#include "design/variable/za11_thermostat.h"
#include "platform/core/text.h"

namespace mur5::variable {
namespace {

using platform::Format;

double D(float v) { return static_cast<double>(v); }

constexpr const char* kInfo = "Информация ";

constexpr const char* kC15 =
    "Ограничения по рабочей  разности температур. Максимальная рабочая разность температур для "
    "охлаждения - -15K.";
constexpr const char* kH15 =
    "Ограничения по рабочей разности температур. Максимальная рабочая разность температур при "
    "отоплении - +15K.";
constexpr const char* kLG =
    "Ограничения по скорости воздуха в живом сечении. Выберите диффузор большего типоразмера.";
constexpr const char* kSM =
    "Ограничения по скорости воздуха в живом сечении. Выберите диффузор меньшего типоразмера.";
constexpr const char* kVL =
    "Ограничения по скорости в живом сечении. Скорость в живом сечении не должна выходить за "
    "допустимые пределы.";
constexpr const char* kA45 =
    "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.\n"
    "Высота установки воздухораспределителя должна быть уменьшена.";
constexpr const char* kNS = "Не найдено решение для заданных условий.";
constexpr const char* kHalfThrow = "Длина выброса для отопления должна быть вдвое меньше !";
constexpr const char* kHeatingVelocity =
    "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси струи !";
constexpr const char* kSoundWarning =
    "Уровень звукового давления в помещении превышает допустимый уровень звукового давления !";

// The limit message of a routine's status; nullptr: none. A set angle in cooling below the
// −15 K limit says so as the other cooling cases do.
const char* StatusMessage(De11Routine routine, int status) {
  switch (routine) {
    case De11Routine::CoolingAuto:
      switch (status) {
        case kCoolDtzOutside: return kC15;
        case kCoolRatioLow: return kLG;
        case kCoolRatioHigh: return kSM;
        case kCoolNoAngle: return kNoStartAngleMessage;
        case kCoolStageOneOutside: return kSM;
        default: return nullptr;
      }
    case De11Routine::Cooling:
    case De11Routine::StartingAngle:
      switch (status) {
        case kCoolDtzOutside: return kC15;
        case kCoolRatioLow: return kLG;
        case kCoolRatioHigh: return kSM;
        case kCoolStageOneOutside: return kSM;
        case kVarNoStartAngle: return routine == De11Routine::StartingAngle
                                          ? kNoStartAngleMessage
                                          : nullptr;
        default: return nullptr;
      }
    case De11Routine::HeatingAuto:
    case De11Routine::Heating:
    case De11Routine::MetalRings:
      switch (status) {
        case kHeatDtzOutside: return kH15;
        case kHeatVelocityLow: return kSM;
        case kHeatVelocityHigh: return kLG;
        case kHeatNoAngle: return routine == De11Routine::HeatingAuto ? kA45 : nullptr;
        case kVarNoWasherCount: return routine == De11Routine::MetalRings ? kNS : nullptr;
        default: return nullptr;
      }
    case De11Routine::CoolingCeileff:
      switch (status) {
        case kCoolDtzOutside: return kC15;
        case kCoolRatioLow: return kVL;
        case kCoolStageOneOutside: return kSM;
        default: return nullptr;
      }
    case De11Routine::None: return nullptr;
  }
  return nullptr;
}

class PageBuilder {
 public:
  explicit PageBuilder(ProjectState& s) : m_s(s) {}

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
  void StatusMessage(De11Routine routine, int status) {
    if (const char* text = variable::StatusMessage(routine, status)) Message(text);
  }
  void VelocityCheck() {
    if (m_s.Room_AllowedVelocity < 0.1999 || m_s.Room_AllowedVelocity > 0.2001) {
      Message(kHeatingVelocity);
    }
  }

  void FlowLines() {
    const float flow = m_s.VarDiffuser_FlowPerDiffuser;
    const float perHour = platform::ToStoredFloat(D(flow) * 3600 * 0.001);
    Line(Format("Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )", D(flow),
                D(perHour)));
    Line(Format("Площадь живого диффузора : Aeff = %1.3fм2",
                D(De11Area(m_s.VarDiffuser_SizeIndex))));
    Line(Format("Скорость воздуха в живом сечении диффузора : veff = %1.2fм/с",
                D(De11OutletVelocity(m_s))));
  }
  void HeightLine(float height) {
    Line(Format("Высота установки диффузора : H = %1.1fм", D(height)));
  }
  // The operating data; the heating head states the 0.20 m/s its throws are read at.
  void Head(bool heating, float height) {
    if (heating) {
      Line("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.20м/с");
    } else {
      Line(Format("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                  D(m_s.Room_AllowedVelocity)));
    }
    Line(Format("Оптимальная температура помещения : to = %1.1f°C", D(m_s.Room_Temperature)));
    const float tz = platform::ToStoredFloat(D(m_s.Supply_TemperatureK) - 273);
    Line(Format("Температура приточного воздуха : tz = %1.1f°C", D(tz)));
    Line(Format("Рабочая разность температур : dtz = %1.1f°C", D(DesignDtz(m_s))));
    FlowLines();
    HeightLine(height);
  }
  void AngleLine(float angle) { Line(Format("Угол поворота лопаток : Угол = %1.0f°", D(angle))); }
  void ThrowLine(float h1) { Line(De11ThrowLine(h1, m_s.VarDiffuser_MountHeight)); }

  De11ResultsPage& Page() { return m_page; }

 private:
  ProjectState& m_s;
  De11ResultsPage m_page;
};

// The blade angle as a function of dtz: one entry per whole K, four to a row.
platform::Result<void> AngleByDtzLines(PageBuilder& b, const ProjectState& s,
                                       const lookup::TableSource& tables) {
  b.Line(Format("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                D(s.Room_AllowedVelocity)));
  b.FlowLines();
  b.HeightLine(s.VarDiffuser_MountHeight);
  auto entries = [&](const char* title, int first, int last, bool heating) -> platform::Result<void> {
    b.Line(title);
    b.Break();
    for (int dtz = first; dtz <= last; ++dtz) {
      float angle = 0, h1 = 0;
      auto status = heating ? Diffuser_Heating_Fdtz(s, static_cast<float>(dtz), angle, h1, tables)
                            : Diffuser_Cooling_Fdtz(s, static_cast<float>(dtz), angle, h1, tables);
      if (!status) return std::unexpected(status.error());
      b.Append(*status == kVarFound ? Format("Угол( %1.0f°C ) = %1.0f°", double(dtz), D(angle))
                                    : Format("Угол( %1.0f°C ) = _", double(dtz)));
      b.Append("     ");
      if (dtz == first + 3 || dtz == first + 7 || dtz == first + 11) b.Break();
    }
    return {};
  };
  if (auto done = entries("Охлаждение :", -15, 0, false); !done) return done;
  if (auto done = entries("Нагревание :", 1, 15, true); !done) return done;
  b.Break();
  return {};
}

platform::Result<void> SoundTail(PageBuilder& b, const ProjectState& s,
                                 const lookup::TableSource& tables) {
  auto a = De11DropAndSound(s, tables);
  if (!a) return std::unexpected(a.error());
  if (a->dptStatus == kVarFound) {
    b.Line(Format("Потери давления в диффузоре : dpt = %1.1fПa", D(a->dpt)));
  }
  if (a->soundStatus != kVarFound) return {};
  b.Break();
  if (s.Criteria_SoundIncrease > 0) {
    b.Line(Format("Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ",
                  D(s.Criteria_SoundIncrease)));
  }
  b.Break();
  const sound::BandValues& lw = a->lw;
  const sound::BandValues& lp = a->lp;
  b.Line("Уровень звуковой мощности шума,  излучаемого воздухораспределителем :");
  b.Line(Format("LW63 = %1.0fдБ   LW125 = %1.0fдБ   LW250 = %1.0fдБ   LW500 = %1.0fдБ   "
                "LW1000 = %1.0fдБ",
                D(lw[0]), D(lw[1]), D(lw[2]), D(lw[3]), D(lw[4])));
  b.Line(Format("LW2000 = %1.0fдБ   LW4000 = %1.0fдБ   LW8000 = %1.0fдБ   LWA = %1.1fдБ(A)",
                D(lw[5]), D(lw[6]), D(lw[7]), D(a->lwa)));
  b.Break();
  b.Line(Format("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                D(s.Room_OccupiedZoneHeight)));
  b.Line(Format("Lp63 = %1.0fдБ   Lp125 = %1.0fдБ   Lp250 = %1.0fдБ   Lp500 = %1.0fдБ   "
                "Lp1000 = %1.0fдБ",
                D(lp[0]), D(lp[1]), D(lp[2]), D(lp[3]), D(lp[4])));
  b.Line(Format("Lp2000 = %1.0fдБ   Lp4000 = %1.0fдБ   Lp8000 = %1.0fдБ   LpA = %1.1fдБ(A)   "
                "NR = %d",
                D(lp[5]), D(lp[6]), D(lp[7]), D(a->lpa), a->nr));
  if (a->lpa > s.Room_AllowedSoundLevel) {
    b.Message(kSoundWarning, "Предупреждение", platform::MsgIcon::Warning);
  }
  return {};
}

}  // namespace

platform::Result<De11ResultsPage> De11ResultsPageOf(ProjectState& s,
                                                    const lookup::TableSource& tables) {
  PageBuilder b(s);
  b.Line(Format("Тип воздухораспределителя : %s",
                De11TypeLabel(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex).c_str()));
  const bool heating = VarDiffuserHeating(s);
  const bool attached = s.VarDiffuser_AttachedJet != 0;
  const bool za11 = s.VarDiffuser_Type == kVarZa11va;
  const De11Routine routine = De11RoutineOf(s);
  auto run = [&]() -> platform::Result<De11Throw> {
    auto t = RunDe11Routine(s, routine, tables);
    if (t) b.StatusMessage(routine, t->status);
    return t;
  };

  if (s.VarDiffuser_Type == kVarDe11 && s.VarDiffuser_FixedAngle == 0 && !attached &&
      s.VarDiffuser_AngleByDtz != 0) {
    if (auto done = AngleByDtzLines(b, s, tables); !done) return std::unexpected(done.error());
  } else if (s.VarDiffuser_Type == kVarDe11 || s.VarDiffuser_Type == kVarZa11va) {
    // An attached jet while heating keeps the caption and shows no lines of its own.
    if (za11 && !(attached && heating)) {
      b.Page().pageCaption =
          heating ? "Результаты расчета  для отопления" : "Результаты расчета для охлаждения";
    }
    if (za11 && attached && !heating) {
      b.Line(Format("Начальный угол поворота лопаток : %1.0f°", D(s.VarDiffuser_InitialAngle)));
      b.Line(Format("Число металлических шайб : %d", s.VarDiffuser_WasherCount));
    }
    if (routine == De11Routine::HeatingAuto || (!za11 && routine == De11Routine::Heating)) {
      b.VelocityCheck();
    }
    if (routine != De11Routine::None) {
      b.Head(heating, attached ? s.Room_Height : s.VarDiffuser_MountHeight);
    }
    // Lines of the set values, printed before the routine runs.
    if (routine == De11Routine::CoolingCeileff ||
        (!za11 && (routine == De11Routine::Cooling || routine == De11Routine::Heating))) {
      b.AngleLine(s.VarDiffuser_BladeAngle);
    }
    if (za11 && routine == De11Routine::Cooling) {
      b.Line(Format("Начальный угол поворота лопаток : sta = %1.0f°", D(s.VarDiffuser_InitialAngle)));
      b.AngleLine(s.VarDiffuser_BladeAngle);
    }
    if (za11 && routine == De11Routine::Heating) {
      b.Line(Format("Число металлических шайб : mr = %d", s.VarDiffuser_WasherCount));
      b.AngleLine(s.VarDiffuser_BladeAngle);
    }
    auto t = run();
    if (!t) return std::unexpected(t.error());
    const bool found = t->status == kVarFound;
    switch (routine) {
      case De11Routine::CoolingAuto:
        if (found) {
          b.AngleLine(t->angle);
          b.ThrowLine(t->h1);
          s.VarDiffuser_BladeAngle = t->angle;
        }
        break;
      case De11Routine::HeatingAuto:
        if (found || t->status == kHeatNoAngle) {
          b.AngleLine(t->angle);
          b.ThrowLine(t->h1);
          if (t->angle == 90 &&
              D(s.VarDiffuser_MountHeight) - D(s.Room_OccupiedZoneHeight) > D(t->h1)) {
            b.Message(kHalfThrow);
            b.Line(std::string("   ") + kHalfThrow);
          }
          s.VarDiffuser_BladeAngle = t->angle;
        }
        break;
      case De11Routine::StartingAngle:
        if (found) {
          b.Line(Format("Начальный угол поворота лопаток : sta = %1.0f°", D(t->startAngle)));
          b.AngleLine(t->angle);
          b.ThrowLine(t->h1);
          s.VarDiffuser_BladeAngle = t->angle;
          s.VarDiffuser_InitialAngle = t->startAngle;
        }
        break;
      case De11Routine::MetalRings:
        if (found) {
          b.Line(Format("Число металлических шайб : mr = %d", t->washers));
          b.AngleLine(t->angle);
          b.ThrowLine(t->h1);
          s.VarDiffuser_BladeAngle = t->angle;
          s.VarDiffuser_WasherCount = t->washers;
        }
        break;
      case De11Routine::CoolingCeileff:
      case De11Routine::Cooling:
      case De11Routine::Heating:
        if (found) b.ThrowLine(t->h1);
        break;
      case De11Routine::None: break;
    }
    if (za11 && heating && !attached) b.VelocityCheck();
  }
  if (auto done = SoundTail(b, s, tables); !done) return std::unexpected(done.error());
  return std::move(b.Page());
}

std::string De11LegendText() {
  static const char* const kLines[] = {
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
  };
  std::string text = kLines[0];
  for (size_t i = 1; i < std::size(kLines); ++i) {
    text += '\n';
    text += kLines[i];
  }
  return text;
}

}  // namespace mur5::variable
