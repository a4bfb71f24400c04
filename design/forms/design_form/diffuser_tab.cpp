#include "design/forms/design_form/diffuser_tab.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <optional>
#include <string>
#include <utility>

#include "design/forms/ceiling/ceiling_plan_form.h"
#include "design/forms/ceiling/ceiling_results_form.h"
#include "design/forms/design_form/tab_edits.h"
#include "design/forms/swirl/auto_selection_form.h"
#include "design/forms/swirl/swirl_results_form.h"
#include "design/grille/grille_regulation.h"
#include "design/project/project_state.h"
#include "design/terminal/diffuser_types.h"
#include "design/terminal/diffuser_validation.h"
#include "design/terminal/legend_sketch.h"
#include "design/terminal/terminal_flow.h"
#include "design/terminal/terminal_placement.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

void ShowLength(QLineEdit* edit, float value) { platform::ShowNumber(edit, "%1.2f", value); }

bool Given(const QLineEdit* edit) { return !platform::IsBlank(platform::EditText(edit)); }

}  // namespace

DiffuserTab::DiffuserTab(QWidget* form) : QWidget(form) {
  Panel3 = platform::MakePanel(this, "Panel3", 4, 4, 460, 540);
  TerminalAirRules rules;
  rules.showStartsDerivation = true;
  rules.refreshTerminal = [this] { UpdateFlowPerDiffuser(); };
  m_air = std::make_unique<TerminalAirBlock>(
      Panel3,
      TerminalAirNames{"Edit12", "Edit90", "Edit13", "Edit14", "Edit15", "Edit16", "Edit26",
                       "Button23", "Button32"},
      std::move(rules));
  Edit12 = m_air->roomTemperature;
  Edit90 = m_air->supplyTemperature;
  Edit13 = m_air->velocity;
  Edit14 = m_air->rate;
  Edit15 = m_air->flow;
  Edit16 = m_air->changeRate;
  Edit26 = m_air->soundLevel;
  Button23 = m_air->acoustics;
  Button32 = m_air->flowButton;
  BuildChoice();
  PageControl6 = platform::MakePageControl(this, "PageControl6", 470, 4, 416, 540);
  TabSheet13 = platform::AddPage(PageControl6, "TabSheet13", "Разместить");
  TabSheet17 = platform::AddPage(PageControl6, "TabSheet17", "Регулирование");
  BuildPlacementPage();
  BuildRegulationPage();
  platform::SetTabOrder({Edit12, Edit90, Edit13, Edit14, Edit15, Edit16, Edit26, Button23, Button32,
                         ComboBox3, ComboBox4, Button4, Button3, Button5, PageControl6});
  BindHandlers();
}

void DiffuserTab::BuildChoice() {
  platform::MakeLabel(Panel3, "Тип диффузора", 8, 246);
  ComboBox3 = platform::MakeCombo(Panel3, "ComboBox3", 110, 242, 342);
  platform::FillItems(ComboBox3, terminal::DiffuserTypeItems());
  platform::SelectItem(ComboBox3, 0);

  Image2 =
      platform::MakeImageBox(Panel3, "Image2", 8, 276, kDiffuserImageWidth, kDiffuserImageHeight);
  // Drawn at the layout's size and scaled with the window on other screens.
  Image2->SetStretch(true);

  platform::MakeLabel(Panel3, "Размер", 280, 276);
  ComboBox4 = platform::MakeCombo(Panel3, "ComboBox4", 280, 294, 172);
  ComboBox4->setMaxVisibleItems(12);

  Button4 = platform::MakeButton(Panel3, "Button4", "Вычислить", 280, 424, 172, 28);
  Button3 = platform::MakeButton(Panel3, "Button3", "Авто", 280, 460, 172, 28);
  Button5 = platform::MakeButton(Panel3, "Button5", "Закрыть", 280, 496, 172, 28);
}

