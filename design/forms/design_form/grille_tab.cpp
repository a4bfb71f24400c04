#include "design/forms/design_form/grille_tab.h"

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

#include "design/forms/design_form/tab_edits.h"
#include "design/forms/form_openers.h"
#include "design/forms/grille/grille_results_form.h"
#include "design/forms/grille/plan_view_form.h"
#include "design/grille/blade_angle.h"
#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_checks.h"
#include "design/grille/grille_placement.h"
#include "design/grille/grille_regulation.h"
#include "design/grille/grille_selection.h"
#include "design/grille/grille_supply.h"
#include "design/grille/grille_validation.h"
#include "design/grille/placement_sketch.h"
#include "design/project/project_state.h"
#include "design/room/air_quantities.h"
#include "design/room/room_quantities.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

grille::GrilleChoiceFields Fields(ProjectState& s) {
  return grille::GrilleChoiceFields{s.Grille_Type, s.Grille_SizeIndex, s.Grille_B,
                                    s.Grille_H,    s.Grille_A0,        s.Grille_JetAngle};
}

bool ShowPicture(platform::ImageBox* box, const std::string& name) {
  return platform::ShowCentred(box, name, kGrilleImageWidth, kGrilleImageHeight);
}

}  // namespace

GrilleTab::GrilleTab(QWidget* form) : QWidget(form) {
  Panel1 = platform::MakePanel(this, "Panel1", 4, 4, 460, 540);
  // The rate is shown with two decimals when the tab is shown, and the air change refreshes
  // the flow per grille like the other two quantities.
  TerminalAirRules rules;
  rules.rateShownFormat = "%1.2f";
  rules.changeRateRefreshesTerminal = true;
  rules.showStartsDerivation = true;
  rules.refreshTerminal = [this] { UpdateFlowPerGrille(); };
  rules.afterSupply = [this] { AfterSupplyTemperature(); };
  m_air = std::make_unique<TerminalAirBlock>(
      Panel1,
      TerminalAirNames{"Edit7", "Edit91", "Edit8", "Edit9", "Edit10", "Edit11", "Edit25",
                       "Button24", "Button30"},
      std::move(rules));
  Edit7 = m_air->roomTemperature;
  Edit91 = m_air->supplyTemperature;
  Edit8 = m_air->velocity;
  Edit9 = m_air->rate;
  Edit10 = m_air->flow;
  Edit11 = m_air->changeRate;
  Edit25 = m_air->soundLevel;
  Button24 = m_air->acoustics;
  Button30 = m_air->flowButton;
  BuildGrilleChoice();
  PageControl2 = platform::MakePageControl(this, "PageControl2", 470, 4, 416, 540);
  TabSheet4 = platform::AddPage(PageControl2, "TabSheet4", "Разместить");
  TabSheet5 = platform::AddPage(PageControl2, "TabSheet5", "Регулирование");
  BuildPlacementPage();
  BuildRegulationPage();
  platform::SetTabOrder({Edit7, Edit91, Edit8, Edit9, Edit10, Edit11, Edit25, Button24, Button30,
                         ComboBox1, ComboBox12, ComboBox16, Edit98, Button1, Button2,
                         PageControl2});
  BindHandlers();
}

void GrilleTab::BuildGrilleChoice() {
  platform::MakeLabel(Panel1, "Тип решетки", 8, 246);
  ComboBox1 = platform::MakeCombo(Panel1, "ComboBox1", 110, 242, 342);
  ComboBox1->setMaxVisibleItems(10);
  platform::FillItems(ComboBox1, grille::GrilleTypeItems());
  platform::SelectItem(ComboBox1, 0);

  Image1 = platform::MakeImageBox(Panel1, "Image1", 8, 276, kGrilleImageWidth, kGrilleImageHeight);
  // The picture is drawn at the layout's 262 × 214 pixels; on a screen of another resolution
  // the box is scaled with the window, so the picture is shown scaled with it.
  Image1->SetStretch(true);

  platform::MakeLabel(Panel1, "Размеры решетки", 280, 276);
  platform::MakeLabel(Panel1, "BxH [мм]", 280, 294);
  ComboBox12 = platform::MakeCombo(Panel1, "ComboBox12", 280, 312, 172);

  // The supply modes are the two of the list only: the box takes no typed text.
  platform::MakeLabel(Panel1, "Способы раздачи воздуха", 280, 342);
  ComboBox16 = platform::MakeCombo(Panel1, "ComboBox16", 280, 360, 172, 24, false);

  platform::MakeLabel(Panel1, "Угол струи   [°]", 280, 392);
  Edit98 = platform::MakeNumberEdit(Panel1, "Edit98", 392, 388, 60);

  Button1 = platform::MakeButton(Panel1, "Button1", "Вычислить", 280, 424, 172, 28);
  Button2 = platform::MakeButton(Panel1, "Button2", "Закрыть", 280, 460, 172, 28);
}

