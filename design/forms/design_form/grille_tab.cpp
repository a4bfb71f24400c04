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

#include "design/forms/design_form/room_temperature_edit.h"
#include "design/forms/form_openers.h"
#include "design/forms/grille_results/grille_results_form.h"
#include "design/forms/plan_view/plan_view_form.h"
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

GrilleChoiceFields Fields(ProjectState& s) {
  return GrilleChoiceFields{s.Grille_Type, s.Grille_SizeIndex, s.Grille_B,
                            s.Grille_H,    s.Grille_A0,        s.Grille_JetAngle};
}

bool ShowPicture(platform::ImageBox* box, const std::string& name) {
  return platform::ShowCentred(box, name, kGrilleImageWidth, kGrilleImageHeight);
}

// The number of an edit that may be left empty (a value not given: nullopt).
std::optional<float> ReadGiven(const QLineEdit* edit) {
  const std::string text = platform::EditText(edit);
  if (platform::IsBlank(text)) return std::nullopt;
  return platform::ReadFloat(text);
}

// Shows `value` when it is greater than 0; otherwise the edit keeps its text.
void ShowPositive(QLineEdit* edit, const char* format, float value) {
  if (value > 0) platform::ShowNumber(edit, format, value);
}

// A derived air quantity: shown when the room allowed deriving it, else the edit is emptied
// (the quantity is stored as 0, not given).
void ShowDerived(QLineEdit* edit, const char* format, float value, int status) {
  if (status == kAirDerived) {
    platform::ShowNumber(edit, format, value);
  } else {
    edit->clear();
  }
}

void StoreLinkedAir(ProjectState& s, const LinkedAir& air) {
  s.Air_RatePerArea = air.ratePerArea;
  s.Air_Flow = air.flow;
  s.Air_ChangeRate = air.changeRate;
}

}  // namespace

