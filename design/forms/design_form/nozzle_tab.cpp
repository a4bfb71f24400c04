#include "design/forms/design_form/nozzle_tab.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/forms/design_form/tab_edits.h"
#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/forms/nozzle/duct_nozzle_results_form.h"
#include "design/forms/nozzle/ceiling_nozzle_results_form.h"
#include "design/forms/nozzle/wall_nozzle_results_form.h"
#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/nozzle_checks.h"
#include "design/nozzle/nozzle_placement.h"
#include "design/nozzle/nozzle_rules.h"
#include "design/nozzle/nozzle_sketch.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/project_state.h"
#include "design/terminal/terminal_flow.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

void ShowLength(QLineEdit* edit, float value) { platform::ShowNumber(edit, "%1.2f", value); }

}  // namespace

NozzleTab::NozzleTab(QWidget* form) : QWidget(form) {
  Panel7 = platform::MakePanel(this, "Panel7", 4, 4, 460, 540);
  TerminalAirRules rules;
  rules.changeRateRefreshesTerminal = true;
  rules.showStartsDerivation = false;
  rules.refreshTerminal = [this] { UpdateFlowPerNozzle(); };
  m_air = std::make_unique<TerminalAirBlock>(
      Panel7,
      TerminalAirNames{"Edit99", "Edit100", "Edit101", "Edit102", "Edit103", "Edit104", "Edit105",
                       "Button29", "Button36"},
      std::move(rules));
  Edit99 = m_air->roomTemperature;
  Edit100 = m_air->supplyTemperature;
  Edit101 = m_air->velocity;
  Edit102 = m_air->rate;
  Edit103 = m_air->flow;
  Edit104 = m_air->changeRate;
  Edit105 = m_air->soundLevel;
  Button29 = m_air->acoustics;
  Button36 = m_air->flowButton;
  BuildChoice();
  PageControl7 = platform::MakePageControl(this, "PageControl7", 470, 4, 416, 540);
  TabSheet15 = platform::AddPage(PageControl7, "TabSheet15", "Разместить");
  TabSheet16 = platform::AddPage(PageControl7, "TabSheet16", "Установка");
  TabSheet18 = platform::AddPage(PageControl7, "TabSheet18", "Воздуховод");
  BuildPlacementPage();
  BuildMountingPage();
  BuildDuctPage();
  platform::SetTabOrder({Edit99, Edit100, Edit101, Edit102, Edit103, Edit104, Edit105, Button29,
                         Button36, ComboBox13, ComboBox15, ComboBox14, Edit28, Edit106, Button27,
                         Button28, PageControl7});
  BindHandlers();
}

// The type and the mode across the panel, the picture below them and beside it the size, the
// two angles and the commands. The mode has a row of its own: "Противоположные воздуховоды"
// needs more than the column beside the picture.
void NozzleTab::BuildChoice() {
  platform::MakeLabel(Panel7, "Тип сопла", 8, 246);
  ComboBox13 = platform::MakeCombo(Panel7, "ComboBox13", 110, 242, 342);
  platform::FillItems(ComboBox13, nozzle::NozzleTypeItems());
  platform::SelectItem(ComboBox13, 0);
  platform::MakeLabel(Panel7, "Способы раздачи воздуха", 8, 276);
  ComboBox15 = platform::MakeCombo(Panel7, "ComboBox15", 170, 272, 282);

  Image6 = platform::MakeImageBox(Panel7, "Image6", 8, 306, kNozzleImageWidth, kNozzleImageHeight);
  // Drawn at the layout's size and scaled with the window on other screens.
  Image6->SetStretch(true);

  platform::MakeLabel(Panel7, "Размеры сопла   [мм]", 280, 306);
  ComboBox14 = platform::MakeCombo(Panel7, "ComboBox14", 280, 324, 172);
  Label76 = platform::MakeLabel(Panel7, "Label76", "Угол установки   [°]", 280, 354);
  Edit28 = platform::MakeNumberEdit(Panel7, "Edit28", 280, 372, 172);
  platform::MakeLabel(Panel7, "Угол струи   [°]", 280, 400);
  Edit106 = platform::MakeNumberEdit(Panel7, "Edit106", 280, 418, 172);

  Button27 = platform::MakeButton(Panel7, "Button27", "Вычислить", 280, 450, 172, 28);
  Button28 = platform::MakeButton(Panel7, "Button28", "Закрыть", 280, 484, 172, 28);
}