// The placement edits, which the tab fills when it is shown; the flow per grille is computed,
// never typed.
void GrilleTab::BuildPlacementPage() {
  const platform::RowLayout layout{.labelX = 16, .editX = 160, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet4, text, 8, y); };
  auto row = [&](const char* name, const char* label, int y) {
    return platform::MakeEditRow(TabSheet4, layout, "", label, name, y).edit;
  };
  heading("Расстояние от стены :", 8);
  Edit92 = row("Edit92", "X3   [м]", 28);
  Edit93 = row("Edit93", "X4   [м]", 56);
  heading("Количество решеток :", 92);
  Edit94 = row("Edit94", "по ширине - nb", 112);
  heading("Расстояние по ширине :", 148);
  Edit95 = row("Edit95", "db   [м]", 168);
  heading("Высота установки :", 204);
  Edit96 = row("Edit96", "H   [м]", 224);
  heading("Расход  через решетку :", 260);
  Edit97 = row("Edit97", "Vol   [л/с]", 280);
  Edit97->setReadOnly(true);
  Button26 = platform::MakeButton(TabSheet4, "Button26", "Разместить", 16, 320, 234);
  Button20 = platform::MakeButton(TabSheet4, "Button20", "Вид размещения", 16, 356, 234);
  platform::SetTabOrder({Edit92, Edit93, Edit94, Edit95, Edit96, Edit97, Button26, Button20});
}

// A new form starts with T and 4 m/s chosen and the track bar at 0; the tab's show then
// applies the stored regulator.
void GrilleTab::BuildRegulationPage() {
  GroupBox1 = platform::MakeGroupBox(TabSheet5, "GroupBox1", "Регуляторы", 8, 8, 180, 124);
  RadioButton1 = platform::MakeRadio(GroupBox1, "RadioButton1", "T", 16, 28, 140);
  RadioButton2 = platform::MakeRadio(GroupBox1, "RadioButton2", "F", 16, 60, 140);
  RadioButton3 = platform::MakeRadio(GroupBox1, "RadioButton3", "E", 16, 92, 140);
  GroupBox2 = platform::MakeGroupBox(TabSheet5, "GroupBox2", "Скорость в воздуховоде ( * )", 200, 8,
                                     204, 124);
  RadioButton4 = platform::MakeRadio(GroupBox2, "RadioButton4", "vk = 4м/с", 16, 28, 160);
  RadioButton5 = platform::MakeRadio(GroupBox2, "RadioButton5", "vk = 6м/с", 16, 60, 160);
  RadioButton6 = platform::MakeRadio(GroupBox2, "RadioButton6", "vk = 8м/с", 16, 92, 160);
  RadioButton1->setChecked(true);
  RadioButton4->setChecked(true);

  Label37 = platform::MakeLabel(TabSheet5, "Label37", "Регулирование расхода", 8, 148);
  TrackBar1 = new QSlider(Qt::Horizontal, TabSheet5);
  TrackBar1->setObjectName("TrackBar1");
  platform::SetLegacyGeometry(TrackBar1, 8, 168, 300, 32);
  TrackBar1->setTickPosition(QSlider::NoTicks);
  TrackBar1->setRange(0, 75);
  TrackBar1->setValue(0);
  StaticText1 = platform::MakeFixedLabel(TabSheet5, "StaticText1", "", 320, 174, 80, 20);
  Label38 = platform::MakeLabel(TabSheet5, "Label38", "100 % - открыто", 8, 208);
  StaticText2 = platform::MakeFixedLabel(
      TabSheet5, "StaticText2", "* Скорость в воздуховоде ( регулятор Е )", 8, 476, 396, 20);
  platform::SetTabOrder({RadioButton1, RadioButton4, TrackBar1});
}

