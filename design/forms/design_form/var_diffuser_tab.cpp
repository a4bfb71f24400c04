#include "design/forms/design_form/var_diffuser_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "design/forms/design_form/tab_edits.h"
#include "design/forms/variable/va8_results_form.h"
#include "design/forms/variable/variable_plan_form.h"
#include "design/forms/variable/variable_results_form.h"
#include "design/project/project_state.h"
#include "design/terminal/diffuser_validation.h"
#include "design/terminal/legend_sketch.h"
#include "design/terminal/terminal_flow.h"
#include "design/terminal/terminal_placement.h"
#include "design/variable/thermostat_curves.h"
#include "design/variable/var_diffuser_checks.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/var_diffuser_lookup.h"
#include "design/variable/var_diffuser_placement.h"
#include "design/variable/za11va_options.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

void ShowLength(QLineEdit* edit, float value) { platform::ShowNumber(edit, "%1.2f", value); }
void ShowAngle(QLineEdit* edit, float value) { platform::ShowNumber(edit, "%1.0f", value); }

// The VA-8's blade angle in cooling.
constexpr float kVa8CoolingAngle = 30;

void ReportError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(platform::DescribeError(error));
}

void Enable(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* c : controls) c->setEnabled(enabled);
}

// The track bar's whole degree of an angle, held to the int range (a damaged file may hold
// anything).
int WholeDegrees(float angle) {
  const double whole = std::trunc(static_cast<double>(angle));
  if (!(whole >= -1e9 && whole <= 1e9)) return 0;
  return static_cast<int>(whole);
}

}  // namespace

VarDiffuserTab::VarDiffuserTab(QWidget* form) : QWidget(form) {
  Panel3 = platform::MakePanel(this, "Panel3", 4, 4, 576, 540);
  TerminalAirRules rules;
  rules.showStartsDerivation = false;
  rules.refreshTerminal = [this] { UpdateFlowPerDiffuser(); };
  rules.afterSupply = [this] { AfterSupplyTemperature(); };
  m_air = std::make_unique<TerminalAirBlock>(
      Panel3,
      TerminalAirNames{"Edit30", "Edit89", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35",
                       "Button25", "Button33"},
      std::move(rules));
  Edit30 = m_air->roomTemperature;
  Edit89 = m_air->supplyTemperature;
  Edit31 = m_air->velocity;
  Edit32 = m_air->rate;
  Edit33 = m_air->flow;
  Edit34 = m_air->changeRate;
  Edit35 = m_air->soundLevel;
  Button25 = m_air->acoustics;
  Button33 = m_air->flowButton;
  BuildChoice();
  BuildOptions();
  PageControl5 = platform::MakePageControl(this, "PageControl5", 586, 4, 300, 540);
  TabSheet12 = platform::AddPage(PageControl5, "TabSheet12", "Разместить");
  BuildPlacementPage();
  platform::SetTabOrder({Edit30,    Edit89,    Edit31,    Edit32,     Edit33,    Edit34,
                         Edit35,    Button25,  Button33,  ComboBox2,  ComboBox5, Edit46,
                         CheckBox1, Edit27,    CheckBox2, ComboBox17, CheckBox3, TrackBar7,
                         Edit45,    CheckBox4, CheckBox5, Button8,    Button10,  PageControl5});
  BindHandlers();
}

void VarDiffuserTab::BuildChoice() {
  platform::MakeLabel(Panel3, "Тип", 8, 246);
  ComboBox2 = platform::MakeCombo(Panel3, "ComboBox2", 110, 242, 458);
  platform::FillItems(ComboBox2, variable::VarDiffuserKindItems());
  platform::SelectItem(ComboBox2, 0);

  Image3 = platform::MakeImageBox(Panel3, "Image3", 8, 276, kVarDiffuserImageWidth,
                                  kVarDiffuserImageHeight);
  // Drawn at the layout's size and scaled with the window on other screens.
  Image3->SetStretch(true);

  platform::MakeLabel(Panel3, "Размер", 280, 280);
  ComboBox5 = platform::MakeCombo(Panel3, "ComboBox5", 400, 276, 168);
  ComboBox5->setMaxVisibleItems(12);
}