// X1 and X2 on one row, X3 and X4 on the next; the flow per nozzle is computed, never typed.
void NozzleTab::BuildPlacementPage() {
  const platform::RowLayout left{.labelX = 16, .editX = 88, .editWidth = 90};
  const platform::RowLayout right{.labelX = 208, .editX = 280, .editWidth = 90};
  const platform::RowLayout wide{.labelX = 16, .editX = 160, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet15, text, 8, y); };
  auto row = [this](const platform::RowLayout& layout, const char* labelName, const char* name,
                    const char* label, int y) {
    return platform::MakeEditRow(TabSheet15, layout, labelName, label, name, y);
  };
  heading("Расстояние от стены :", 8);
  const platform::EditRow x1 = row(left, "Label170", "Edit107", "X1   [м]", 28);
  const platform::EditRow x2 = row(right, "Label171", "Edit108", "X2   [м]", 28);
  Label170 = x1.label;
  Edit107 = x1.edit;
  Label171 = x2.label;
  Edit108 = x2.edit;
  Edit109 = row(left, "", "Edit109", "X3   [м]", 56).edit;
  Edit110 = row(right, "", "Edit110", "X4   [м]", 56).edit;
  heading("Количество сопел :", 92);
  Edit111 = row(wide, "", "Edit111", "по ширине - nb", 112).edit;
  heading("Расстояние по ширине :", 148);
  Edit112 = row(wide, "", "Edit112", "db   [м]", 168).edit;
  heading("Высота установки :", 204);
  Edit113 = row(wide, "", "Edit113", "H   [м]", 224).edit;
  heading("Расход воздуха через сопло :", 260);
  Edit115 = row(wide, "", "Edit115", "Vol   [л/с]", 280).edit;
  Edit115->setReadOnly(true);
  Button31 = platform::MakeButton(TabSheet15, "Button31", "Вид размещения", 16, 320, 234);
  platform::SetTabOrder(
      {Edit107, Edit108, Edit109, Edit110, Edit111, Edit112, Edit113, Edit115, Button31});
}

// A new form starts axial with the 1 m/s class checked; the tab's show checks the stored ones.
void NozzleTab::BuildMountingPage() {
  QGroupBox* mounting = platform::MakeGroupBox(TabSheet16, "", "Установка", 8, 8, 396, 92);
  RadioButton7 = platform::MakeRadio(mounting, "RadioButton7", "Осевая установка", 16, 28, 360);
  RadioButton8 =
      platform::MakeRadio(mounting, "RadioButton8", "Перпендикулярнaя установка", 16, 56, 360);
  GroupBox4 =
      platform::MakeGroupBox(TabSheet16, "GroupBox4", "Скорость в воздуховоде", 8, 112, 396, 124);
  const char* const captions[] = {"vk = 1м/с", "vk = 2м/с", "vk = 3м/с",
                                  "vk = 5м/с", "vk = 7м/с", "vk = 10м/с"};
  const char* const names[] = {"RadioButton9",  "RadioButton10", "RadioButton11",
                               "RadioButton12", "RadioButton13", "RadioButton16"};
  QRadioButton** const radios[] = {&RadioButton9,  &RadioButton10, &RadioButton11,
                                   &RadioButton12, &RadioButton13, &RadioButton16};
  for (int i = 0; i < nozzle::kDuctVelocityClassCount; ++i) {
    const int column = i / 3;
    *radios[i] = platform::MakeRadio(GroupBox4, names[i], captions[i], 16 + 192 * column,
                                     28 + 28 * (i % 3), 170);
  }
  RadioButton7->setChecked(true);
  RadioButton9->setChecked(true);
  GroupBox4->hide();
  platform::SetTabOrder({RadioButton7, RadioButton9});
}