GrilleTab::GrilleTab(QWidget* form) : QWidget(form) {
  Panel1 = platform::MakePanel(this, "Panel1", 4, 4, 460, 540);
  BuildUpperInputs();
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

// The comfort inputs and the linked air quantities stand in rows of 28 pixels from y = 8, the
// sound-level buttons below them.
void GrilleTab::BuildUpperInputs() {
  struct Row {
    QLineEdit** edit;
    const char* name;
    const char* label;
  };
  const Row rows[] = {
      {&Edit7, "Edit7", "Оптимальная температура помещения   [°C]"},
      {&Edit91, "Edit91", "Температура притока   [°C]"},
      {&Edit8, "Edit8", "Допустимая подвижность воздуха   [м/с]"},
      {&Edit9, "Edit9", "Норма воздухообмена   [л/с м2 пола]"},
      {&Edit10, "Edit10", "Воздухообмен   [л/с]"},
      {&Edit11, "Edit11", "Кратность воздухообмена   [1/час]"},
      {&Edit25, "Edit25", "Допустимый уровень звука   [дБ(A)]"},
  };
  const platform::RowLayout layout{.labelX = 8, .editX = 360, .editWidth = 90};
  int y = 8;
  for (const Row& row : rows) {
    *row.edit = platform::MakeEditRow(Panel1, layout, "", row.label, row.name, y).edit;
    y += 28;
  }
  Button24 = platform::MakeButton(Panel1, "Button24", "Акустические требования", 8, 208, 216);
  Button30 = platform::MakeButton(Panel1, "Button30", "Расход воздуха в м3/час", 236, 208, 216);
}

void GrilleTab::BuildGrilleChoice() {
  platform::MakeLabel(Panel1, "Тип решетки", 8, 246);
  ComboBox1 = platform::MakeCombo(Panel1, "ComboBox1", 110, 242, 342);
  ComboBox1->setMaxVisibleItems(10);
  platform::FillItems(ComboBox1, GrilleTypeItems());
  platform::SelectItem(ComboBox1, 0);

  Image1 = platform::MakeImageBox(Panel1, "Image1", 8, 276, kGrilleImageWidth,
                                  kGrilleImageHeight);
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
  GroupBox2 = platform::MakeGroupBox(TabSheet5, "GroupBox2", "Скорость в воздуховоде ( * )", 200,
                                     8, 204, 124);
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
  StaticText2 = platform::MakeFixedLabel(TabSheet5, "StaticText2",
                                         "* Скорость в воздуховоде ( регулятор Е )", 8, 476,
                                         396, 20);
  platform::SetTabOrder({RadioButton1, RadioButton4, TrackBar1});
}

void GrilleTab::BindHandlers() {
  platform::BindExit(Edit7, [this] { Edit7Exit(); });
  platform::BindExit(Edit91, [this] { Edit91Exit(); });
  platform::BindExit(Edit8, [this] { Edit8Exit(); });
  platform::BindExit(Edit9, [this] { Edit9Exit(); });
  platform::BindExit(Edit10, [this] { Edit10Exit(); });
  platform::BindExit(Edit11, [this] { Edit11Exit(); });
  platform::BindExit(Edit25, [this] { Edit25Exit(); });
  platform::BindClick(Button24, [this] { Button24Click(); });
  platform::BindExit(Button24, [this] { Button24Exit(); });
  platform::BindClick(Button30, [this] { Button30Click(); });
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
  ShowUpperInputs();
  ShowGrilleChoice();
  ShowGrilleTypePicture();
  ShowPlacement();
  ShowRegulator();
  platform::MoveFocus(Edit7);
}

void GrilleTab::ShowUpperInputs() {
  ProjectState& s = State();
  ShowPositive(Edit7, "%1.1f", s.Room_Temperature);
  if (s.Supply_TemperatureK > 0) {
    platform::ShowNumber(Edit91, "%1.1f", SupplyTemperatureCelsius(s.Supply_TemperatureK));
  }
  ShowPositive(Edit8, "%1.2f", s.Room_AllowedVelocity);

  if (const std::optional<float> rate =
          CriteriaAirRate(s.Air_RateQuality, s.Air_RateCO2, s.Air_RateHeat)) {
    LinkedAir air;
    const int status = AirFromRate(*rate, s.Room_Length, s.Room_Width, s.Room_Height, air);
    StoreLinkedAir(s, air);
    platform::ShowNumber(Edit9, "%1.2f", s.Air_RatePerArea);
    ShowDerived(Edit10, "%1.1f", s.Air_Flow, status);
    ShowDerived(Edit11, "%1.1f", s.Air_ChangeRate, status);
  } else {
    ShowPositive(Edit9, "%1.2f", s.Air_RatePerArea);
    ShowPositive(Edit10, "%1.1f", s.Air_Flow);
    ShowPositive(Edit11, "%1.1f", s.Air_ChangeRate);
  }
  ShowPositive(Edit25, "%1.0f", s.Room_AllowedSoundLevel);
  s.Air_FlowDerived = 0;
}

void GrilleTab::ShowGrilleChoice() {
  ProjectState& s = State();
  platform::SelectItem(ComboBox1, s.Grille_Type);
  if (IsGrilleType(s.Grille_Type)) {
    // A type outside the catalogue has no size labels; the box then keeps what it holds.
    const std::vector<std::string> labels = GrilleSizeLabels(s.Grille_Type);
    if (!labels.empty()) platform::FillItems(ComboBox12, labels);
    platform::SelectItem(ComboBox12, s.Grille_SizeIndex);
    Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H, s.Grille_A0);
  }

  platform::FillItems(ComboBox16, GrilleSupplyModeItems());
  platform::SelectItem(ComboBox16, s.Grille_SupplyMode);

  if (IsThermostaticGrille(s.Grille_Type)) {
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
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
  if (RegulatorKindSettings(s.Grille_Regulator)) {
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
  const std::string_view file = GrillePictureFile(State().Grille_Type);
  if (file.empty()) return true;
  return ShowPicture(Image1, std::string(file));
}

// Leaving the supply temperature stores it in K (°C + 273) and, for the thermostatic types,
// shows the blade angle that follows from it at once.
void GrilleTab::Edit91Exit() {
  const std::optional<double> celsius =
      platform::ReadRequired(Edit91, "Определите температуру приточного воздуха !");
  if (!celsius) return;
  ProjectState& s = State();
  s.Supply_TemperatureK = SupplyTemperatureKelvin(*celsius);
  platform::SelectItem(ComboBox1, s.Grille_Type);
  if (IsThermostaticGrille(s.Grille_Type)) {
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    platform::ShowNumber(Edit98, "%1.0f", s.Grille_JetAngle);
  }
}

void GrilleTab::Edit7Exit() { RoomTemperatureExit(Edit7); }

void GrilleTab::Edit8Exit() {
  platform::ReadRequired(Edit8, State().Room_AllowedVelocity,
                         "Определите допустимую скорость воздуха в обслуживаемой зоне !");
}

// The three linked air quantities. The rate edit always derives the other two; the flow and
// the air-change edits derive only while nothing has been derived since the tab was shown or
// the rate edit was left empty (Air_FlowDerived 0), so that tabbing on from a derivation does
// not derive again from the rounded texts. Each derivation also gives the flow per grille.
void GrilleTab::Edit9Exit() {
  ProjectState& s = State();
  const std::optional<float> rate = ReadGiven(Edit9);
  if (!rate) {
    s.Air_FlowDerived = 0;
    return;
  }
  LinkedAir air;
  const int status = AirFromRate(*rate, s.Room_Length, s.Room_Width, s.Room_Height, air);
  StoreDerivation(air, status, Edit9);
}

void GrilleTab::Edit10Exit() {
  ProjectState& s = State();
  if (s.Air_FlowDerived == 1) return;
  const std::optional<float> flow = ReadGiven(Edit10);
  if (!flow) {
    s.Air_FlowDerived = 0;
    return;
  }
  LinkedAir air;
  const int status = AirFromFlow(*flow, s.Room_Length, s.Room_Width, s.Room_Height, air);
  StoreDerivation(air, status, Edit10);
}

void GrilleTab::Edit11Exit() {
  ProjectState& s = State();
  if (s.Air_FlowDerived == 1) return;
  const std::optional<double> change =
      platform::ReadRequired(Edit11, "Определите кратность воздухообмена !");
  if (!change) return;
  LinkedAir air;
  const int status = AirFromChangeRate(platform::ToStoredFloat(*change), s.Room_Length,
                                       s.Room_Width, s.Room_Height, air);
  StoreDerivation(air, status, Edit11);
}

void GrilleTab::StoreDerivation(const LinkedAir& air, int status, const QLineEdit* given) {
  ProjectState& s = State();
  StoreLinkedAir(s, air);
  if (given != Edit9) ShowDerived(Edit9, "%1.1f", s.Air_RatePerArea, status);
  if (given != Edit10) ShowDerived(Edit10, "%1.1f", s.Air_Flow, status);
  if (given != Edit11) ShowDerived(Edit11, "%1.1f", s.Air_ChangeRate, status);
  UpdateFlowPerGrille();
  s.Air_FlowDerived = 1;
}

void GrilleTab::UpdateFlowPerGrille() {
  ProjectState& s = State();
  if (FlowPerGrille(s.Air_Flow, s.Grille_nb, s.Grille_SupplyMode, s.Grille_FlowPerGrille) ==
      kFlowPerGrilleCurrent) {
    platform::ShowNumber(Edit97, "%1.1f", s.Grille_FlowPerGrille);
  }
}

// An empty sound level is not refused here but when the focus leaves the acoustics button,
// which follows in the tab order (Button24Exit).
void GrilleTab::Edit25Exit() {
  if (const std::optional<float> level = ReadGiven(Edit25)) {
    State().Room_AllowedSoundLevel = *level;
  }
}

// The criteria form opens on "Акустические требования"; afterwards only the sound level it
// may have set is shown again.
void GrilleTab::Button24Click() {
  State().Criteria_StartPage = 5;
  OpenCriteriaForm(window());
  ShowPositive(Edit25, "%1.0f", State().Room_AllowedSoundLevel);
}

void GrilleTab::Button24Exit() {
  if (!platform::IsBlank(platform::EditText(Edit25))) return;
  platform::ShowInputMessage(
      "Определите допустимый уровень звукового давления в обслуживаемой зоне !");
  platform::MoveFocus(Edit25);
}

// The air-flow dialog gives the flow in m³/h; it opens only while the rate edit is empty, so
// that leaving the flow edit afterwards derives the rate and the air change from the new flow.
void GrilleTab::Button30Click() {
  if (!platform::IsBlank(platform::EditText(Edit9))) {
    platform::ShowMessage(
        "Очистите ячейку 'Требуемый воздухообмен' и нажмите 'Расход воздуха в м3/час'.",
        "Расход воздуха в м3/час", platform::MsgIcon::Information);
    return;
  }
  OpenAirFlowDialog(window());
  ShowPositive(Edit10, "%1.1f", State().Air_Flow);
  platform::MoveFocus(Edit10);
}

// A new type: its picture, its size list with the first size current, and for the
// thermostatic types the blade angle in a read-only angle edit. Text typed into the box that
// names no type (index −1) is stored as the type and changes nothing else. The first size is
// current even when the picture cannot be shown (that is reported).
void GrilleTab::ComboBox1Change() {
  ProjectState& s = State();
  const std::optional<GrilleTypeShown> shown =
      ChangeGrilleType(ComboBox1->currentIndex(), s.Supply_TemperatureK, Fields(s));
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
  ChangeGrilleSize(ComboBox12->currentIndex(), Fields(s));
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
  if (!IsThermostaticGrille(s.Grille_Type)) return;
  Image1->SetImageSize(kGrilleImageWidth, kGrilleImageHeight);
  Grille_CharacteristicCurve(Image1->ImageCanvas(), s.Supply_TemperatureK, s.Grille_JetAngle);
}

// Leaving the angle edit stores the angle at once (a refused value stays stored, the focus
// returns so that it is corrected): PN-6 takes only 0°, PN-7 only +15° or −15°. For the
// thermostatic types the edit shows the whole-degree blade angle, which is what is stored.
// In every case the type's picture replaces the chart.
void GrilleTab::Edit98Exit() {
  if (platform::ReadRequired(Edit98, State().Grille_JetAngle, "Определите угол выпуска струи !")) {
    if (auto failed = JetAngleCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
  ShowGrilleTypePicture();
}

// Only the first check that fails is shown; nothing is stored and the focus stays.
void GrilleTab::Button1Click() {
  if (auto failed = GrilleResultsCheck(State())) {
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
    if (auto failed = LowerWallDistanceCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
}

void GrilleTab::Edit93Exit() {
  if (platform::ReadRequired(Edit93, State().Grille_X4,
                             "Задайте расстояние от верхней границы плана помещения !")) {
    if (auto failed = UpperWallDistanceCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
}

void GrilleTab::Edit96Exit() {
  if (platform::ReadRequired(Edit96, State().Grille_MountHeight, "Задайте высоту установки !")) {
    if (auto failed = MountHeightCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
}

// The count is stored at once and the row refitted to the wall; the edit keeps the typed text
// unless one grille is centred. A count beyond the int range is refused unstored. The flow per
// grille follows every count from 1 on, also after a refused spacing or a cancelled question.
void GrilleTab::Edit94Exit() {
  const std::optional<double> typed =
      platform::ReadRequired(Edit94, "Задайте количество решеток по ширине помещения !");
  if (!typed) return;
  const std::optional<int> count = TypedGrilleCount(*typed);
  if (!count) {
    platform::ShowFailedCheck(this, MinimumSpacingMessage("Edit94"));
    return;
  }
  ProjectState& s = State();
  s.Grille_nb = *count;
  GrilleRow row = RowOf(s);
  switch (SolveGrilleCount(s.Room_Width, s.Grille_B, row)) {
    case CountSolved::NoGrilles:
      return;
    case CountSolved::OneGrilleAtX3:
      StoreRow(s, row);
      ShowLength(Edit93, s.Grille_X4);
      ShowLength(Edit95, s.Grille_db);
      break;
    case CountSolved::AskOneGrille:
      if (platform::ShowMessage(kOneGrilleQuestion, kOneGrilleCaption, platform::MsgIcon::Question,
                                platform::MsgButtons::OkCancel) == platform::MsgAnswer::Ok) {
        CentreOneGrille(s.Room_Width, s.Grille_B, row);
        StoreRow(s, row);
        ShowLength(Edit92, s.Grille_X3);
        ShowLength(Edit93, s.Grille_X4);
        ShowCount(s.Grille_nb);
        ShowLength(Edit95, s.Grille_db);
      } else {
        platform::MoveFocus(Edit94);
      }
      break;
    case CountSolved::Spaced:
      StoreRow(s, row);
      ShowLength(Edit95, s.Grille_db);
      break;
    case CountSolved::TooClose:
      StoreRow(s, row);
      platform::ShowFailedCheck(this, MinimumSpacingMessage("Edit94"));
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
  GrilleRow row = RowOf(s);
  if (!SolveGrilleSpacing(platform::ToStoredFloat(*typed), s.Room_Width, s.Grille_B, row)) {
    platform::ShowFailedCheck(this, MinimumSpacingMessage("Edit95"));
    return;
  }
  StoreRow(s, row);
  if (row.nb == 1) ShowLength(Edit93, s.Grille_X4);
  if (row.nb >= 1) {
    ShowCount(s.Grille_nb);
    ShowLength(Edit95, s.Grille_db);
  }
}

// A failed placement is reported and changes nothing, the count included.
void GrilleTab::Button26Click() {
  ProjectState& s = State();
  const std::optional<AutoPlacement> placed =
      PlaceGrilles(s.Air_Flow, s.Grille_A0, s.Grille_B, s.Grille_H, s.Room_Width, s.Room_Height,
                   s.Grille_SupplyMode, s.Grille_FlowPerGrille);
  if (!placed) {
    platform::ShowFailedCheck(this, NoPlacementMessage());
    return;
  }
  StoreRow(s, placed->row);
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
  if (Grille_PlacementCheck(State()) == 0) {
    platform::ShowFailedCheck(this, InconsistentPlacementMessage());
    return;
  }
  OpenGrillePlanView(window());
}

// The sketch is drawn on a fresh picture of the box's size, whatever the type's picture was.
void GrilleTab::PageControl2Enter() {
  Image1->SetImageSize(kGrilleImageWidth, kGrilleImageHeight);
  DrawPlacementSketch(Image1->ImageCanvas());
}

void GrilleTab::PageControl2Exit() { ShowGrilleTypePicture(); }

void GrilleTab::RadioButton1Click() { ApplyRegulator(kRegulatorT); }
void GrilleTab::RadioButton2Click() { ApplyRegulator(kRegulatorF); }
void GrilleTab::RadioButton3Click() { ApplyRegulator(kRegulatorE); }

// The duct velocity matters to regulator E only; choosing T or F keeps it.
void GrilleTab::RadioButton4Click() { State().Grille_DuctVelocity = 0; }
void GrilleTab::RadioButton5Click() { State().Grille_DuctVelocity = 1; }
void GrilleTab::RadioButton6Click() { State().Grille_DuctVelocity = 2; }

// A kind resets the opening to its own (T 50 % fixed, F and E 100 %). Setting the track bar's
// position raises its change, which stores the same opening.
void GrilleTab::ApplyRegulator(int kind) {
  const std::optional<RegulatorSettings> settings = RegulatorKindSettings(kind);
  if (!settings) return;
  ProjectState& s = State();
  s.Grille_Regulator = kind;
  s.Grille_Opening = settings->opening;
  TrackBar1->setRange(settings->trackMin, settings->trackMax);
  TrackBar1->setValue(settings->trackPosition);
  TrackBar1->setEnabled(settings->trackEnabled);
  StaticText1->setText(platform::ToQt(OpeningText(s.Grille_Opening)));
  GroupBox2->setEnabled(settings->ductVelocityEnabled);
}

void GrilleTab::TrackBar1Change() {
  ProjectState& s = State();
  s.Grille_Opening = OpeningAtTrackPosition(TrackBar1->value());
  StaticText1->setText(platform::ToQt(OpeningText(s.Grille_Opening)));
}

}  // namespace mur5