void VarDiffuserTab::BuildOptions() {
  const platform::RowLayout height{.labelX = 280, .editX = 478, .editWidth = 90};
  Edit46 = platform::MakeEditRow(Panel3, height, "", "Высота установки   [м]", "Edit46", 304).edit;

  CheckBox1 = platform::MakeCheckBox(Panel3, "CheckBox1", "Начальный угол   [°]", 280, 332, 190);
  CheckBox1->setToolTip(
      "Не регулируемый - Расчет с изменяющимся начальным углом / Регулируемый - Расчет с "
      "фиксированным начальным углом");
  Edit27 = platform::MakeNumberEdit(Panel3, "Edit27", 478, 332, 90);
  CheckBox2 = platform::MakeCheckBox(Panel3, "CheckBox2", "Кол. металлических шайб", 280, 360, 190);
  CheckBox2->setToolTip(
      "Не регулируемый - Расчет с различным количеством металлических шайб / Регулируемый - "
      "Расчет с фиксированным количеством металлических шайб");
  // A fixed list: no typed text can name a washer count outside it.
  ComboBox17 = platform::MakeCombo(Panel3, "ComboBox17", 478, 360, 90, 24, false);
  platform::FillItems(ComboBox17, {"0", "1", "2", "3", "4"});

  CheckBox3 = platform::MakeCheckBox(Panel3, "CheckBox3", "Угол   [°]", 280, 388, 90);
  CheckBox3->setToolTip(
      "Не регулируемый - Расчет с изменением угла / Регулируемый - Расчет с фиксированным "
      "углом");
  TrackBar7 = new QSlider(Qt::Horizontal, Panel3);
  TrackBar7->setObjectName("TrackBar7");
  platform::SetLegacyGeometry(TrackBar7, 370, 388, 100, 24);
  TrackBar7->setTickPosition(QSlider::NoTicks);
  TrackBar7->setRange(30, 90);
  TrackBar7->setSingleStep(1);
  TrackBar7->setValue(30);
  Edit45 = platform::MakeNumberEdit(Panel3, "Edit45", 478, 388, 90);
  Edit45->setReadOnly(true);

  CheckBox4 = platform::MakeCheckBox(Panel3, "CheckBox4", "Эффект настилания", 280, 420, 190);
  CheckBox4->setToolTip(
      "Не регулируемый - Расчет не настилающейся струи / Регулируемый - Расчет настилающейся "
      "струи");
  CheckBox5 = platform::MakeCheckBox(Panel3, "CheckBox5", "A=f(dtz)", 478, 420, 90);
  CheckBox5->setToolTip("Регулируемый - Расчет угла как функции разности температур");

  Button8 = platform::MakeButton(Panel3, "Button8", "Вычислить", 280, 460, 288, 28);
  Button10 = platform::MakeButton(Panel3, "Button10", "Закрыть", 280, 496, 288, 28);
}

// X1 and X2 on one row, X3 and X4 on the next; the flow per diffuser is computed, never typed.
void VarDiffuserTab::BuildPlacementPage() {
  const platform::RowLayout left{.labelX = 16, .editX = 72, .editWidth = 64};
  const platform::RowLayout right{.labelX = 150, .editX = 206, .editWidth = 64};
  const platform::RowLayout wide{.labelX = 16, .editX = 150, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet12, text, 8, y); };
  auto row = [this](const platform::RowLayout& layout, const char* name, const char* label, int y) {
    return platform::MakeEditRow(TabSheet12, layout, "", label, name, y).edit;
  };
  heading("Расстояние от стены :", 8);
  Edit36 = row(left, "Edit36", "X1   [м]", 28);
  Edit37 = row(right, "Edit37", "X2   [м]", 28);
  Edit38 = row(left, "Edit38", "X3   [м]", 56);
  Edit39 = row(right, "Edit39", "X4   [м]", 56);
  heading("Количество :", 92);
  Edit40 = row(wide, "Edit40", "по длине - nl", 112);
  Edit41 = row(wide, "Edit41", "по ширине - nb", 140);
  heading("Расстояние по длине :", 176);
  Edit42 = row(wide, "Edit42", "dl   [м]", 196);
  heading("Расстояние по ширине :", 232);
  Edit43 = row(wide, "Edit43", "db   [м]", 252);
  heading("Расход воздуха :", 288);
  Edit44 = row(wide, "Edit44", "Vol   [л/с]", 308);
  Edit44->setReadOnly(true);
  Button11 = platform::MakeButton(TabSheet12, "Button11", "Разместить", 16, 348, 234);
  Button9 = platform::MakeButton(TabSheet12, "Button9", "Вид размещения", 16, 384, 234);
  platform::SetTabOrder(
      {Edit36, Edit37, Edit38, Edit39, Edit40, Edit41, Edit42, Edit43, Edit44, Button11, Button9});
}