// X1 and X2 on one row, X3 and X4 on the next; the flow per diffuser is computed, never typed.
void DiffuserTab::BuildPlacementPage() {
  const platform::RowLayout left{.labelX = 16, .editX = 88, .editWidth = 90};
  const platform::RowLayout right{.labelX = 208, .editX = 280, .editWidth = 90};
  const platform::RowLayout wide{.labelX = 16, .editX = 160, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet13, text, 8, y); };
  auto row = [this](const platform::RowLayout& layout, const char* name, const char* label, int y) {
    return platform::MakeEditRow(TabSheet13, layout, "", label, name, y).edit;
  };
  heading("Расстояние от стены :", 8);
  Edit17 = row(left, "Edit17", "X1   [м]", 28);
  Edit18 = row(right, "Edit18", "X2   [м]", 28);
  Edit19 = row(left, "Edit19", "X3   [м]", 56);
  Edit20 = row(right, "Edit20", "X4   [м]", 56);
  heading("Количество :", 92);
  Edit21 = row(wide, "Edit21", "по длине - nl", 112);
  Edit22 = row(wide, "Edit22", "по ширине - nb", 140);
  heading("Расстояние по длине :", 176);
  Edit23 = row(wide, "Edit23", "dl   [м]", 196);
  heading("Расстояние по ширине :", 232);
  Edit24 = row(wide, "Edit24", "db   [м]", 252);
  heading("Расход воздуха :", 288);
  Edit29 = row(wide, "Edit29", "Vol   [л/с]", 308);
  Edit29->setReadOnly(true);
  Button12 = platform::MakeButton(TabSheet13, "Button12", "Вид размещения", 16, 348, 234);
  platform::SetTabOrder(
      {Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit29, Button12});
}

// A new form starts with V and E1 checked and the track bar at 0; the tab's show sets the
// range and the position from the stored opening.
void DiffuserTab::BuildRegulationPage() {
  GroupBox3 =
      platform::MakeGroupBox(TabSheet17, "GroupBox3", "Соединительная коробка", 8, 8, 396, 92);
  RadioButton22 =
      platform::MakeRadio(GroupBox3, "RadioButton22", "V - Oтверстие сверху", 16, 28, 360);
  RadioButton23 =
      platform::MakeRadio(GroupBox3, "RadioButton23", "S - Входное отверстие сбоку", 16, 56, 360);
  GroupBox4 = platform::MakeGroupBox(TabSheet17, "GroupBox4", "Регистр", 8, 112, 396, 188);
  const char* const captions[] = {"E1", "E2", "F1", "J1", "J2"};
  QRadioButton** const radios[] = {&RadioButton17, &RadioButton18, &RadioButton19, &RadioButton20,
                                   &RadioButton21};
  for (int i = 0; i < terminal::kRegisterCount; ++i) {
    const std::string name = "RadioButton" + std::to_string(17 + i);
    *radios[i] = platform::MakeRadio(GroupBox4, name.c_str(), captions[i], 16, 28 + 32 * i, 160);
  }
  RadioButton22->setChecked(true);
  RadioButton17->setChecked(true);

  platform::MakeLabel(TabSheet17, "Регулирование расхода", 8, 316);
  TrackBar2 = new QSlider(Qt::Horizontal, TabSheet17);
  TrackBar2->setObjectName("TrackBar2");
  platform::SetLegacyGeometry(TrackBar2, 8, 336, 300, 32);
  TrackBar2->setTickPosition(QSlider::NoTicks);
  TrackBar2->setValue(0);
  StaticText3 = platform::MakeFixedLabel(TabSheet17, "StaticText3", "", 320, 342, 80, 20);
  platform::MakeLabel(TabSheet17, "100 % - открыто", 8, 376);
  platform::SetTabOrder({RadioButton22, RadioButton17, TrackBar2});
}

