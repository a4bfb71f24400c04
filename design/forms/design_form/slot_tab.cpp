/*
 * Builds and runs the slot diffuser tab, a panel with the inputs common to both placements beside
 * a page control with ceiling, wall and regulation pages. ProjectState is the single store:
 * showing the tab fills the controls from it, and each handler writes its own input back as the
 * user leaves or changes it. The discharge mode decides which placement page is in front and which
 * page's flow per metre is refreshed. Count and spacing edits run through one pair of routines,
 * fed with an axis description of their controls, messages and project accessors. The checks
 * before the results window and the ceiling plan read the project, not the controls.
 */
#include "design/forms/design_form/slot_tab.h"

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
#include "design/forms/slot/slot_results_form.h"
#include "design/forms/slot/slot_views.h"
#include "design/grille/grille_regulation.h"
#include "design/project/project_state.h"
#include "design/slot/slot_checks.h"
#include "design/slot/slot_placement.h"
#include "design/slot/slot_types.h"
#include "design/terminal/diffuser_types.h"
#include "design/terminal/diffuser_validation.h"
#include "design/terminal/legend_sketch.h"
#include "design/terminal/terminal_flow.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// Size of the picture box Image4 in pixels; the placement legend covers it.
constexpr int kImageWidth = 262;
constexpr int kImageHeight = 214;

// Counts along the room length, reported when Edit57 is left blank.
constexpr const char* kRowsBlank =
    "Определите количество диффузоров вдоль длинной стены помещения !";
// Counts along the room width; both the ceiling page and the wall page report it, since the wall
// axis is copied from the ceiling one.
constexpr const char* kAcrossBlank =
    "Определите количество диффузоров вдоль короткой стены помещения !";

// A distance from a wall or a boundary: reported when below 0.1 m, and stored as typed.
void ReadMargin(QLineEdit* edit, float& field, const char* blank, const char* below) {
  // The limit is the constant, but the callers' messages spell out 0.1 м by hand, so a new limit
  // means editing those texts as well.
  ReadWallDistance(edit, field, blank, below, slot::kMinSlotWallDistance);
}

}  // namespace

SlotTab::SlotTab(QWidget* form) : QWidget(form) {
  // The panel is a little wider than the other tabs' (the pages beside it narrower): the longest
  // mode, "Охлаждение - 2/3 налево + 1/3 направо (один шелевой воздухораспределитель)", needs
  // all of it.
  Panel8 = platform::MakePanel(this, "Panel8", 4, 4, 470, 540);
  TerminalAirRules rules;
  rules.showStartsDerivation = false;
  // The block calls this back when an air quantity changes. It writes to Edit61 or Edit67, which
  // are created further down, so it must not run before the pages are built.
  rules.refreshTerminal = [this] { UpdateFlowPerMetre(); };
  m_air = std::make_unique<TerminalAirBlock>(
      Panel8,
      TerminalAirNames{"Edit47", "Edit88", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52",
                       "Button22", "Button34"},
      std::move(rules));
  // The tab's own pointers name the controls the block has created, so the tab order and the focus
  // call below can use them like the tab's other edits.
  Edit47 = m_air->roomTemperature;
  Edit88 = m_air->supplyTemperature;
  Edit48 = m_air->velocity;
  Edit49 = m_air->rate;
  Edit50 = m_air->flow;
  Edit51 = m_air->changeRate;
  Edit52 = m_air->soundLevel;
  Button22 = m_air->acoustics;
  Button34 = m_air->flowButton;
  BuildChoice();
  PageControl3 = platform::MakePageControl(this, "PageControl3", 480, 4, 406, 540);
  TabSheet8 = platform::AddPage(PageControl3, "TabSheet8", "Потолок");
  TabSheet9 = platform::AddPage(PageControl3, "TabSheet9", "Стена");
  TabSheet19 = platform::AddPage(PageControl3, "TabSheet19", "Регулирование");
  BuildCeilingPage();
  BuildWallPage();
  BuildRegulationPage();
  // The panel comes first and the page control last; each page sets the order of its own controls
  // when it is built. All controls named here must already exist.
  platform::SetTabOrder({Edit47, Edit88, Edit48, Edit49, Edit50, Edit51, Edit52, Button22, Button34,
                         ComboBox6, ComboBox7, Edit68, ComboBox8, Button14, Button13,
                         PageControl3});
  // Bound last on purpose: BuildWallPage checks the left radio button, and with its click already
  // bound, merely creating the form would store wall side 0 over the project's value.
  BindHandlers();
}