void VarDiffuserTab::BindHandlers() {
  platform::BindChange(ComboBox2, [this] { ComboBox2Change(); });
  platform::BindChange(ComboBox5, [this] { ComboBox5Change(); });
  platform::BindExit(Edit46, [this] { Edit46Exit(); });
  platform::BindClick(CheckBox1, [this] { CheckBox1Click(); });
  platform::BindEnter(CheckBox1, [this] { DrawThermostatCurves(); });
  platform::BindExit(CheckBox1, [this] { CheckBox1Exit(); });
  platform::BindEnter(Edit27, [this] { DrawThermostatCurves(); });
  platform::BindExit(Edit27, [this] { Edit27Exit(); });
  platform::BindClick(CheckBox2, [this] { CheckBox2Click(); });
  platform::BindEnter(CheckBox2, [this] { DrawThermostatCurves(); });
  platform::BindExit(CheckBox2, [this] { CheckBox2Exit(); });
  platform::BindChange(ComboBox17, [this] { ComboBox17Change(); });
  platform::BindEnter(ComboBox17, [this] { DrawThermostatCurves(); });
  platform::BindExit(ComboBox17, [this] { ComboBox17Exit(); });
  platform::BindClick(CheckBox3, [this] { CheckBox3Click(); });
  platform::BindTrackChange(TrackBar7, [this] { TrackBar7Change(); });
  platform::BindClick(CheckBox4, [this] { CheckBox4Click(); });
  platform::BindClick(CheckBox5, [this] { CheckBox5Click(); });
  platform::BindClick(Button8, [this] { Button8Click(); });
  platform::BindClick(Button10, [this] { Button10Click(); });
  platform::BindExit(Edit36, [this] { Edit36Exit(); });
  platform::BindExit(Edit37, [this] { Edit37Exit(); });
  platform::BindExit(Edit38, [this] { Edit38Exit(); });
  platform::BindExit(Edit39, [this] { Edit39Exit(); });
  platform::BindExit(Edit40, [this] { Edit40Exit(); });
  platform::BindExit(Edit41, [this] { Edit41Exit(); });
  platform::BindExit(Edit42, [this] { Edit42Exit(); });
  platform::BindExit(Edit43, [this] { Edit43Exit(); });
  platform::BindClick(Button9, [this] { Button9Click(); });
  platform::BindClick(Button11, [this] { Button11Click(); });
  platform::BindEnter(PageControl5, [this] { PageControl5Enter(); });
  platform::BindExit(PageControl5, [this] { PageControl5Exit(); });
}

// Restores the tab from the project, in the program's order: the shared block, the kind with
// its size list and stored size, the options of the kind, its picture, the height, the check
// marks (which act only once the tab is ready), the placement; then the focus goes to the room
// temperature. An edit whose value is not shown keeps its text.
void VarDiffuserTab::TabSheet6Show() {
  VarDiffuserTabState& st = VarTabState();
  st.VarDiffuser_TabReady = 0;
  m_air->Show();
  ProjectState& s = State();
  platform::SelectItem(ComboBox2, s.VarDiffuser_Type);
  if (variable::IsVarDiffuserKind(s.VarDiffuser_Type)) {
    FillSizes(s.VarDiffuser_Type);
    platform::SelectItem(
        ComboBox5,
        variable::VarDiffuserSizeItem(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex).value_or(-1));
    st.VarDiffuser_KeepSize = s.VarDiffuser_Type == variable::kVarVa8 ? 0 : 1;
    ShowKindOptions(false);
    ShowKindPicture();
  }
  ShowPositive(Edit46, "%1.1f", s.VarDiffuser_MountHeight);
  CheckBox1->setChecked(s.VarDiffuser_FixedInitialAngle != 0);
  CheckBox2->setChecked(s.VarDiffuser_FixedWashers != 0);
  CheckBox4->setChecked(s.VarDiffuser_AttachedJet != 0);
  CheckBox5->setChecked(s.VarDiffuser_AngleByDtz != 0);
  platform::SelectItem(ComboBox17, s.VarDiffuser_WasherCount);
  ShowPlacement();
  platform::MoveFocus(Edit30);
  st.VarDiffuser_TabReady = 1;
}

void VarDiffuserTab::FillSizes(int type) {
  platform::FillItems(ComboBox5, variable::VarDiffuserSizeLabels(type));
  platform::SelectItem(ComboBox5, 0);
}

void VarDiffuserTab::PositionTrackBar(float angle) {
  VarDiffuserTabState& st = VarTabState();
  st.VarDiffuser_TrackBarPosition = WholeDegrees(angle);
  TrackBar7->setValue(st.VarDiffuser_TrackBarPosition);
}

void VarDiffuserTab::ShowBladeAngle() { ShowAngle(Edit45, State().VarDiffuser_BladeAngle); }