void NozzleTab::BuildDuctPage() {
  platform::MakeLabel(TabSheet18, "Размеры воздуховода ( ISO 7807 )", 8, 8);
  platform::MakeLabel(TabSheet18, "D   [мм]", 16, 32);
  ComboBox18 = platform::MakeCombo(TabSheet18, "ComboBox18", 160, 28, 90);
  ComboBox18->setMaxVisibleItems(14);
  platform::MakeLabel(TabSheet18, "Скорость в воздуховоде", 8, 64);
  const platform::RowLayout wide{.labelX = 16, .editX = 160, .editWidth = 90};
  Edit116 = platform::MakeEditRow(TabSheet18, wide, "", "vk   [м/с]", "Edit116", 84).edit;
  Edit116->setReadOnly(true);
}

void NozzleTab::BindHandlers() {
  platform::BindChange(ComboBox13, [this] { ComboBox13Change(); });
  platform::BindChange(ComboBox14, [this] { ComboBox14Change(); });
  platform::BindChange(ComboBox15, [this] { ComboBox15Change(); });
  platform::BindEnter(Edit28, [this] { Edit28Enter(); });
  platform::BindExit(Edit28, [this] { Edit28Exit(); });
  platform::BindExit(Edit106, [this] { Edit106Exit(); });
  platform::BindClick(Button27, [this] { Button27Click(); });
  platform::BindClick(Button28, [this] { Button28Click(); });
  platform::BindExit(Edit107, [this] { Edit107Exit(); });
  platform::BindExit(Edit108, [this] { Edit108Exit(); });
  platform::BindExit(Edit109, [this] { Edit109Exit(); });
  platform::BindExit(Edit110, [this] { Edit110Exit(); });
  platform::BindExit(Edit111, [this] { Edit111Exit(); });
  platform::BindExit(Edit112, [this] { Edit112Exit(); });
  platform::BindExit(Edit113, [this] { Edit113Exit(); });
  platform::BindClick(Button31, [this] { Button31Click(); });
  platform::BindEnter(PageControl7, [this] { PageControl7Enter(); });
  platform::BindExit(PageControl7, [this] { PageControl7Exit(); });
  platform::BindClick(RadioButton7, [this] { RadioButton7Click(); });
  platform::BindClick(RadioButton8, [this] { RadioButton8Click(); });
  platform::BindClick(RadioButton9, [this] { RadioButton9Click(); });
  platform::BindClick(RadioButton10, [this] { RadioButton10Click(); });
  platform::BindClick(RadioButton11, [this] { RadioButton11Click(); });
  platform::BindClick(RadioButton12, [this] { RadioButton12Click(); });
  platform::BindClick(RadioButton13, [this] { RadioButton13Click(); });
  platform::BindClick(RadioButton16, [this] { RadioButton16Click(); });
  platform::BindChange(ComboBox18, [this] { ComboBox18Change(); });
}

// Restores the tab from the project, in the program's order: the shared block (the derivation
// flag stays as it is), the type's picture and size list with the outlet data, the mode with
// its controls (H and the mounting as stored), the angles and the placement, the mounting and
// class buttons of the walls and the ceiling, the duct size and, for the ducts, the duct
// velocity (the class as stored); then the focus goes to the room temperature.
void NozzleTab::TabSheet14Show() {
  m_air->Show();
  ProjectState& s = State();
  ShowNozzleTypePicture();
  platform::SelectItem(ComboBox13, s.Nozzle_Type);
  ShowSizes(s.Nozzle_Type, s.Nozzle_SizeIndex);
  nozzle::StoreNozzleOutlet(s);
  platform::FillItems(ComboBox15, nozzle::NozzleModeItems());
  platform::SelectItem(ComboBox15, s.Nozzle_Mode);
  ShowModeControls(true);
  ShowPlacement();
  if (!nozzle::NozzleModeControlsOf(s.Nozzle_Mode).ducts) ShowMounting();
  platform::FillItems(ComboBox18, nozzle::DuctSizeItems());
  platform::SelectItem(ComboBox18, s.Nozzle_DuctDiameterIndex);
  s.Nozzle_DuctDiameter = nozzle::DuctDiameterOf(s.Nozzle_DuctDiameterIndex);
  UpdateDuctVelocity(false);
  platform::MoveFocus(Edit99);
}

void NozzleTab::ShowSizes(int type, int sizeIndex) {
  platform::FillItems(ComboBox14, nozzle::NozzleSizeLabels(type));
  platform::SelectItem(ComboBox14, sizeIndex);
}