// The boxes take only a choice from their lists.
void SlotTab::BuildChoice() {
  platform::MakeLabel(Panel8, "Тип диффузора", 8, 246);
  ComboBox6 = platform::MakeCombo(Panel8, "ComboBox6", 110, 242, 342, 24, false);
  // The series list never changes, so it is filled once here. The slot counts depend on the series
  // and are filled by FillSlotList, and the modes are filled at each show.
  platform::FillItems(ComboBox6, slot::SlotSeriesItems());
  platform::MakeLabel(Panel8, "Способы раздачи воздуха", 8, 274);
  ComboBox8 = platform::MakeCombo(Panel8, "ComboBox8", 8, 290, 454, 24, false);

  // The picture box has the size the legend sketch is drawn at; the slot count and the length
  // stand beside it.
  Image4 = platform::MakeImageBox(Panel8, "Image4", 8, 320, kImageWidth, kImageHeight);
  // Drawn at the layout's size and scaled with the window on other screens.
  Image4->SetStretch(true);
  // The list stays empty until FillSlotList knows the series.
  platform::MakeLabel(Panel8, "Число щелей", 280, 324);
  ComboBox7 = platform::MakeCombo(Panel8, "ComboBox7", 372, 320, 80, 24, false);
  const platform::RowLayout length{.labelX = 280, .editX = 372, .editWidth = 80};
  Edit68 = platform::MakeEditRow(Panel8, length, "", "Длина   [м]", "Edit68", 348).edit;
  Button14 = platform::MakeButton(Panel8, "Button14", "Вычислить", 280, 460, 172, 28);
  Button13 = platform::MakeButton(Panel8, "Button13", "Закрыть", 280, 496, 172, 28);
}

void SlotTab::BuildCeilingPage() {
  // Left and right rows share a y to put two distances side by side, X1 with X2 and X3 with X4;
  // the wide rows leave room for longer labels.
  const platform::RowLayout left{.labelX = 16, .editX = 88, .editWidth = 90};
  const platform::RowLayout right{.labelX = 208, .editX = 280, .editWidth = 90};
  const platform::RowLayout wide{.labelX = 16, .editX = 160, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet8, text, 8, y); };
  auto row = [this](const platform::RowLayout& layout, const char* name, const char* label, int y) {
    return platform::MakeEditRow(TabSheet8, layout, "", label, name, y).edit;
  };
  heading("Расстояние от стены :", 8);
  Edit53 = row(left, "Edit53", "X1   [м]", 28);
  Edit54 = row(right, "Edit54", "X2   [м]", 28);
  Edit55 = row(left, "Edit55", "X3   [м]", 56);
  Edit56 = row(right, "Edit56", "X4   [м]", 56);
  heading("Количество :", 92);
  Edit57 = row(wide, "Edit57", "по длине - nl", 112);
  Edit58 = row(wide, "Edit58", "по ширине - nb", 140);
  heading("Расстояние по длине :", 176);
  Edit59 = row(wide, "Edit59", "dl   [м]", 196);
  heading("Расстояние по ширине :", 232);
  Edit60 = row(wide, "Edit60", "db   [м]", 252);
  Edit60->setToolTip(
      "Расстояние по ширине помещения определяется между крайними точками диффузоров.");
  heading("Расход воздуха на 1 м диффузора :", 288);
  Edit61 = row(wide, "Edit61", "Vol   [л/с м]", 308);
  // On this page the flow per metre is only a result, written by UpdateCeilingFlow; its
  // counterpart Edit67 on the wall page accepts typing and has an exit handler.
  Edit61->setReadOnly(true);
  Button16 = platform::MakeButton(TabSheet8, "Button16", "Вид размещения", 16, 348, 234);
  platform::SetTabOrder(
      {Edit53, Edit54, Edit55, Edit56, Edit57, Edit58, Edit59, Edit60, Edit61, Button16});
}