bool VarDiffuserTab::ThermostatAngle() {
  ProjectState& s = State();
  auto status = variable::Diffuser_AngleBlades(s, s.VarDiffuser_BladeAngle);
  if (!status) {
    ReportError(status.error());
    return false;
  }
  return true;
}

bool VarDiffuserTab::AttachedJetPossible() const {
  const ProjectState& s = State();
  return !variable::VarDiffuserHeating(s) && s.VarDiffuser_MountHeight == s.Room_Height;
}

void VarDiffuserTab::ShowKindOptions(bool change) {
  ProjectState& s = State();
  VarDiffuserTabState& st = VarTabState();
  const bool heating = variable::VarDiffuserHeating(s);
  switch (s.VarDiffuser_Type) {
    case variable::kVarDe11:
      st.VarDiffuser_AngleLocked = 0;
      CheckBox1->setEnabled(false);
      Edit27->clear();
      Enable({Edit27, CheckBox2, ComboBox17}, false);
      CheckBox3->setEnabled(true);
      if (s.VarDiffuser_FixedAngle != 0) {
        PositionTrackBar(s.VarDiffuser_BladeAngle);
        TrackBar7->setEnabled(true);
        ShowBladeAngle();
        Edit45->setEnabled(true);
        CheckBox5->setEnabled(false);
        if (!change) CheckBox3->setChecked(true);
      } else {
        if (change) PositionTrackBar(s.VarDiffuser_BladeAngle);
        TrackBar7->setEnabled(false);
        Edit45->clear();
        Edit45->setEnabled(false);
        CheckBox5->setEnabled(true);
        if (!change) CheckBox3->setChecked(false);
      }
      CheckBox4->setEnabled(AttachedJetPossible());
      break;
    case variable::kVarZa11va:
      st.VarDiffuser_AngleLocked = 0;
      ShowZa11vaOptions(change ? variable::Za11vaOccasion::KindChange
                               : variable::Za11vaOccasion::Show);
      Enable({CheckBox3, TrackBar7, Edit45, CheckBox4, CheckBox5}, false);
      break;
    case variable::kVarVa8:
      CheckBox1->setEnabled(false);
      Edit27->clear();
      Enable({Edit27, CheckBox2, ComboBox17, CheckBox3, CheckBox5, TrackBar7, Edit45}, false);
      if (!change) CheckBox3->setChecked(false);
      CheckBox4->setEnabled(AttachedJetPossible());
      HoldVa8BladeAngle(heating);
      break;
    default:
      break;
  }
}

// The ZA-11VA's options as their rules give them (design/variable/za11va_options.h).
void VarDiffuserTab::ShowZa11vaOptions(variable::Za11vaOccasion occasion) {
  const ProjectState& s = State();
  const variable::Za11vaOptions o = variable::Za11vaOptionsFor(
      variable::VarDiffuserHeating(s), s.VarDiffuser_FixedInitialAngle != 0,
      s.VarDiffuser_FixedWashers != 0, occasion);
  CheckBox1->setEnabled(o.initialAngleBox);
  if (o.showInitialAngle) ShowAngle(Edit27, s.VarDiffuser_InitialAngle);
  Edit27->setEnabled(o.initialAngleEdit);
  CheckBox2->setEnabled(o.washerBox);
  ComboBox17->setEnabled(o.washerCount);
  if (o.positionTrackBar) PositionTrackBar(s.VarDiffuser_BladeAngle);
  switch (o.bladeAngle) {
    case variable::Za11vaBladeAngle::Kept:
      break;
    case variable::Za11vaBladeAngle::Cleared:
      Edit45->clear();
      break;
    case variable::Za11vaBladeAngle::Stored:
      ShowBladeAngle();
      break;
    case variable::Za11vaBladeAngle::Thermostat:
      if (ThermostatAngle()) ShowBladeAngle();
      break;
  }
}

// After the shared block stored a new supply temperature: the kind as the box shows it, and
// the thermostat's or the VA-8's options for the new mode.
void VarDiffuserTab::AfterSupplyTemperature() {
  ProjectState& s = State();
  s.VarDiffuser_Type = ComboBox2->currentIndex();
  if (s.VarDiffuser_Type == variable::kVarZa11va)
    ShowZa11vaOptions(variable::Za11vaOccasion::SupplyChange);
  if (s.VarDiffuser_Type == variable::kVarVa8) HoldVa8BladeAngle(variable::VarDiffuserHeating(s));
}