void NozzleTab::ShowModeControls(bool fromShow) {
  ProjectState& s = State();
  const nozzle::NozzleModeControls c = nozzle::NozzleModeControlsOf(s.Nozzle_Mode);
  for (QWidget* w : {static_cast<QWidget*>(Label170), static_cast<QWidget*>(Label171),
                     static_cast<QWidget*>(Edit107), static_cast<QWidget*>(Edit108)}) {
    w->setEnabled(c.sideDistances);
  }
  Edit113->setReadOnly(c.roomHeight);
  if (c.roomHeight) {
    s.Nozzle_MountHeight = s.Room_Height;
    ShowLength(Edit113, s.Nozzle_MountHeight);
  } else if (!fromShow) {
    // The stored height stays: the edit asks for it again.
    Edit113->clear();
  }
  Label76->setEnabled(c.installAngle);
  Edit28->setEnabled(c.installAngle);
  PageControl7->SetPageVisible(PageControl7->indexOf(TabSheet16), !c.ducts);
  PageControl7->SetPageVisible(PageControl7->indexOf(TabSheet18), c.ducts);
  if (fromShow) return;
  if (c.ducts) {
    s.Nozzle_Mounting = 1;
  } else {
    // Checking the axial button runs its click when the check changes.
    RadioButton7->setChecked(true);
    s.Nozzle_Mounting = 0;
    GroupBox4->hide();
  }
}

void NozzleTab::ShowPlacement() {
  const ProjectState& s = State();
  platform::ShowNumber(Edit28, "%1.0f", s.Nozzle_InstallAngle);
  platform::ShowNumber(Edit106, "%1.0f", s.Nozzle_JetAngle);
  if (nozzle::NozzleModeControlsOf(s.Nozzle_Mode).sideDistances) {
    ShowPositive(Edit107, "%1.2f", s.Nozzle_X1);
    ShowPositive(Edit108, "%1.2f", s.Nozzle_X2);
  }
  ShowPositive(Edit109, "%1.2f", s.Nozzle_X3);
  ShowPositive(Edit110, "%1.2f", s.Nozzle_X4);
  if (s.Nozzle_nb > 0) ShowCount(Edit111, s.Nozzle_nb);
  if (s.Nozzle_nb == 1) ShowLength(Edit112, s.Nozzle_db);
  ShowPositive(Edit112, "%1.2f", s.Nozzle_db);
  ShowPositive(Edit113, "%1.2f", s.Nozzle_MountHeight);
  ShowPositive(Edit115, "%1.1f", s.Nozzle_FlowPerNozzle);
}

// The stored mounting and class checked, neither changed by the clicks this runs.
void NozzleTab::ShowMounting() {
  const ProjectState& s = State();
  m_restoring = true;
  if (s.Nozzle_Mounting == 0) RadioButton7->setChecked(true);
  if (s.Nozzle_Mounting == 1) RadioButton8->setChecked(true);
  if (QRadioButton* radio = ClassRadio(s.Nozzle_DuctVelocityClass)) radio->setChecked(true);
  m_restoring = false;
  GroupBox4->setVisible(s.Nozzle_Mounting == 1);
}

void NozzleTab::ShowNozzleTypePicture() {
  const std::string_view file = nozzle::NozzlePictureFile(State().Nozzle_Type);
  if (file.empty()) return;
  platform::ShowCentred(Image6, std::string(file), kNozzleImageWidth, kNozzleImageHeight);
}

void NozzleTab::UpdateFlowPerNozzle() {
  ProjectState& s = State();
  if (nozzle::FlowPerNozzle(s.Air_Flow, s.Nozzle_Mode, s.Nozzle_nb, s.Nozzle_FlowPerNozzle) ==
      terminal::kFlowPerTerminalCurrent) {
    platform::ShowNumber(Edit115, "%1.1f", s.Nozzle_FlowPerNozzle);
  }
}

void NozzleTab::UpdateDuctVelocity(bool withClass) {
  ProjectState& s = State();
  if (nozzle::DuctVelocity(s.Air_Flow, s.Nozzle_Mode, s.Nozzle_DuctDiameter,
                           s.Nozzle_DuctVelocity) != nozzle::kDuctVelocityCurrent) {
    return;
  }
  platform::ShowNumber(Edit116, "%1.1f", s.Nozzle_DuctVelocity);
  if (withClass) s.Nozzle_DuctVelocityClass = nozzle::DuctVelocityClassOf(s.Nozzle_DuctVelocity);
}