// A new form has the left wall checked.
void SlotTab::BuildWallPage() {
  // A wall row runs along the room width only, so this page has no X1, X2, nl or dl. X3, X4, nb,
  // db and the flow per metre are the same project fields that the ceiling page edits; the
  // mounting height and the wall side are set only here.
  const platform::RowLayout left{.labelX = 16, .editX = 88, .editWidth = 90};
  const platform::RowLayout right{.labelX = 208, .editX = 280, .editWidth = 90};
  const platform::RowLayout wide{.labelX = 16, .editX = 160, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet9, text, 8, y); };
  auto row = [this](const platform::RowLayout& layout, const char* name, const char* label, int y) {
    return platform::MakeEditRow(TabSheet9, layout, "", label, name, y).edit;
  };
  heading("Расстояние от стены :", 8);
  Edit62 = row(left, "Edit62", "X3   [м]", 28);
  Edit63 = row(right, "Edit63", "X4   [м]", 28);
  heading("Количество :", 64);
  Edit64 = row(wide, "Edit64", "по ширине - nb", 84);
  heading("Расстояние по ширине :", 120);
  Edit65 = row(wide, "Edit65", "db   [м]", 140);
  heading("Высота установки :", 176);
  Edit66 = row(wide, "Edit66", "H   [м]", 196);
  GroupBox7 = platform::MakeGroupBox(TabSheet9, "GroupBox7", "Разместить", 8, 232, 242, 88);
  RadioButton14 = platform::MakeRadio(GroupBox7, "RadioButton14", "Слева", 16, 24, 200);
  RadioButton15 = platform::MakeRadio(GroupBox7, "RadioButton15", "Справа", 16, 52, 200);
  // Only the button changes here, as its click is not bound yet; the stored side is applied by
  // ShowWallPlacement.
  RadioButton14->setChecked(true);
  heading("Расход воздуха на 1 м диффузора :", 332);
  Edit67 = row(wide, "Edit67", "Vol   [л/с м]", 352);
  Button17 = platform::MakeButton(TabSheet9, "Button17", "Вид размещения", 16, 392, 234);
  platform::SetTabOrder({Edit62, Edit63, Edit64, Edit65, Edit66, RadioButton14, Edit67, Button17});
}

// The track bar starts at 0; the tab's show sets its range and position from the opening.
void SlotTab::BuildRegulationPage() {
  platform::MakeLabel(TabSheet19, "Регулирование расхода", 8, 16);
  // Created directly with the page as its Qt parent, which deletes it; the platform helpers are
  // used only for its geometry and its change handler.
  TrackBar3 = new QSlider(Qt::Horizontal, TabSheet19);
  TrackBar3->setObjectName("TrackBar3");
  platform::SetLegacyGeometry(TrackBar3, 8, 36, 300, 32);
  TrackBar3->setTickPosition(QSlider::NoTicks);
  TrackBar3->setToolTip("100 % - Регулятор открыт");
  StaticText4 = platform::MakeFixedLabel(TabSheet19, "StaticText4", "", 320, 42, 80, 20);
  platform::MakeLabel(TabSheet19, "100 % - открыто", 8, 76);
}