// The VA-8 holds its blades at 30° in cooling, the track bar with them; heating frees them.
void VarDiffuserTab::HoldVa8BladeAngle(bool heating) {
  VarDiffuserTabState& st = VarTabState();
  if (heating) {
    st.VarDiffuser_AngleLocked = 0;
    Edit45->clear();
    return;
  }
  State().VarDiffuser_BladeAngle = kVa8CoolingAngle;
  PositionTrackBar(kVa8CoolingAngle);
  ShowBladeAngle();
  st.VarDiffuser_AngleLocked = 1;
}

// The placement edits; a single diffuser on an axis shows its spacing 0.00 (then the stored
// spacing, if any).
void VarDiffuserTab::ShowPlacement() {
  const ProjectState& s = State();
  ShowPositive(Edit36, "%1.2f", s.VarDiffuser_X1);
  ShowPositive(Edit37, "%1.2f", s.VarDiffuser_X2);
  ShowPositive(Edit38, "%1.2f", s.VarDiffuser_X3);
  ShowPositive(Edit39, "%1.2f", s.VarDiffuser_X4);
  if (s.VarDiffuser_nl > 0) ShowCount(Edit40, s.VarDiffuser_nl);
  if (s.VarDiffuser_nb > 0) ShowCount(Edit41, s.VarDiffuser_nb);
  if (s.VarDiffuser_nl == 1) ShowLength(Edit42, 0);
  ShowPositive(Edit42, "%1.2f", s.VarDiffuser_dl);
  if (s.VarDiffuser_nb == 1) ShowLength(Edit43, 0);
  ShowPositive(Edit43, "%1.2f", s.VarDiffuser_db);
  ShowPositive(Edit44, "%1.1f", s.VarDiffuser_FlowPerDiffuser);
}

void VarDiffuserTab::ShowKindPicture() {
  const std::string_view file = variable::VarDiffuserPictureFile(State().VarDiffuser_Type);
  if (file.empty()) return;
  platform::ShowCentred(Image3, std::string(file), kVarDiffuserImageWidth, kVarDiffuserImageHeight);
}

void VarDiffuserTab::UpdateFlowPerDiffuser() {
  ProjectState& s = State();
  if (terminal::FlowPerTerminal(s.Air_Flow, s.VarDiffuser_nl, s.VarDiffuser_nb,
                                s.VarDiffuser_FlowPerDiffuser) ==
      terminal::kFlowPerTerminalCurrent) {
    platform::ShowNumber(Edit44, "%1.1f", s.VarDiffuser_FlowPerDiffuser);
  }
}

// A new kind: its size list, keeping the stored size where the DE-11 list holds it and the new
// list has it; its options and picture. Text typed into the box that names no kind (index −1)
// is stored as the kind and changes nothing else.
void VarDiffuserTab::ComboBox2Change() {
  ProjectState& s = State();
  VarDiffuserTabState& st = VarTabState();
  s.VarDiffuser_Type = ComboBox2->currentIndex();
  if (!variable::IsVarDiffuserKind(s.VarDiffuser_Type)) return;
  FillSizes(s.VarDiffuser_Type);
  const bool keep = st.VarDiffuser_KeepSize == 1;
  switch (s.VarDiffuser_Type) {
    case variable::kVarDe11:
    case variable::kVarZa11va: {
      const int first = s.VarDiffuser_Type == variable::kVarDe11 ? 0 : 2;
      const std::optional<int> item =
          variable::VarDiffuserSizeItem(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex);
      if (keep && item) {
        platform::SelectItem(ComboBox5, *item);
      } else {
        s.VarDiffuser_SizeIndex = first;
      }
      break;
    }
    default:
      s.VarDiffuser_SizeIndex = 0;
      break;
  }
  st.VarDiffuser_KeepSize = s.VarDiffuser_Type == variable::kVarVa8 ? 0 : 1;
  ShowKindOptions(true);
  ShowKindPicture();
}

// Typed text that names no size stores −1, which the checks before the results refuse.
void VarDiffuserTab::ComboBox5Change() {
  ProjectState& s = State();
  s.VarDiffuser_SizeIndex =
      variable::VarDiffuserSizeIndexOfItem(s.VarDiffuser_Type, ComboBox5->currentIndex());
}