// A new type: its picture and size list with the first size and its outlet data. Text typed
// into the box that names no type (index −1) is stored as the type; it has no outlet data, so
// none of the type before stays, and nothing else changes.
void NozzleTab::ComboBox13Change() {
  ProjectState& s = State();
  s.Nozzle_Type = ComboBox13->currentIndex();
  if (!nozzle::IsNozzleType(s.Nozzle_Type)) {
    nozzle::StoreNozzleOutlet(s);
    return;
  }
  ShowNozzleTypePicture();
  ShowSizes(s.Nozzle_Type, 0);
  s.Nozzle_SizeIndex = 0;
  nozzle::StoreNozzleOutlet(s);
}

// The size's index is stored whatever it is (−1 for typed text that names no size, which has
// no outlet data); the results' checks refuse one outside the type's list.
void NozzleTab::ComboBox14Change() {
  ProjectState& s = State();
  s.Nozzle_SizeIndex = ComboBox14->currentIndex();
  nozzle::StoreNozzleOutlet(s);
}

void NozzleTab::ComboBox15Change() {
  ProjectState& s = State();
  s.Nozzle_Mode = ComboBox15->currentIndex();
  ShowModeControls(false);
  if (s.Nozzle_nb > 0) UpdateFlowPerNozzle();
  UpdateDuctVelocity(true);
}

void NozzleTab::Edit28Enter() {
  if (!nozzle::NozzleModeControlsOf(State().Nozzle_Mode).installAngle) return;
  auto sketch = platform::LoadBitmap(platform::ProgramFolder() +
                                     std::string(nozzle::InstallationSketchFile()));
  if (!sketch) {
    platform::Services::Current().ErrorBox(platform::DescribeError(sketch.error()));
    return;
  }
  Image6->SetDrawing(
      [sketch = *sketch](platform::Canvas& c) { nozzle::DrawInstallationSketch(c, sketch); });
}

// The angle is stored also when it is out of range; the type's picture comes back whatever
// the test gave.
void NozzleTab::Edit28Exit() {
  platform::ReadRequired(
      Edit28, State().Nozzle_InstallAngle, "Определите угол установки !",
      [](float angle) { return nozzle::InstallAngleMessage(angle); },
      platform::RefusedValue::Stored);
  if (nozzle::NozzleModeControlsOf(State().Nozzle_Mode).installAngle) ShowNozzleTypePicture();
}

// The range of the jet angle is tested by "Вычислить".
void NozzleTab::Edit106Exit() {
  platform::ReadRequired(Edit106, State().Nozzle_JetAngle, "Определите угол выпуска струи !");
}

// Only the first check that fails is shown; the notice of close parallel jets does not stop
// the results.
void NozzleTab::Button27Click() {
  const ProjectState& s = State();
  if (auto failed = nozzle::NozzleResultsCheck(s)) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  if (auto failed = duct_nozzle::OppositeDuctsCheck(s)) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  if (auto notice = nozzle::ParallelJetsNotice(s)) platform::ShowFailedCheck(this, *notice);
  switch (nozzle::NozzleResultsOf(s.Nozzle_Mode)) {
    case nozzle::NozzleResults::Walls:
      OpenWallNozzleResults(window());
      break;
    case nozzle::NozzleResults::Ceiling:
      OpenCeilingNozzleResults(window());
      break;
    case nozzle::NozzleResults::Ducts:
      OpenDuctNozzleResults(window());
      break;
    case nozzle::NozzleResults::None:
      break;
  }
}

void NozzleTab::Button28Click() { window()->close(); }

void NozzleTab::Edit107Exit() { SideDistanceExit(true); }
void NozzleTab::Edit108Exit() { SideDistanceExit(false); }