void SlotTab::BindHandlers() {
  // The shared block's edits and buttons are absent from this list because TerminalAirBlock
  // handles them, and Edit61 because it is read-only.
  platform::BindChange(ComboBox6, [this] { ComboBox6Change(); });
  platform::BindChange(ComboBox7, [this] { ComboBox7Change(); });
  platform::BindChange(ComboBox8, [this] { ComboBox8Change(); });
  platform::BindExit(Edit68, [this] { Edit68Exit(); });
  platform::BindClick(Button14, [this] { Button14Click(); });
  platform::BindClick(Button13, [this] { Button13Click(); });
  platform::BindExit(Edit53, [this] { Edit53Exit(); });
  platform::BindExit(Edit54, [this] { Edit54Exit(); });
  platform::BindExit(Edit55, [this] { Edit55Exit(); });
  platform::BindExit(Edit56, [this] { Edit56Exit(); });
  platform::BindExit(Edit57, [this] { Edit57Exit(); });
  platform::BindExit(Edit58, [this] { Edit58Exit(); });
  platform::BindExit(Edit59, [this] { Edit59Exit(); });
  platform::BindExit(Edit60, [this] { Edit60Exit(); });
  platform::BindClick(Button16, [this] { Button16Click(); });
  platform::BindExit(Edit62, [this] { Edit62Exit(); });
  platform::BindExit(Edit63, [this] { Edit63Exit(); });
  platform::BindExit(Edit64, [this] { Edit64Exit(); });
  platform::BindExit(Edit65, [this] { Edit65Exit(); });
  platform::BindExit(Edit66, [this] { Edit66Exit(); });
  platform::BindClick(RadioButton14, [this] { RadioButton14Click(); });
  platform::BindClick(RadioButton15, [this] { RadioButton15Click(); });
  platform::BindExit(Edit67, [this] { Edit67Exit(); });
  platform::BindClick(Button17, [this] { Button17Click(); });
  platform::BindTrackChange(TrackBar3, [this] { TrackBar3Change(); });
  platform::BindEnter(PageControl3, [this] { PageControl3Enter(); });
  platform::BindExit(PageControl3, [this] { PageControl3Exit(); });
}

// Restores the tab from the project, in the program's order: the shared block (the derivation
// goes on), the series with its slot list and picture, the mode, the length, the regulator and
// the placement page of the mode; then the focus goes to the room temperature.
void SlotTab::TabSheet7Show() {
  m_air->Show();
  const ProjectState& s = State();
  platform::SelectItem(ComboBox6, s.SlotDiffuser_Type);
  // The order matters: the slot list belongs to the series, and filling it leaves the first entry
  // selected, so the stored slot count can only be selected afterwards.
  FillSlotList();
  platform::SelectItem(ComboBox7, s.SlotDiffuser_SlotCountIndex);
  ShowSeriesPicture();
  platform::FillItems(ComboBox8, slot::SlotModeItems());
  platform::SelectItem(ComboBox8, s.SlotDiffuser_Mode);
  ShowPositive(Edit68, "%1.1f", s.SlotDiffuser_Length);
  // Set before the position, because a QSlider holds its value within its range. As the project
  // stores 100 − position, 0 to 75 stands for openings from 100 % down to 25 %; position 30, for
  // example, is stored as 70.
  TrackBar3->setRange(0, 75);
  // Setting the position raises the bar's change when it moves, which stores 100 − position.
  TrackBar3->setValue(terminal::DiffuserTrackPosition(State().SlotDiffuser_Opening));
  // Needed although the bar's change also writes this text: a QSlider reports no change when it is
  // set to the position it already has, as with a fully open regulator on a new form, and the
  // label would stay empty.
  ShowOpening();
  ShowPlacementPage();
  // Only the page that belongs to the mode is filled; the edits of the other page keep the text
  // they had.
  if (slot::IsSlotWallMode(s.SlotDiffuser_Mode)) {
    ShowWallPlacement();
  } else {
    ShowCeilingPlacement();
  }
  platform::MoveFocus(Edit47);
}

void SlotTab::FillSlotList() {
  // Fills and selects in the box only. The stored index is the caller's business: the show selects
  // it again afterwards, while a change of series resets it to 0.
  platform::FillItems(ComboBox7, slot::SlotCountLabels(State().SlotDiffuser_Type));
  platform::SelectItem(ComboBox7, 0);
}

void SlotTab::ShowPlacementPage() {
  // A mode that is not a wall mode gets the ceiling page, so an index of −1, with nothing
  // selected, lands there too unless the wall test accepts it.
  PageControl3->SetActivePage(slot::IsSlotWallMode(State().SlotDiffuser_Mode) ? TabSheet9
                                                                              : TabSheet8);
}