void VarDiffuserTab::Edit46Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit46, "Определите высоту установки диффузора !");
  if (!typed) return;
  ProjectState& s = State();
  const float h = platform::ToStoredFloat(*typed);
  if (h > s.Room_Height) {
    platform::RefuseInput(Edit46, "Высота установки диффузора превышает высоту помещения !");
    Edit46->clear();
    return;
  }
  s.VarDiffuser_MountHeight = h;
  // Unchecking runs the box's click, which clears the attached-jet flag.
  switch (s.VarDiffuser_Type) {
    case variable::kVarDe11:
      CheckBox4->setEnabled(AttachedJetPossible());
      if (!CheckBox4->isEnabled()) CheckBox4->setChecked(false);
      break;
    case variable::kVarZa11va:
      CheckBox4->setEnabled(false);
      CheckBox4->setChecked(false);
      break;
    case variable::kVarVa8:
      if (AttachedJetPossible()) {
        CheckBox4->setEnabled(true);
        platform::MoveFocus(CheckBox4);
      } else {
        platform::MoveFocus(Button8);
        CheckBox4->setEnabled(false);
        CheckBox4->setChecked(false);
      }
      break;
    default:
      break;
  }
}

void VarDiffuserTab::CheckBox1Click() {
  if (VarTabState().VarDiffuser_TabReady != 1) return;
  ProjectState& s = State();
  if (s.VarDiffuser_FixedInitialAngle != 0) {
    Edit27->clear();
    Edit27->setEnabled(false);
    Edit45->clear();
    s.VarDiffuser_FixedInitialAngle = 0;
    return;
  }
  ShowAngle(Edit27, s.VarDiffuser_InitialAngle);
  Edit27->setEnabled(true);
  s.VarDiffuser_BladeAngle = s.VarDiffuser_InitialAngle;
  PositionTrackBar(s.VarDiffuser_BladeAngle);
  ShowBladeAngle();
  s.VarDiffuser_FixedInitialAngle = 1;
}

// The initial angle is stored as typed, also outside 30 … 50° after its message; the blade
// angle follows from it in every case.
void VarDiffuserTab::Edit27Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit27, "Определите начальный угол поворота лопаток !");
  if (!typed) return;
  ProjectState& s = State();
  s.VarDiffuser_InitialAngle = platform::ToStoredFloat(*typed);
  if (s.VarDiffuser_InitialAngle < 30) {
    platform::ShowInputMessage("Mинимальное значение начального угла  30° !");
    platform::MoveFocus(Edit27);
  } else if (s.VarDiffuser_InitialAngle > 50) {
    platform::ShowInputMessage("Максимальное значение начального угла 50° !");
    platform::MoveFocus(Edit27);
  }
  if (!ThermostatAngle()) return;
  ShowBladeAngle();
  DrawThermostatCurves();
}

void VarDiffuserTab::CheckBox2Click() {
  if (VarTabState().VarDiffuser_TabReady != 1) return;
  ProjectState& s = State();
  if (s.VarDiffuser_FixedWashers != 0) {
    ComboBox17->setEnabled(false);
    Edit45->clear();
    s.VarDiffuser_FixedWashers = 0;
    return;
  }
  platform::SelectItem(ComboBox17, s.VarDiffuser_WasherCount);
  ComboBox17->setEnabled(true);
  if (!ThermostatAngle()) return;
  PositionTrackBar(s.VarDiffuser_BladeAngle);
  ShowBladeAngle();
  s.VarDiffuser_FixedWashers = 1;
}

void VarDiffuserTab::ComboBox17Change() {
  ProjectState& s = State();
  s.VarDiffuser_WasherCount = ComboBox17->currentIndex();
  if (!ThermostatAngle()) return;
  ShowBladeAngle();
  DrawThermostatCurves();
}

void VarDiffuserTab::CheckBox3Click() {
  if (VarTabState().VarDiffuser_TabReady != 1) return;
  ProjectState& s = State();
  if (s.VarDiffuser_FixedAngle != 0) {
    TrackBar7->setEnabled(false);
    Edit45->clear();
    Edit45->setEnabled(false);
    CheckBox5->setEnabled(true);
    s.VarDiffuser_FixedAngle = 0;
    return;
  }
  PositionTrackBar(s.VarDiffuser_BladeAngle);
  TrackBar7->setEnabled(true);
  ShowBladeAngle();
  Edit45->setEnabled(true);
  CheckBox5->setEnabled(false);
  s.VarDiffuser_FixedAngle = 1;
}

void VarDiffuserTab::TrackBar7Change() {
  ProjectState& s = State();
  if (s.VarDiffuser_AttachedJet != 0 || VarTabState().VarDiffuser_AngleLocked != 0) return;
  s.VarDiffuser_BladeAngle = static_cast<float>(TrackBar7->value());
  ShowBladeAngle();
}

// The attached jet of the DE-11 and the VA-8 leaves the blades at 30°.
void VarDiffuserTab::CheckBox4Click() {
  if (VarTabState().VarDiffuser_TabReady != 1) return;
  ProjectState& s = State();
  if (s.VarDiffuser_AttachedJet != 0) {
    s.VarDiffuser_AttachedJet = 0;
    return;
  }
  if (s.VarDiffuser_Type == variable::kVarDe11 || s.VarDiffuser_Type == variable::kVarVa8) {
    s.VarDiffuser_BladeAngle = 30;
    PositionTrackBar(30);
    ShowAngle(Edit45, 30);
  }
  s.VarDiffuser_AttachedJet = 1;
}