void GrilleTab::BindHandlers() {
  platform::BindChange(ComboBox1, [this] { ComboBox1Change(); });
  platform::BindChange(ComboBox12, [this] { ComboBox12Change(); });
  platform::BindChange(ComboBox16, [this] { ComboBox16Change(); });
  platform::BindEnter(Edit98, [this] { Edit98Enter(); });
  platform::BindExit(Edit98, [this] { Edit98Exit(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindExit(Edit92, [this] { Edit92Exit(); });
  platform::BindExit(Edit93, [this] { Edit93Exit(); });
  platform::BindExit(Edit94, [this] { Edit94Exit(); });
  platform::BindExit(Edit95, [this] { Edit95Exit(); });
  platform::BindExit(Edit96, [this] { Edit96Exit(); });
  platform::BindClick(Button26, [this] { Button26Click(); });
  platform::BindClick(Button20, [this] { Button20Click(); });
  platform::BindEnter(PageControl2, [this] { PageControl2Enter(); });
  platform::BindExit(PageControl2, [this] { PageControl2Exit(); });
  platform::BindClick(RadioButton1, [this] { RadioButton1Click(); });
  platform::BindClick(RadioButton2, [this] { RadioButton2Click(); });
  platform::BindClick(RadioButton3, [this] { RadioButton3Click(); });
  platform::BindClick(RadioButton4, [this] { RadioButton4Click(); });
  platform::BindClick(RadioButton5, [this] { RadioButton5Click(); });
  platform::BindClick(RadioButton6, [this] { RadioButton6Click(); });
  platform::BindTrackChange(TrackBar1, [this] { TrackBar1Change(); });
}

// Restores the tab from the project, in the program's order: the comfort inputs, the air
// quantities (recomputed from the criteria rates whenever the criteria give one), the sound
// level, the type with its size list and the chosen size, the supply mode, the jet angle (the
// blade angle for the thermostatic types), the type's picture, the placement, the regulator;
// then the focus goes to the room temperature. A picture that cannot be loaded is reported and
// the rest of the tab is still restored.
void GrilleTab::TabSheet2Show() {
  m_air->Show();
  ShowGrilleChoice();
  ShowGrilleTypePicture();
  ShowPlacement();
  ShowRegulator();
  platform::MoveFocus(Edit7);
}

void GrilleTab::ShowGrilleChoice() {
  ProjectState& s = State();
  platform::SelectItem(ComboBox1, s.Grille_Type);
  if (grille::IsGrilleType(s.Grille_Type)) {
    // A type outside the catalogue has no size labels; the box then keeps what it holds.
    const std::vector<std::string> labels = grille::GrilleSizeLabels(s.Grille_Type);
    if (!labels.empty()) platform::FillItems(ComboBox12, labels);
    platform::SelectItem(ComboBox12, s.Grille_SizeIndex);
  }
  // A size that cannot be looked up leaves no dimensions of another project's grille.
  grille::LookUpGrilleSize(Fields(s));

  platform::FillItems(ComboBox16, grille::GrilleSupplyModeItems());
  platform::SelectItem(ComboBox16, s.Grille_SupplyMode);

  if (grille::IsThermostaticGrille(s.Grille_Type)) {
    grille::Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    Edit98->setReadOnly(true);
  } else {
    Edit98->setReadOnly(false);
  }
  platform::ShowNumber(Edit98, "%1.0f", s.Grille_JetAngle);
}

// The placement edits; the spacing is shown also for a single grille, whatever it is.
void GrilleTab::ShowPlacement() {
  const ProjectState& s = State();
  ShowPositive(Edit92, "%1.2f", s.Grille_X3);
  ShowPositive(Edit93, "%1.2f", s.Grille_X4);
  if (s.Grille_nb > 0) ShowCount(s.Grille_nb);
  if (s.Grille_db > 0 || s.Grille_nb == 1) platform::ShowNumber(Edit95, "%1.2f", s.Grille_db);
  ShowPositive(Edit96, "%1.2f", s.Grille_MountHeight);
  ShowPositive(Edit97, "%1.1f", s.Grille_FlowPerGrille);
}

// The stored regulator is chosen and applied, so its opening is reset to the kind's own; a
// value outside T, F, E leaves the page as it is. The duct velocity kept for regulator E is
// chosen too, so that the page shows the one the results use.
void GrilleTab::ShowRegulator() {
  const ProjectState& s = State();
  QRadioButton* const kinds[] = {RadioButton1, RadioButton2, RadioButton3};
  if (grille::RegulatorKindSettings(s.Grille_Regulator)) {
    QRadioButton* chosen = kinds[s.Grille_Regulator];
    // Checking a button that is not checked yet runs its click, which applies the kind.
    if (chosen->isChecked()) {
      ApplyRegulator(s.Grille_Regulator);
    } else {
      chosen->setChecked(true);
    }
  }
  QRadioButton* const velocities[] = {RadioButton4, RadioButton5, RadioButton6};
  if (s.Grille_DuctVelocity >= 0 && s.Grille_DuctVelocity < 3) {
    velocities[s.Grille_DuctVelocity]->setChecked(true);
  }
}

bool GrilleTab::ShowGrilleTypePicture() {
  const std::string_view file = grille::GrillePictureFile(State().Grille_Type);
  if (file.empty()) return true;
  return ShowPicture(Image1, std::string(file));
}

// After a new supply temperature the thermostatic types show the blade angle that follows
// from it at once.
void GrilleTab::AfterSupplyTemperature() {
  ProjectState& s = State();
  platform::SelectItem(ComboBox1, s.Grille_Type);
  if (grille::IsThermostaticGrille(s.Grille_Type)) {
    grille::Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    platform::ShowNumber(Edit98, "%1.0f", s.Grille_JetAngle);
  }
}

void GrilleTab::UpdateFlowPerGrille() {
  ProjectState& s = State();
  if (grille::FlowPerGrille(s.Air_Flow, s.Grille_nb, s.Grille_SupplyMode, s.Grille_FlowPerGrille) ==
      grille::kFlowPerGrilleCurrent) {
    platform::ShowNumber(Edit97, "%1.1f", s.Grille_FlowPerGrille);
  }
}

// A new type: its picture, its size list with the first size current, and for the
// thermostatic types the blade angle in a read-only angle edit. Text typed into the box that
// names no type (index −1) is stored as the type and changes nothing else. The first size is
// current even when the picture cannot be shown (that is reported).
void GrilleTab::ComboBox1Change() {
  ProjectState& s = State();
  const std::optional<grille::GrilleTypeShown> shown =
      grille::ChangeGrilleType(ComboBox1->currentIndex(), s.Supply_TemperatureK, Fields(s));
  if (!shown) return;
  ShowPicture(Image1, shown->pictureFile);
  platform::FillItems(ComboBox12, shown->sizeLabels);
  platform::SelectItem(ComboBox12, 0);
  Edit98->setReadOnly(shown->angleReadOnly);
  if (shown->angleText) Edit98->setText(platform::ToQt(*shown->angleText));
}

// A size chosen or typed: its index is stored whatever it is; width, height and effective
// area follow only for a size of the type's list.
void GrilleTab::ComboBox12Change() {
  ProjectState& s = State();
  grille::ChangeGrilleSize(ComboBox12->currentIndex(), Fields(s));
}

// A supply mode chosen: stored, and the flow per grille follows it.
void GrilleTab::ComboBox16Change() {
  State().Grille_SupplyMode = ComboBox16->currentIndex();
  UpdateFlowPerGrille();
}

// Entering the (read-only) angle edit of a thermostatic grille shows its blade
// characteristic in the picture box, with the current supply temperature and angle marked,
// until the edit is left.
void GrilleTab::Edit98Enter() {
  const ProjectState& s = State();
  if (!grille::IsThermostaticGrille(s.Grille_Type)) return;
  Image1->SetDrawing([t = s.Supply_TemperatureK, angle = s.Grille_JetAngle](platform::Canvas& c) {
    grille::Grille_CharacteristicCurve(c, t, angle);
  });
}

// Leaving the angle edit stores the angle at once (a refused value stays stored, the focus
// returns so that it is corrected): PN-6 takes only 0°, PN-7 only +15° or −15°. For the
// thermostatic types the edit shows the whole-degree blade angle, which is what is stored.
// In every case the type's picture replaces the chart.
void GrilleTab::Edit98Exit() {
  if (platform::ReadRequired(Edit98, State().Grille_JetAngle, "Определите угол выпуска струи !")) {
    if (auto failed = grille::JetAngleCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
  ShowGrilleTypePicture();
}

// Only the first check that fails is shown; nothing is stored and the focus stays.
void GrilleTab::Button1Click() {
  if (auto failed = grille::GrilleResultsCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  OpenGrilleResults(window());
}

void GrilleTab::Button2Click() { window()->close(); }

void GrilleTab::ShowLength(QLineEdit* edit, float value) {
  platform::ShowNumber(edit, "%1.2f", value);
}

void GrilleTab::ShowCount(int nb) { Edit94->setText(platform::ToQt(platform::Format("%d", nb))); }

// The wall distances and the mounting height are stored as typed; a value under its limit is
// reported (and stays stored) and the focus goes back to the edit.
void GrilleTab::Edit92Exit() {
  if (platform::ReadRequired(Edit92, State().Grille_X3,
                             "Задайте расстояние от нижней границы плана помещения !")) {
    if (auto failed = grille::LowerWallDistanceCheck(State()))
      platform::ShowFailedCheck(this, *failed);
  }
}

void GrilleTab::Edit93Exit() {
  if (platform::ReadRequired(Edit93, State().Grille_X4,
                             "Задайте расстояние от верхней границы плана помещения !")) {
    if (auto failed = grille::UpperWallDistanceCheck(State()))
      platform::ShowFailedCheck(this, *failed);
  }
}

void GrilleTab::Edit96Exit() {
  if (platform::ReadRequired(Edit96, State().Grille_MountHeight, "Задайте высоту установки !")) {
    if (auto failed = grille::MountHeightCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
}

// The count is stored at once and the row refitted to the wall; the edit keeps the typed text
// unless one grille is centred. A count beyond the int range is refused unstored. The flow per
// grille follows every count from 1 on, also after a refused spacing or a cancelled question.
void GrilleTab::Edit94Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit94, "Задайте количество решеток по ширине помещения !");
  if (!typed) return;
  const std::optional<int> count = grille::TypedGrilleCount(*typed);
  if (!count) {
    platform::ShowFailedCheck(this, grille::MinimumSpacingMessage("Edit94"));
    return;
  }
  ProjectState& s = State();
  s.Grille_nb = *count;
  terminal::TerminalAxis row = grille::RowOf(s);
  switch (grille::SolveGrilleCount(s.Room_Width, s.Grille_B, row)) {
    case grille::CountSolved::NoGrilles:
      return;
    case grille::CountSolved::OneGrilleAtX3:
      grille::StoreRow(s, row);
      ShowLength(Edit93, s.Grille_X4);
      ShowLength(Edit95, s.Grille_db);
      break;
    case grille::CountSolved::AskOneGrille:
      if (platform::ShowMessage(grille::kOneGrilleQuestion, grille::kOneGrilleCaption,
                                platform::MsgIcon::Question,
                                platform::MsgButtons::OkCancel) == platform::MsgAnswer::Ok) {
        grille::CentreOneGrille(s.Room_Width, s.Grille_B, row);
        grille::StoreRow(s, row);
        ShowLength(Edit92, s.Grille_X3);
        ShowLength(Edit93, s.Grille_X4);
        ShowCount(s.Grille_nb);
        ShowLength(Edit95, s.Grille_db);
      } else {
        platform::MoveFocus(Edit94);
      }
      break;
    case grille::CountSolved::Spaced:
      grille::StoreRow(s, row);
      ShowLength(Edit95, s.Grille_db);
      break;
    case grille::CountSolved::TooClose:
      grille::StoreRow(s, row);
      platform::ShowFailedCheck(this, grille::MinimumSpacingMessage("Edit94"));
      break;
  }
  UpdateFlowPerGrille();
}

// The typed spacing chooses the count; the spacing shown is the one that follows from it. The
// flow per grille is left as it is.
void GrilleTab::Edit95Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit95, "Определите расстояние по ширине помещения !");
  if (!typed) return;
  ProjectState& s = State();
  terminal::TerminalAxis row = grille::RowOf(s);
  if (!grille::SolveGrilleSpacing(platform::ToStoredFloat(*typed), s.Room_Width, s.Grille_B, row)) {
    platform::ShowFailedCheck(this, grille::MinimumSpacingMessage("Edit95"));
    return;
  }
  grille::StoreRow(s, row);
  if (row.count == 1) ShowLength(Edit93, s.Grille_X4);
  if (row.count >= 1) {
    ShowCount(s.Grille_nb);
    ShowLength(Edit95, s.Grille_db);
  }
}

// A failed placement is reported and changes nothing, the count included.
void GrilleTab::Button26Click() {
  ProjectState& s = State();
  const std::optional<grille::AutoPlacement> placed =
      grille::PlaceGrilles(s.Air_Flow, s.Grille_A0, s.Grille_B, s.Grille_H, s.Room_Width,
                           s.Room_Height, s.Grille_SupplyMode, s.Grille_FlowPerGrille);
  if (!placed) {
    platform::ShowFailedCheck(this, grille::NoPlacementMessage());
    return;
  }
  grille::StoreRow(s, placed->row);
  s.Grille_MountHeight = placed->mountHeight;
  s.Grille_FlowPerGrille = placed->flowPerGrille;
  ShowLength(Edit92, s.Grille_X3);
  ShowLength(Edit93, s.Grille_X4);
  ShowCount(s.Grille_nb);
  ShowLength(Edit95, s.Grille_db);
  ShowLength(Edit96, s.Grille_MountHeight);
  platform::ShowNumber(Edit97, "%1.1f", s.Grille_FlowPerGrille);
}

void GrilleTab::Button20Click() {
  if (auto failed = grille::GrillePlanCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  OpenGrillePlanView(window());
}

// The sketch is drawn on a fresh picture of the box's size, whatever the type's picture was.
void GrilleTab::PageControl2Enter() {
  Image1->SetDrawing([](platform::Canvas& c) { grille::DrawPlacementSketch(c); });
}

void GrilleTab::PageControl2Exit() { ShowGrilleTypePicture(); }

void GrilleTab::RadioButton1Click() { ApplyRegulator(grille::kRegulatorT); }
void GrilleTab::RadioButton2Click() { ApplyRegulator(grille::kRegulatorF); }
void GrilleTab::RadioButton3Click() { ApplyRegulator(grille::kRegulatorE); }

// The duct velocity matters to regulator E only; choosing T or F keeps it.
void GrilleTab::RadioButton4Click() { State().Grille_DuctVelocity = 0; }
void GrilleTab::RadioButton5Click() { State().Grille_DuctVelocity = 1; }
void GrilleTab::RadioButton6Click() { State().Grille_DuctVelocity = 2; }

// A kind resets the opening to its own (T 50 % fixed, F and E 100 %). Setting the track bar's
// position raises its change, which stores the same opening.
void GrilleTab::ApplyRegulator(int kind) {
  const std::optional<grille::RegulatorSettings> settings = grille::RegulatorKindSettings(kind);
  if (!settings) return;
  ProjectState& s = State();
  s.Grille_Regulator = kind;
  s.Grille_Opening = settings->opening;
  TrackBar1->setRange(settings->trackMin, settings->trackMax);
  TrackBar1->setValue(settings->trackPosition);
  TrackBar1->setEnabled(settings->trackEnabled);
  StaticText1->setText(platform::ToQt(grille::OpeningText(s.Grille_Opening)));
  GroupBox2->setEnabled(settings->ductVelocityEnabled);
}

void GrilleTab::TrackBar1Change() {
  ProjectState& s = State();
  s.Grille_Opening = grille::OpeningAtTrackPosition(TrackBar1->value());
  StaticText1->setText(platform::ToQt(grille::OpeningText(s.Grille_Opening)));
}

}  // namespace mur5