// A single diffuser on an axis shows its spacing 0.00 (then the stored spacing, if any).
void SlotTab::ShowCeilingPlacement() {
  const ProjectState& s = State();
  ShowPositive(Edit53, "%1.2f", s.SlotDiffuser_X1);
  ShowPositive(Edit54, "%1.2f", s.SlotDiffuser_X2);
  ShowPositive(Edit55, "%1.2f", s.SlotDiffuser_X3);
  ShowPositive(Edit56, "%1.2f", s.SlotDiffuser_X4);
  if (s.SlotDiffuser_nl > 0) ShowCount(Edit57, s.SlotDiffuser_nl);
  if (s.SlotDiffuser_nb > 0) ShowCount(Edit58, s.SlotDiffuser_nb);
  // The order of the two calls matters. With nl = 1 and dl = 0 the edit ends at 0.00; with nl = 1
  // and a stored dl of 2.5 the second call replaces it with 2.50.
  if (s.SlotDiffuser_nl == 1) platform::ShowNumber(Edit59, "%1.2f", 0);
  ShowPositive(Edit59, "%1.2f", s.SlotDiffuser_dl);
  if (s.SlotDiffuser_nb == 1) platform::ShowNumber(Edit60, "%1.2f", 0);
  ShowPositive(Edit60, "%1.2f", s.SlotDiffuser_db);
  ShowPositive(Edit61, "%1.1f", s.SlotDiffuser_FlowPerMetre);
}

// Checking the wall side's radio runs its click, which stores the same side.
void SlotTab::ShowWallPlacement() {
  const ProjectState& s = State();
  ShowPositive(Edit62, "%1.2f", s.SlotDiffuser_X3);
  ShowPositive(Edit63, "%1.2f", s.SlotDiffuser_X4);
  if (s.SlotDiffuser_nb > 0) ShowCount(Edit64, s.SlotDiffuser_nb);
  // The same two steps as for the ceiling page, on the same nb and db fields.
  if (s.SlotDiffuser_nb == 1) platform::ShowNumber(Edit65, "%1.2f", 0);
  ShowPositive(Edit65, "%1.2f", s.SlotDiffuser_db);
  ShowPositive(Edit66, "%1.2f", s.SlotDiffuser_MountHeight);
  (s.SlotDiffuser_WallSide != 0 ? RadioButton15 : RadioButton14)->setChecked(true);
  ShowPositive(Edit67, "%1.1f", s.SlotDiffuser_FlowPerMetre);
}

void SlotTab::ShowOpening() {
  StaticText4->setText(platform::ToQt(grille::OpeningText(State().SlotDiffuser_Opening)));
}

void SlotTab::ShowSeriesPicture() {
  const std::string_view file = slot::SlotPictureFile(State().SlotDiffuser_Type);
  // A series without a picture file leaves the box as it is.
  if (file.empty()) return;
  platform::ShowCentred(Image4, std::string(file), kImageWidth, kImageHeight);
}

void SlotTab::UpdateFlowPerMetre() {
  // Picks the page by the stored mode, for inputs that belong to neither page: the air quantities,
  // the length and the mode itself. A mode in neither group leaves the flow untouched.
  const int mode = State().SlotDiffuser_Mode;
  if (slot::IsSlotWallMode(mode)) {
    UpdateWallFlow();
  } else if (slot::IsSlotCeilingMode(mode)) {
    UpdateCeilingFlow();
  }
}

void SlotTab::UpdateCeilingFlow() {
  ProjectState& s = State();
  // The result is optional. Without one, both the stored flow and the text keep their last values,
  // so an incomplete placement does not wipe them.
  if (const auto flow = slot::SlotCeilingFlowPerMetre(s)) {
    s.SlotDiffuser_FlowPerMetre = *flow;
    platform::ShowNumber(Edit61, "%1.1f", s.SlotDiffuser_FlowPerMetre);
  }
}

// Picks the page by the edit that was left, not by the mode. The user can open either page in any
// mode, and a count typed on one must refresh the flow shown beside it.
void SlotTab::UpdateFlow(bool wall) {
  if (wall) {
    UpdateWallFlow();
  } else {
    UpdateCeilingFlow();
  }
}