void VarDiffuserTab::CheckBox5Click() {
  if (VarTabState().VarDiffuser_TabReady != 1) return;
  ProjectState& s = State();
  if (s.VarDiffuser_AngleByDtz != 0) {
    s.VarDiffuser_AngleByDtz = 0;
    return;
  }
  s.Room_AllowedVelocity = 0.2f;
  platform::ShowNumber(Edit31, "%1.2f", s.Room_AllowedVelocity);
  s.VarDiffuser_AngleByDtz = 1;
}

// The curves replace the picture, drawn at the box's size.
void VarDiffuserTab::DrawThermostatCurves() {
  auto drawn = Image3->SetDrawing(
      [s = State()](platform::Canvas& c) { return variable::Diffuser_CharacteristicCurves(s, c); });
  if (!drawn) ReportError(drawn.error());
}

void VarDiffuserTab::CheckBox1Exit() {
  if (State().VarDiffuser_FixedInitialAngle == 0) ShowKindPicture();
}

void VarDiffuserTab::CheckBox2Exit() {
  if (State().VarDiffuser_FixedWashers == 0) ShowKindPicture();
}

void VarDiffuserTab::ComboBox17Exit() { ShowKindPicture(); }

// Only the first check that fails is shown; a blade angle brought to its limit is shown on the
// track bar and in its edit too. Then the results window of the kind.
void VarDiffuserTab::Button8Click() {
  ProjectState& s = State();
  const variable::VarDiffuserCheck check = variable::VarDiffuserResultsCheck(s);
  if (check.failed) {
    if (check.limitedAngle) s.VarDiffuser_BladeAngle = *check.limitedAngle;
    platform::ShowFailedCheck(this, *check.failed);
    if (check.limitedAngle) {
      PositionTrackBar(s.VarDiffuser_BladeAngle);
      ShowBladeAngle();
    }
    return;
  }
  switch (variable::VarDiffuserResultsOf(s.VarDiffuser_Type)) {
    case variable::VarDiffuserResults::De11:
      OpenDe11Results(window());
      break;
    case variable::VarDiffuserResults::Va8:
      OpenVa8Results(window());
      break;
    case variable::VarDiffuserResults::None:
      break;
  }
}

void VarDiffuserTab::Button10Click() { window()->close(); }

// The distances are stored as typed, with no new counts or spacings; a distance below 0 (a
// diffuser outside the room) is refused with the edit's message and stays stored, so that
// "Вычислить" refuses it too. An accepted start distance moves the end distance that follows
// from it (FollowStart).
void VarDiffuserTab::Edit36Exit() {
  if (ReadWallDistance(Edit36, State().VarDiffuser_X1, variable::kVarWallDistanceBlank[0],
                       variable::kVarWallDistanceBlank[0], 0)) {
    FollowStart(LengthEdits());
  }
}

void VarDiffuserTab::Edit37Exit() {
  ReadWallDistance(Edit37, State().VarDiffuser_X2, variable::kVarWallDistanceBlank[1],
                   variable::kVarWallDistanceBlank[1], 0);
}

void VarDiffuserTab::Edit38Exit() {
  if (ReadWallDistance(Edit38, State().VarDiffuser_X3, variable::kVarWallDistanceBlank[2],
                       variable::kVarWallDistanceBlank[2], 0)) {
    FollowStart(WidthEdits());
  }
}

void VarDiffuserTab::Edit39Exit() {
  ReadWallDistance(Edit39, State().VarDiffuser_X4, variable::kVarWallDistanceBlank[3],
                   variable::kVarWallDistanceBlank[3], 0);
}

PlacementAxisEdits VarDiffuserTab::LengthEdits() const {
  return PlacementAxisEdits{
      .start = Edit36,
      .end = Edit37,
      .count = Edit40,
      .spacing = Edit42,
      .countBlank = "Определите количество диффузоров вдоль длинной стены помещения !",
      .spacingBlank = "Определите расстояние по длине помещения !",
      .countRefused = "Определите количество диффузоров вдоль длинной стены помещения !",
      .read = variable::VarDiffuserLengthAxis,
      .store = variable::StoreVarDiffuserLengthAxis,
      .extent = &ProjectState::Room_Length};
}