// The distance is stored as typed; one duct then puts the other distance at the rest of the
// room length (a duct too close to its wall is reported and the other stays), two ducts the
// gap between them.
void NozzleTab::SideDistanceExit(bool left) {
  ProjectState& s = State();
  QLineEdit* edit = left ? Edit107 : Edit108;
  if (!platform::ReadRequired(edit, left ? s.Nozzle_X1 : s.Nozzle_X2,
                              left ? "Определите расстояние от левой стены !"
                                   : "Определите расстояние от правой стены !")) {
    return;
  }
  switch (nozzle::SolveSideDistance(s, left)) {
    case nozzle::SideDistanceSolved::OtherFollows:
      ShowLength(left ? Edit108 : Edit107, left ? s.Nozzle_X2 : s.Nozzle_X1);
      break;
    case nozzle::SideDistanceSolved::TooClose:
      platform::RefuseInput(edit, nozzle::SideDistanceMessage(left));
      break;
    case nozzle::SideDistanceSolved::Stored:
    case nozzle::SideDistanceSolved::GapFollows:
      break;
  }
}

void NozzleTab::Edit109Exit() {
  platform::ReadRequired(
      Edit109, State().Nozzle_X3, "Задайте расстояние от нижней границы плана помещения !",
      [](float x3) { return nozzle::PlanDistanceMessage(x3, true); },
      platform::RefusedValue::Stored);
}

void NozzleTab::Edit110Exit() {
  platform::ReadRequired(
      Edit110, State().Nozzle_X4, "Задайте расстояние от верхней границы плана помещения !",
      [](float x4) { return nozzle::PlanDistanceMessage(x4, false); },
      platform::RefusedValue::Stored);
}

// The count is stored at once (truncated) and the width refitted with the shared count solver;
// a spacing below 2.5 outlet diameters is reported and stays stored. A count beyond the int
// range is refused unstored. The flow per nozzle follows, also after a reported spacing or a
// cancelled question.
void NozzleTab::Edit111Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit111, "Задайте количество сопел по ширине помещения !");
  if (!typed) return;
  ProjectState& s = State();
  const std::optional<int> count = terminal::TypedTerminalCount(*typed);
  if (!count) {
    platform::ShowFailedCheck(this, nozzle::NozzleMinimumSpacingMessage(s.Nozzle_OutletDiameter));
    return;
  }
  terminal::TerminalAxis axis = nozzle::NozzleWidthAxis(s);
  axis.count = *count;
  nozzle::StoreNozzleWidthAxis(s, axis);
  switch (terminal::SolveTerminalCount(
      s.Room_Width, nozzle::NozzleMinimumSpacing(s.Nozzle_OutletDiameter), axis)) {
    case terminal::TerminalCountSolved::NoTerminals:
      break;
    case terminal::TerminalCountSolved::OneAtStart:
      nozzle::StoreNozzleWidthAxis(s, axis);
      ShowLength(Edit110, axis.end);
      ShowLength(Edit112, axis.spacing);
      break;
    case terminal::TerminalCountSolved::AskOne:
      if (platform::ShowMessage(nozzle::kOneNozzleQuestion, nozzle::kOneNozzleCaption,
                                platform::MsgIcon::Question,
                                platform::MsgButtons::OkCancel) != platform::MsgAnswer::Ok) {
        platform::MoveFocus(Edit111);
        break;
      }
      terminal::CentreOneTerminal(s.Room_Width, axis);
      nozzle::StoreNozzleWidthAxis(s, axis);
      ShowLength(Edit109, axis.start);
      ShowLength(Edit110, axis.end);
      ShowCount(Edit111, axis.count);
      ShowLength(Edit112, axis.spacing);
      break;
    case terminal::TerminalCountSolved::Spaced:
      nozzle::StoreNozzleWidthAxis(s, axis);
      ShowLength(Edit112, axis.spacing);
      break;
    case terminal::TerminalCountSolved::TooClose:
      nozzle::StoreNozzleWidthAxis(s, axis);
      platform::ShowFailedCheck(this, nozzle::NozzleMinimumSpacingMessage(s.Nozzle_OutletDiameter));
      break;
  }
  UpdateFlowPerNozzle();
}