void SlotTab::UpdateWallFlow() {
  ProjectState& s = State();
  // Writes the same project field as UpdateCeilingFlow but shows it in Edit67, so the field holds
  // the result of whichever rule ran last.
  if (const auto flow = slot::SlotWallFlowPerMetre(s)) {
    s.SlotDiffuser_FlowPerMetre = *flow;
    platform::ShowNumber(Edit67, "%1.1f", s.SlotDiffuser_FlowPerMetre);
  }
}

// A new series starts from its first slot count, also in the two-sided modes, until the slot
// count or the mode is chosen again.
void SlotTab::ComboBox6Change() {
  ProjectState& s = State();
  // Stored first, because both the picture and the slot list are looked up from the project's
  // series, not from the box.
  s.SlotDiffuser_Type = ComboBox6->currentIndex();
  ShowSeriesPicture();
  FillSlotList();
  // Keeps the project in step with the first entry that FillSlotList has just selected.
  s.SlotDiffuser_SlotCountIndex = 0;
}

void SlotTab::ComboBox7Change() {
  // The chosen index is stored before the rule runs, since the rule starts from the stored one and
  // may replace it.
  State().SlotDiffuser_SlotCountIndex = ComboBox7->currentIndex();
  ApplyEvenSlotRule();
}

void SlotTab::ApplyEvenSlotRule() {
  ProjectState& s = State();
  // The allowed index depends on series, mode and present choice together. It goes to the project
  // and back to the box, so a choice the rule has moved is also visible to the user.
  s.SlotDiffuser_SlotCountIndex =
      slot::EvenSlotIndex(s.SlotDiffuser_Type, s.SlotDiffuser_Mode, s.SlotDiffuser_SlotCountIndex);
  platform::SelectItem(ComboBox7, s.SlotDiffuser_SlotCountIndex);
}

void SlotTab::ComboBox8Change() {
  // The three steps below all read the mode from the project, so it has to be stored before them.
  State().SlotDiffuser_Mode = ComboBox8->currentIndex();
  ShowPlacementPage();
  UpdateFlowPerMetre();
  ApplyEvenSlotRule();
}

// Both limits are tested, each with its message; a length outside them stays stored.
void SlotTab::Edit68Exit() {
  ProjectState& s = State();
  // A failed read stops here, so neither the limits nor the flow are worked out from a length that
  // was not entered.
  if (!platform::ReadRequired(Edit68, s.SlotDiffuser_Length,
                              "Определите длину воздухораспределителя !")) {
    return;
  }
  // The room width is one of the inputs, so the same length can pass in one room and be refused in
  // another. An empty list means the length is accepted.
  const std::vector<std::string> refused =
      slot::SlotLengthMessages(s.SlotDiffuser_Length, s.Room_Width);
  for (const std::string& message : refused) platform::RefuseInput(Edit68, message);
  // After a refusal the flow per metre stays at its previous value, even though the refused length
  // has been stored.
  if (refused.empty()) UpdateFlowPerMetre();
}