void DiffuserTab::BindHandlers() {
  platform::BindChange(ComboBox3, [this] { ComboBox3Change(); });
  platform::BindChange(ComboBox4, [this] { ComboBox4Change(); });
  platform::BindClick(Button4, [this] { Button4Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  platform::BindClick(Button5, [this] { Button5Click(); });
  platform::BindExit(Edit17, [this] { Edit17Exit(); });
  platform::BindExit(Edit18, [this] { Edit18Exit(); });
  platform::BindExit(Edit19, [this] { Edit19Exit(); });
  platform::BindExit(Edit20, [this] { Edit20Exit(); });
  platform::BindExit(Edit21, [this] { Edit21Exit(); });
  platform::BindExit(Edit22, [this] { Edit22Exit(); });
  platform::BindExit(Edit23, [this] { Edit23Exit(); });
  platform::BindExit(Edit24, [this] { Edit24Exit(); });
  platform::BindClick(Button12, [this] { Button12Click(); });
  platform::BindEnter(PageControl6, [this] { PageControl6Enter(); });
  platform::BindExit(PageControl6, [this] { PageControl6Exit(); });
  platform::BindClick(RadioButton17, [this] { RadioButton17Click(); });
  platform::BindClick(RadioButton18, [this] { RadioButton18Click(); });
  platform::BindClick(RadioButton19, [this] { RadioButton19Click(); });
  platform::BindClick(RadioButton20, [this] { RadioButton20Click(); });
  platform::BindClick(RadioButton21, [this] { RadioButton21Click(); });
  platform::BindClick(RadioButton22, [this] { RadioButton22Click(); });
  platform::BindClick(RadioButton23, [this] { RadioButton23Click(); });
  platform::BindTrackChange(TrackBar2, [this] { TrackBar2Change(); });
}

// Restores the tab from the project, in the program's order: the shared block (which starts a
// new derivation), the type with its size list, regulation controls and stored register, the
// size, the regulator, the connection box (always V when shown, its radio checked with it),
// the type's picture, the placement; then the focus goes to the room temperature.
void DiffuserTab::TabSheet3Show() {
  m_air->Show();
  ProjectState& s = State();
  platform::SelectItem(ComboBox3, s.Diffuser_Type);
  if (terminal::IsDiffuserType(s.Diffuser_Type)) {
    ShowTypeControls(s.Diffuser_Type);
    // Checking the stored register's radio runs its click, which stores the same register.
    if (const std::optional<int> reg =
            terminal::ShownRegister(s.Diffuser_Type, s.Diffuser_Register)) {
      RegisterRadio(*reg)->setChecked(true);
    }
  }
  platform::SelectItem(ComboBox4, s.Diffuser_SizeIndex);
  ShowRegulator();
  // The connection box is not saved: every show starts from V. Its radio is checked too (the
  // click runs when the check changes), so that the page shows what the results will read.
  s.Diffuser_ConnectionBox = 0;
  RadioButton22->setChecked(true);
  ShowDiffuserTypePicture();
  ShowPlacement();
  platform::MoveFocus(Edit12);
}

// The size list of a type of the table with its first size current, and the regulation
// controls the type offers.
void DiffuserTab::ShowTypeControls(int type) {
  platform::FillItems(ComboBox4, terminal::DiffuserSizeLabels(type));
  platform::SelectItem(ComboBox4, 0);
  const std::optional<terminal::DiffuserRegulation> r = terminal::DiffuserRegulationOf(type);
  if (!r) return;
  for (int reg = 0; reg < terminal::kRegisterCount; ++reg) {
    RegisterRadio(reg)->setEnabled(r->registers[static_cast<size_t>(reg)]);
  }
  RadioButton22->setEnabled(r->connectionBox);
  RadioButton23->setEnabled(r->connectionBox);
}

void DiffuserTab::ShowRegulator() {
  ProjectState& s = State();
  TrackBar2->setRange(0, 75);
  // Setting the position raises the bar's change when it moves, which stores 100 − position.
  TrackBar2->setValue(terminal::DiffuserTrackPosition(s.Diffuser_Opening));
  StaticText3->setText(platform::ToQt(grille::OpeningText(s.Diffuser_Opening)));
}

// The placement edits; a single diffuser on an axis shows its spacing 0.00 (then the stored
// spacing, if any).
void DiffuserTab::ShowPlacement() {
  const ProjectState& s = State();
  ShowPositive(Edit17, "%1.2f", s.Diffuser_X1);
  ShowPositive(Edit18, "%1.2f", s.Diffuser_X2);
  ShowPositive(Edit19, "%1.2f", s.Diffuser_X3);
  ShowPositive(Edit20, "%1.2f", s.Diffuser_X4);
  if (s.Diffuser_nl > 0) ShowCount(Edit21, s.Diffuser_nl);
  if (s.Diffuser_nb > 0) ShowCount(Edit22, s.Diffuser_nb);
  if (s.Diffuser_nl == 1) ShowLength(Edit23, 0);
  ShowPositive(Edit23, "%1.2f", s.Diffuser_dl);
  if (s.Diffuser_nb == 1) ShowLength(Edit24, 0);
  ShowPositive(Edit24, "%1.2f", s.Diffuser_db);
  ShowPositive(Edit29, "%1.1f", s.Diffuser_FlowPerDiffuser);
}

void DiffuserTab::ShowDiffuserTypePicture() {
  const std::string_view file = terminal::DiffuserPictureFile(State().Diffuser_Type);
  if (file.empty()) return;
  platform::ShowCentred(Image2, std::string(file), kDiffuserImageWidth, kDiffuserImageHeight);
}

void DiffuserTab::UpdateFlowPerDiffuser() {
  ProjectState& s = State();
  if (terminal::FlowPerTerminal(s.Air_Flow, s.Diffuser_nl, s.Diffuser_nb,
                                s.Diffuser_FlowPerDiffuser) == terminal::kFlowPerTerminalCurrent) {
    platform::ShowNumber(Edit29, "%1.1f", s.Diffuser_FlowPerDiffuser);
  }
}

// A new type: the first size, its size list, regulation controls and picture; RE-1 and DA-1
// choose their register. Text typed into the box that names no type (index −1) is stored as
// the type and changes nothing else.
void DiffuserTab::ComboBox3Change() {
  ProjectState& s = State();
  s.Diffuser_Type = ComboBox3->currentIndex();
  if (!terminal::IsDiffuserType(s.Diffuser_Type)) return;
  s.Diffuser_SizeIndex = 0;
  ShowTypeControls(s.Diffuser_Type);
  if (const std::optional<int> reg =
          terminal::DiffuserRegulationOf(s.Diffuser_Type)->registerOnChange) {
    RegisterRadio(*reg)->setChecked(true);
    s.Diffuser_Register = *reg;
  }
  ShowDiffuserTypePicture();
}

// The size's index is stored whatever it is (−1 for typed text that names no size); the
// results' checks refuse one outside the type's list.
void DiffuserTab::ComboBox4Change() { State().Diffuser_SizeIndex = ComboBox4->currentIndex(); }

terminal::DiffuserPlacementEdits DiffuserTab::PlacementEdits() const {
  return terminal::DiffuserPlacementEdits{Given(Edit17), Given(Edit18), Given(Edit19),
                                          Given(Edit20), Given(Edit21), Given(Edit22),
                                          Given(Edit23), Given(Edit24)};
}

// Only the first check that fails is shown; then the results window of the type opens.
void DiffuserTab::Button4Click() {
  if (auto failed = terminal::DiffuserResultsCheck(State(), PlacementEdits(),
                                                   terminal::DiffuserCommand::Results)) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  switch (terminal::DiffuserResultsOf(State().Diffuser_Type)) {
    case terminal::DiffuserResults::Swirl:
      OpenSwirlResults(window());
      break;
    case terminal::DiffuserResults::RA5:
      OpenRa5Results(window());
      break;
    case terminal::DiffuserResults::RE1:
      OpenRe1Results(window());
      break;
    case terminal::DiffuserResults::DA1:
      OpenDa1Results(window());
      break;
    case terminal::DiffuserResults::None:
      break;
  }
}

void DiffuserTab::Button3Click() {
  if (auto failed = terminal::DiffuserResultsCheck(State(), PlacementEdits(),
                                                   terminal::DiffuserCommand::AutoSelect)) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  OpenAutoSelection(window());
}

void DiffuserTab::Button5Click() { window()->close(); }

// The distances are stored as typed, with no range and no new counts or spacings.
// The wall distances: a distance below 0 (a diffuser outside the room) is refused with the
// edit's message and stays stored, so that "Вычислить" refuses it too.
// A start distance moves the end distance that follows from it (FollowStart).
void DiffuserTab::Edit17Exit() {
  const char* message = "Определите расстояние от левой стены !";
  if (ReadWallDistance(Edit17, State().Diffuser_X1, message, message, 0)) {
    FollowStart(LengthEdits());
  }
}

void DiffuserTab::Edit18Exit() {
  const char* message = "Определите расстояние от правой стены !";
  ReadWallDistance(Edit18, State().Diffuser_X2, message, message, 0);
}

void DiffuserTab::Edit19Exit() {
  const char* message = "Задайте расстояние от нижней границы плана помещения !";
  if (ReadWallDistance(Edit19, State().Diffuser_X3, message, message, 0)) {
    FollowStart(WidthEdits());
  }
}

void DiffuserTab::Edit20Exit() {
  const char* message = "Задайте расстояние от верхней границы плана помещения !";
  ReadWallDistance(Edit20, State().Diffuser_X4, message, message, 0);
}

PlacementAxisEdits DiffuserTab::LengthEdits() const {
  return PlacementAxisEdits{
      .start = Edit17,
      .end = Edit18,
      .count = Edit21,
      .spacing = Edit23,
      .countBlank = "Определите количество диффузоров вдоль длинной стены помещения !",
      .spacingBlank = "Определите расстояние по длине помещения !",
      .countRefused = terminal::DiffuserMinimumSpacingMessage("").text,
      .read = terminal::DiffuserLengthAxis,
      .store = terminal::StoreDiffuserLengthAxis,
      .extent = &ProjectState::Room_Length};
}

PlacementAxisEdits DiffuserTab::WidthEdits() const {
  return PlacementAxisEdits{
      .start = Edit19,
      .end = Edit20,
      .count = Edit22,
      .spacing = Edit24,
      .countBlank = "Определите количество диффузоров вдоль короткой стены помещения !",
      .spacingBlank = "Определите расстояние по ширине помещения !",
      .countRefused = terminal::DiffuserMinimumSpacingMessage("").text,
      .read = terminal::DiffuserWidthAxis,
      .store = terminal::StoreDiffuserWidthAxis,
      .extent = &ProjectState::Room_Width};
}

void DiffuserTab::Edit21Exit() { CountExit(LengthEdits(), "Edit21"); }
void DiffuserTab::Edit22Exit() { CountExit(WidthEdits(), "Edit22"); }
void DiffuserTab::Edit23Exit() { SpacingExit(LengthEdits(), "Edit23"); }
void DiffuserTab::Edit24Exit() { SpacingExit(WidthEdits(), "Edit24"); }

// The count is stored at once (truncated) and the axis refitted; a spacing below 1.0 m is
// reported and stays stored, and the edit of the spacing keeps its text. A count beyond the int
// range is refused unstored. The flow per diffuser follows every count of a full grid, also
// after a reported spacing; a cancelled question changes nothing.
void DiffuserTab::CountExit(const PlacementAxisEdits& edits, const char* countName) {
  const std::optional<CountExitDone> done =
      CountEditExit(edits, terminal::kMinDiffuserSpacing, [this] { UpdateFlowPerDiffuser(); });
  if (!done) return;
  if (done->solved == terminal::TerminalCountSolved::Spaced) {
    ShowLength(edits.spacing, done->axis.spacing);
  } else if (done->solved == terminal::TerminalCountSolved::TooClose) {
    platform::ShowFailedCheck(this, terminal::DiffuserMinimumSpacingMessage(countName));
  }
}

// The typed spacing chooses the count; the spacing shown is the one that follows from it. A
// count the spacing changed refreshes the flow per diffuser, so that the results never use the
// flow of the old count.
void DiffuserTab::SpacingExit(const PlacementAxisEdits& edits, const char* spacingName) {
  const std::optional<terminal::TerminalSpacingSolved> solved = SpacingEditExit(edits);
  if (!solved) return;
  if (*solved == terminal::TerminalSpacingSolved::Refused) {
    platform::ShowFailedCheck(this, terminal::DiffuserMinimumSpacingMessage(spacingName));
    return;
  }
  UpdateFlowPerDiffuser();
}

void DiffuserTab::Button12Click() {
  if (auto failed = terminal::DiffuserPlanCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  OpenCeilingPlanView(window());
}

// The legend is drawn on a fresh picture of the box's size, whatever the type's picture was.
void DiffuserTab::PageControl6Enter() {
  Image2->SetDrawing(
      [](platform::Canvas& c) { terminal::DrawLegendSketch(c, terminal::LegendKind::Squares); });
}

void DiffuserTab::PageControl6Exit() { ShowDiffuserTypePicture(); }

QRadioButton* DiffuserTab::RegisterRadio(int reg) const {
  QRadioButton* const radios[] = {RadioButton17, RadioButton18, RadioButton19, RadioButton20,
                                  RadioButton21};
  return radios[reg];
}

void DiffuserTab::RadioButton17Click() { State().Diffuser_Register = 0; }
void DiffuserTab::RadioButton18Click() { State().Diffuser_Register = 1; }
void DiffuserTab::RadioButton19Click() { State().Diffuser_Register = 2; }
void DiffuserTab::RadioButton20Click() { State().Diffuser_Register = 3; }
void DiffuserTab::RadioButton21Click() { State().Diffuser_Register = 4; }
void DiffuserTab::RadioButton22Click() { State().Diffuser_ConnectionBox = 0; }
void DiffuserTab::RadioButton23Click() { State().Diffuser_ConnectionBox = 1; }

void DiffuserTab::TrackBar2Change() {
  ProjectState& s = State();
  s.Diffuser_Opening = grille::OpeningAtTrackPosition(TrackBar2->value());
  StaticText3->setText(platform::ToQt(grille::OpeningText(s.Diffuser_Opening)));
}

}  // namespace mur5