PlacementAxisEdits VarDiffuserTab::WidthEdits() const {
  return PlacementAxisEdits{
      .start = Edit38,
      .end = Edit39,
      .count = Edit41,
      .spacing = Edit43,
      .countBlank = "Определите количество диффузоров вдоль короткой стены помещения !",
      .spacingBlank = "Определите расстояние по ширине помещения !",
      .countRefused = "Определите количество диффузоров вдоль короткой стены помещения !",
      .read = variable::VarDiffuserWidthAxis,
      .store = variable::StoreVarDiffuserWidthAxis,
      .extent = &ProjectState::Room_Width};
}

void VarDiffuserTab::Edit40Exit() { CountExit(LengthEdits()); }
void VarDiffuserTab::Edit41Exit() { CountExit(WidthEdits()); }
void VarDiffuserTab::Edit42Exit() { SpacingExit(LengthEdits()); }
void VarDiffuserTab::Edit43Exit() { SpacingExit(WidthEdits()); }

// The count is stored at once (truncated) and the flow per diffuser follows; then the axis is
// refitted. A spacing below the minimum distance for the flow and size is reported and stays
// stored and shown; the focus stays in the count edit, so that the click that left it is not
// carried out (it would open the layout just refused). A count beyond the int range is refused
// unstored.
void VarDiffuserTab::CountExit(const PlacementAxisEdits& edits) {
  const std::optional<CountExitDone> done =
      CountEditExit(edits, 0, [this] { UpdateFlowPerDiffuser(); });
  if (!done || (done->solved != terminal::TerminalCountSolved::Spaced &&
                done->solved != terminal::TerminalCountSolved::TooClose)) {
    return;
  }
  float minimum = 0;
  auto status = variable::Diffuser_MinimumDistance(State(), minimum);
  if (!status) {
    ReportError(status.error());
    return;
  }
  if (*status == variable::kVarLookupFound && done->axis.spacing < minimum) {
    platform::RefuseInput(edits.count, variable::VarMinimumDistanceMessage(minimum).text);
  }
  ShowLength(edits.spacing, done->axis.spacing);
}

// The typed spacing chooses the count; the spacing shown is the one that follows from it, and
// no minimum is tested. The flow per diffuser follows.
void VarDiffuserTab::SpacingExit(const PlacementAxisEdits& edits) {
  const std::optional<terminal::TerminalSpacingSolved> solved = SpacingEditExit(edits);
  if (!solved) return;
  if (*solved == terminal::TerminalSpacingSolved::Refused) {
    // No count an int can hold comes closest to so small a spacing.
    platform::RefuseInput(edits.spacing, edits.spacingBlank);
    return;
  }
  UpdateFlowPerDiffuser();
}

void VarDiffuserTab::Button9Click() {
  if (auto failed = variable::VarDiffuserPlanCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  OpenVariablePlanView(window());
}

// The grid found is shown, with the density warning where it applies, and the plan opens; a
// search without a result says so and changes nothing.
void VarDiffuserTab::Button11Click() {
  ProjectState& s = State();
  auto placed = variable::PlaceVarDiffusersAutomatically(s);
  if (!placed) {
    ReportError(placed.error());
    return;
  }
  if (*placed == variable::VarAutoPlacement::NotFound) {
    platform::ShowMessage(variable::kVarPlacementNotFound, variable::kVarPlacementCaption,
                          platform::MsgIcon::Warning);
    return;
  }
  ShowLength(Edit42, s.VarDiffuser_dl);
  ShowLength(Edit43, s.VarDiffuser_db);
  ShowLength(Edit36, s.VarDiffuser_X1);
  ShowLength(Edit37, s.VarDiffuser_X2);
  ShowLength(Edit38, s.VarDiffuser_X3);
  ShowLength(Edit39, s.VarDiffuser_X4);
  ShowCount(Edit40, s.VarDiffuser_nl);
  ShowCount(Edit41, s.VarDiffuser_nb);
  platform::ShowNumber(Edit44, "%1.1f", s.VarDiffuser_FlowPerDiffuser);
  if (variable::VarDiffuserDensityTooHigh(s)) {
    platform::ShowMessage(variable::kVarDensityWarning, variable::kVarPlacementCaption,
                          platform::MsgIcon::Warning);
  }
  OpenVariablePlanView(window());
}

// The legend is drawn on a fresh picture of the box's size, whatever the box showed.
void VarDiffuserTab::PageControl5Enter() {
  Image3->SetDrawing(
      [](platform::Canvas& c) { terminal::DrawLegendSketch(c, terminal::LegendKind::Squares); });
}

void VarDiffuserTab::PageControl5Exit() { ShowKindPicture(); }

}  // namespace mur5