// The typed spacing chooses the count; the spacing shown is the one that follows from it. The
// flow per nozzle follows the new count, so that the results never read the flow of another.
void NozzleTab::Edit112Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit112, "Определите расстояние по ширине помещения !");
  if (!typed) return;
  ProjectState& s = State();
  terminal::TerminalAxis axis = nozzle::NozzleWidthAxis(s);
  switch (nozzle::SolveNozzleSpacing(platform::ToStoredFloat(*typed), s.Room_Width,
                                     s.Nozzle_OutletDiameter, axis)) {
    case nozzle::NozzleSpacingSolved::One:
      nozzle::StoreNozzleWidthAxis(s, axis);
      ShowLength(Edit110, axis.end);
      ShowCount(Edit111, axis.count);
      ShowLength(Edit112, axis.spacing);
      break;
    case nozzle::NozzleSpacingSolved::Spaced:
      nozzle::StoreNozzleWidthAxis(s, axis);
      ShowCount(Edit111, axis.count);
      ShowLength(Edit112, axis.spacing);
      break;
    case nozzle::NozzleSpacingSolved::NoNozzles:
      return;
  }
  UpdateFlowPerNozzle();
}

// The height is stored as typed; every test that fails shows its message, and the focus goes
// back once.
void NozzleTab::Edit113Exit() {
  ProjectState& s = State();
  if (!platform::ReadRequired(Edit113, s.Nozzle_MountHeight, "Задайте высоту установки !")) {
    return;
  }
  const std::vector<std::string> messages = nozzle::MountHeightMessages(s);
  for (const std::string& message : messages) platform::ShowInputMessage(message);
  if (!messages.empty()) platform::MoveFocus(Edit113);
}

void NozzleTab::Button31Click() {
  if (nozzle::Nozzle_PlacementCheck(State()) == 0) {
    platform::ShowFailedCheck(this, terminal::InconsistentPlacementMessage());
    return;
  }
  OpenNozzlePlanView(window());
}

// The sketch is drawn on a fresh picture of the box's size, whatever the type's picture was.
void NozzleTab::PageControl7Enter() {
  Image6->SetDrawing(
      [mode = State().Nozzle_Mode](platform::Canvas& c) { nozzle::DrawNozzleSketch(c, mode); });
}

void NozzleTab::PageControl7Exit() { ShowNozzleTypePicture(); }

void NozzleTab::RadioButton7Click() {
  if (m_restoring) return;
  State().Nozzle_Mounting = 0;
  GroupBox4->hide();
}

void NozzleTab::RadioButton8Click() {
  if (m_restoring) return;
  State().Nozzle_Mounting = 1;
  GroupBox4->show();
  // Checking the 5 m/s button runs its click, which stores the class.
  RadioButton12->setChecked(true);
  State().Nozzle_DuctVelocityClass = nozzle::kPerpendicularStartClass;
}

QRadioButton* NozzleTab::ClassRadio(int velocityClass) const {
  QRadioButton* const radios[] = {RadioButton9,  RadioButton10, RadioButton11,
                                  RadioButton12, RadioButton13, RadioButton16};
  if (velocityClass < 0 || velocityClass >= nozzle::kDuctVelocityClassCount) return nullptr;
  return radios[velocityClass];
}

void NozzleTab::StoreClass(int velocityClass) {
  if (!m_restoring) State().Nozzle_DuctVelocityClass = velocityClass;
}

void NozzleTab::RadioButton9Click() { StoreClass(0); }
void NozzleTab::RadioButton10Click() { StoreClass(1); }
void NozzleTab::RadioButton11Click() { StoreClass(2); }
void NozzleTab::RadioButton12Click() { StoreClass(3); }
void NozzleTab::RadioButton13Click() { StoreClass(4); }
void NozzleTab::RadioButton16Click() { StoreClass(5); }

// The duct is stored whatever it is; one below the smallest duct of the size is reported and
// the velocity keeps its value. The class follows the velocity either way.
void NozzleTab::ComboBox18Change() {
  ProjectState& s = State();
  s.Nozzle_DuctDiameterIndex = ComboBox18->currentIndex();
  s.Nozzle_DuctDiameter = nozzle::DuctDiameterOf(s.Nozzle_DuctDiameterIndex);
  if (auto failed = nozzle::DuctDiameterCheck(s)) {
    platform::ShowFailedCheck(this, *failed);
  } else {
    UpdateDuctVelocity(false);
  }
  s.Nozzle_DuctVelocityClass = nozzle::DuctVelocityClassOf(s.Nozzle_DuctVelocity);
}

}  // namespace mur5