void SlotTab::Button14Click() {
  // The check returns a failure or nothing. A failure is shown and ends the command, leaving the
  // jet angle unchanged.
  if (auto failed = slot::SlotResultsCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  // Reset before the window opens, so the results start from angle 0 whatever an earlier
  // calculation left in the project.
  State().SlotDiffuser_JetAngle = 0;
  OpenSlotResults(window());
}

// window() is the top-level window holding the tab, so this closes the whole design form.
void SlotTab::Button13Click() { window()->close(); }

void SlotTab::Edit53Exit() {
  ReadMargin(Edit53, State().SlotDiffuser_X1, "Определите расстояние от левой стены !",
             "Минимальное расстояние от левой стены - 0.1м !");
}

void SlotTab::Edit54Exit() {
  ReadMargin(Edit54, State().SlotDiffuser_X2, "Определите расстояние от правой стены !",
             "Минимальное расстояние от правой стены - 0.1м !");
}

void SlotTab::Edit55Exit() {
  ReadMargin(Edit55, State().SlotDiffuser_X3,
             "Задайте расстояние от нижней границы плана помещения !",
             "Минимальное расстояние от нижней стены - 0.1м !");
}

void SlotTab::Edit56Exit() {
  ReadMargin(Edit56, State().SlotDiffuser_X4,
             "Задайте расстояние от верхней границы плана помещения !",
             "Минимальное расстояние от верхней стены - 0.1м !");
}

// Edits the same X3 as Edit55, with the same limit and messages, from the wall page.
void SlotTab::Edit62Exit() {
  ReadMargin(Edit62, State().SlotDiffuser_X3,
             "Задайте расстояние от нижней границы плана помещения !",
             "Минимальное расстояние от нижней стены - 0.1м !");
}

// Edits the same X4 as Edit56 on the ceiling page.
void SlotTab::Edit63Exit() {
  ReadMargin(Edit63, State().SlotDiffuser_X4,
             "Задайте расстояние от верхней границы плана помещения !",
             "Минимальное расстояние от верхней стены - 0.1м !");
}

// Describes the rows along the room length for the shared count and spacing routines: which edits
// to use, how to read and store the axis, and which room dimension it fills. Only the text of the
// minimum spacing message is taken here, so its control name stays empty; CountExit and
// SpacingExit pass the real name when they report it themselves.
PlacementAxisEdits SlotTab::LengthAxis() const {
  return PlacementAxisEdits{
      .start = Edit53,
      .end = Edit54,
      .count = Edit57,
      .spacing = Edit59,
      .countBlank = kRowsBlank,
      .spacingBlank = "Определите расстояние по длине помещения !",
      .countRefused = slot::SlotMinimumSpacingMessage(slot::kMinSlotRowSpacing, "").text,
      .read = slot::SlotLengthAxis,
      .store = slot::StoreSlotLengthAxis,
      .extent = &ProjectState::Room_Length,
      .choice = slot::SlotLengthChoice()};
}

// The choice rule is worked out from the project as it stands at the call, so the description is
// built anew for each exit and should not be kept between edits.
PlacementAxisEdits SlotTab::CeilingWidthAxis() const {
  return PlacementAxisEdits{
      .start = Edit55,
      .end = Edit56,
      .count = Edit58,
      .spacing = Edit60,
      .countBlank = kAcrossBlank,
      .spacingBlank = "Определите расстояние по ширине помещения !",
      .countRefused = slot::SlotMinimumSpacingMessage(slot::kMinSlotGap, "").text,
      .read = slot::SlotWidthAxis,
      .store = slot::StoreSlotWidthAxis,
      .extent = &ProjectState::Room_Width,
      .choice = slot::SlotCeilingWidthChoice(State())};
}

// Swaps in the wall page's edits and its own choice rule, and keeps everything else from the
// ceiling axis: the messages, the room width and the read and store functions. Both pages
// therefore work on the same stored placement, and a change to the ceiling axis changes this one
// too.
PlacementAxisEdits SlotTab::WallWidthAxis() const {
  PlacementAxisEdits axis = CeilingWidthAxis();
  axis.start = Edit62;
  axis.end = Edit63;
  axis.count = Edit64;
  axis.spacing = Edit65;
  axis.choice = slot::SlotWallWidthChoice(State());
  return axis;
}

// A count gives the spacing that follows from it, reported but kept when below the least; the
// flow per metre follows every count typed, by the rule of the count's page.
void SlotTab::CountExit(const PlacementAxisEdits& edits, double least, const char* countName,
                        bool wall) {
  // The shared routine reads and solves the count; the callback lets it refresh the flow on the
  // page the count belongs to. An empty result means there is nothing further to show.
  const std::optional<CountExitDone> done =
      CountEditExit(edits, least, [this, wall] { UpdateFlow(wall); });
  if (!done) return;
  // Only a spacing that is wide enough is written to the spacing edit. One that is too close is
  // reported against the count edit, and the spacing edit keeps its earlier text; other outcomes
  // show nothing.
  if (done->solved == terminal::TerminalCountSolved::Spaced) {
    platform::ShowNumber(edits.spacing, "%1.2f", done->axis.spacing);
  } else if (done->solved == terminal::TerminalCountSolved::TooClose) {
    platform::ShowFailedCheck(this, slot::SlotMinimumSpacingMessage(least, countName));
  }
}

// A typed spacing chooses the count; a count it changed refreshes the flow per metre too, so
// that the results never use the flow of the old count. The width axes keep their count where
// the typed gap gives none, and say nothing.
void SlotTab::SpacingExit(const PlacementAxisEdits& edits, double least, const char* spacingName,
                          bool wall) {
  const std::optional<terminal::TerminalSpacingSolved> solved = SpacingEditExit(edits);
  if (!solved) return;
  if (*solved == terminal::TerminalSpacingSolved::Refused) {
    // The choice's least spacing tells the axes apart: at zero or below a refused spacing is
    // reported, above zero it passes in silence. Either way the count has not changed, so the flow
    // is not refreshed.
    if (edits.choice.leastSpacing <= 0) {
      platform::ShowFailedCheck(this, slot::SlotMinimumSpacingMessage(least, spacingName));
    }
    return;
  }
  UpdateFlow(wall);
}

// In these six handlers the name must be that of the edit being left, since the failed check
// refers to it, and the flag must match the edit's page: false refreshes Edit61 on the ceiling
// page, true Edit67 on the wall page.
void SlotTab::Edit57Exit() { CountExit(LengthAxis(), slot::kMinSlotRowSpacing, "Edit57", false); }
void SlotTab::Edit58Exit() { CountExit(CeilingWidthAxis(), slot::kMinSlotGap, "Edit58", false); }
void SlotTab::Edit64Exit() { CountExit(WallWidthAxis(), slot::kMinSlotGap, "Edit64", true); }
void SlotTab::Edit59Exit() { SpacingExit(LengthAxis(), slot::kMinSlotRowSpacing, "Edit59", false); }
void SlotTab::Edit60Exit() { SpacingExit(CeilingWidthAxis(), slot::kMinSlotGap, "Edit60", false); }
void SlotTab::Edit65Exit() { SpacingExit(WallWidthAxis(), slot::kMinSlotGap, "Edit65", true); }

void SlotTab::Button16Click() {
  // Zero means that the distances, counts and spacings do not agree with each other; the plan is
  // then not opened.
  if (slot::SlotDiffuser_PlacementCheck(State()) == 0) {
    platform::ShowFailedCheck(this, terminal::InconsistentPlacementMessage());
    return;
  }
  OpenSlotCeilingView(window());
}

void SlotTab::Edit66Exit() {
  ProjectState& s = State();
  // A height outside the limits is reported but still stored, as with the diffuser length. The
  // upper side of the test uses the room height at the moment the edit is left.
  platform::ReadRequired(
      Edit66, s.SlotDiffuser_MountHeight, "Задайте высоту установки !",
      [&s](float height) { return slot::SlotMountHeightMessage(height, s.Room_Height); },
      platform::RefusedValue::Stored);
}

// 0 is the left wall and 1 the right; when the page is restored, any value other than 0 selects
// the right.
void SlotTab::RadioButton14Click() { State().SlotDiffuser_WallSide = 0; }
void SlotTab::RadioButton15Click() { State().SlotDiffuser_WallSide = 1; }

// Not range-checked: the typed value holds until the next refresh.
void SlotTab::Edit67Exit() {
  platform::ReadRequired(Edit67, State().SlotDiffuser_FlowPerMetre,
                         "Определите удельный расход воздуха через диффузор на 1 м длины !");
}

void SlotTab::Button17Click() { OpenSlotWallView(window()); }

void SlotTab::TrackBar3Change() {
  // Runs for the user's drag and for the position set by the show. The opening is stored first
  // because ShowOpening takes its text from the project.
  State().SlotDiffuser_Opening = grille::OpeningAtTrackPosition(TrackBar3->value());
  ShowOpening();
}

// The legend is drawn on a fresh picture of the box's size, whatever the series' picture was.
void SlotTab::PageControl3Enter() {
  Image4->SetDrawing(
      [](platform::Canvas& c) { terminal::DrawLegendSketch(c, terminal::LegendKind::Slots); });
}

// The legend is needed only while the placement edits have the focus; the picture is chosen again
// from the stored series.
void SlotTab::PageControl3Exit() { ShowSeriesPicture(); }

}  // namespace mur5
