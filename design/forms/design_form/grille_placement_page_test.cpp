#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/forms/design_form/grille_tab_fixture.h"
#include "design/forms/grille/grille_results_form.h"
#include "design/forms/grille/plan_view_form.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/source_tree.h"
#include "platform/testing/widget_tree.h"
#include "platform/testing/picture_check.h"

namespace mur5 {
namespace grille_placement_page_test {
namespace {

using air_testing::Click;
using air_testing::FocusName;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

using air_testing::kMaroon;

class GrillePlacementPageTest : public GrilleTabTest {
 protected:
  GrilleTab* Tab() const { return form->TabSheet2; }
  // Moves the focus to `edit` (the exit of the control left runs), types `text` in place of
  // what it holds and leaves it with Tab.
  void Enter(QLineEdit* edit, const QString& text) {
    ASSERT_TRUE(platform::MoveFocus(edit));
    Retype(edit, text);
  }
  // The same in the edit that has the focus.
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->clear();
    air_testing::Type(edit, text);
    air_testing::Tab();
  }
  Texts Placement() const {
    Texts t;
    for (QLineEdit* e : {Tab()->Edit92, Tab()->Edit93, Tab()->Edit94, Tab()->Edit95, Tab()->Edit96,
                         Tab()->Edit97}) {
      t.push_back(Text(e));
    }
    return t;
  }
  // The grille tab of a room 10 m wide and 3 m high with 300 l/s and grilles 0.6 × 0.2 m
  // (0.05 m² effective), X3 = X4 = 0.5 m, 2.79 m up: the size is set after the show, which
  // takes it from the catalogue.
  void TenMetreRoom() {
    GiveRoom(5, 10, 3);
    ProjectState& s = State();
    s.Air_Flow = 300;
    s.Grille_X3 = 0.5f;
    s.Grille_X4 = 0.5f;
    s.Grille_MountHeight = 2.79f;
    ShowGrilleTab();
    s.Grille_B = 0.6f;
    s.Grille_H = 0.2f;
    s.Grille_A0 = 0.05f;
  }
};

// "Разместить" with 300 l/s through 0.05 m² on a 6 m wall: three grilles, 0.75 m from the end
// walls and 1.5 m apart, 2.79 m up, 100 l/s each (50 from opposite walls).
TEST_F(GrillePlacementPageTest, AutomaticPlacementFillsTheSixEdits) {
  GiveRoom(5, 6, 3);
  State().Air_Flow = 300;
  ShowGrilleTab();
  ProjectState& s = State();
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_A0 = 0.05f;
  Click(Tab()->Button26);
  EXPECT_EQ(Placement(), (Texts{"0.75", "0.75", "3", "1.50", "2.79", "100.0"}));
  EXPECT_EQ(s.Grille_nb, 3);
  EXPECT_EQ(s.Grille_db, 1.5f);
  EXPECT_EQ(s.Grille_FlowPerGrille, 100.0f);
  s.Grille_SupplyMode = 1;
  Click(Tab()->Button26);
  EXPECT_EQ(Text(Tab()->Edit97), "50.0");
  EXPECT_TRUE(services->Messages().empty());

  // A larger grille leaves gaps under 0.5 m: the warning, and nothing changes, the count
  // included.
  s.Grille_B = 1.6f;
  Click(Tab()->Button26);
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Не найден вариант  размещения для заданных условий. Выберите больший размер и "
                  "повторите размещение."});
  EXPECT_TRUE(air_testing::EveryMessageIs(*services, "Предупреждение", platform::MsgIcon::Warning));
  EXPECT_EQ(Placement(), (Texts{"0.75", "0.75", "3", "1.50", "2.79", "50.0"}));
  EXPECT_EQ(s.Grille_nb, 3);

  // No effective area (no size chosen): the same warning at once.
  s.Grille_A0 = 0;
  Click(Tab()->Button26);
  EXPECT_EQ(services->Messages().size(), 2u);
  EXPECT_EQ(s.Grille_nb, 3);
}

// The count solver in the 10 m room: db = (9 − nb · 0.6) / (nb − 1).
TEST_F(GrillePlacementPageTest, CountSolverSetsTheSpacingAndTheFlow) {
  TenMetreRoom();
  ProjectState& s = State();
  Enter(Tab()->Edit94, "4");
  EXPECT_EQ(Text(Tab()->Edit95), "2.20");
  EXPECT_EQ(Text(Tab()->Edit97), "75.0");
  EXPECT_EQ(FocusName(), "Edit95");
  EXPECT_TRUE(services->Messages().empty());

  // 14 grilles would stand 0.046 m apart: stored, reported, the focus back to the count.
  Enter(Tab()->Edit94, "14");
  EXPECT_EQ(MessageTexts(*services), Texts{"Минимальное расстояние между решетками 0.1м !"});
  EXPECT_EQ(FocusName(), "Edit94");
  EXPECT_EQ(s.Grille_nb, 14);
  EXPECT_NEAR(s.Grille_db, 0.046f, 1e-3);
  EXPECT_EQ(Text(Tab()->Edit95), "2.20");
  EXPECT_EQ(Text(Tab()->Edit97), "21.4");

  // A count beyond the int range is refused the same way and not stored.
  Enter(Tab()->Edit94, "3e9");
  EXPECT_EQ(MessageTexts(*services, 1), Texts{"Минимальное расстояние между решетками 0.1м !"});
  EXPECT_EQ(s.Grille_nb, 14);
  EXPECT_EQ(FocusName(), "Edit94");

  // An empty count is asked for.
  Enter(Tab()->Edit94, "");
  EXPECT_EQ(MessageTexts(*services, 2), Texts{"Задайте количество решеток по ширине помещения !"});
  EXPECT_EQ(FocusName(), "Edit94");
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));

  // A typed 2.7 counts as 2; the edit keeps the text.
  Enter(Tab()->Edit94, "2.7");
  EXPECT_EQ(s.Grille_nb, 2);
  EXPECT_EQ(Text(Tab()->Edit94), "2.7");
  EXPECT_EQ(Text(Tab()->Edit95), "7.80");
}

// One grille: after X3 while the spacing is 0; centred after the question otherwise, or the
// focus back on Cancel with the count 1 stored.
TEST_F(GrillePlacementPageTest, CountOfOneGrille) {
  TenMetreRoom();
  ProjectState& s = State();
  Enter(Tab()->Edit94, "1");
  EXPECT_EQ(Text(Tab()->Edit93), "8.90");
  EXPECT_EQ(Text(Tab()->Edit95), "0.00");
  EXPECT_EQ(Text(Tab()->Edit97), "300.0");
  EXPECT_TRUE(services->Messages().empty());

  // Back to the count (the spacing edit's exit runs with its 0.00), then a spacing of 2.2 m.
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit94));
  s.Grille_X4 = 0.5f;
  s.Grille_db = 2.2f;
  services->QueueAnswer(platform::MsgAnswer::Cancel);
  Retype(Tab()->Edit94, "1");
  ASSERT_EQ(services->Messages().size(), 1u);
  const platform::MessageRequest& question = services->Messages()[0];
  EXPECT_EQ(question.text, "Тарво MUR разместила одну решетку. Нажмите OK, чтобы продолжить !");
  EXPECT_EQ(question.caption, "Предупреждение");
  EXPECT_EQ(question.icon, platform::MsgIcon::Question);
  EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(FocusName(), "Edit94");
  EXPECT_EQ(s.Grille_nb, 1);
  EXPECT_EQ(s.Grille_db, 2.2f);
  EXPECT_EQ(s.Grille_X4, 0.5f);

  services->QueueAnswer(platform::MsgAnswer::Ok);
  Retype(Tab()->Edit94, "1");
  EXPECT_EQ(Placement(), (Texts{"4.70", "4.70", "1", "0.00", "2.79", "300.0"}));
  EXPECT_EQ(s.Grille_db, 0.0f);
}

// The spacing solver picks the count whose spacing lies nearest to the typed one and shows
// that spacing; the flow per grille stays that of the previous count.
TEST_F(GrillePlacementPageTest, SpacingSolverChoosesTheCount) {
  TenMetreRoom();
  ProjectState& s = State();
  Enter(Tab()->Edit94, "3");
  EXPECT_EQ(Text(Tab()->Edit97), "100.0");
  Enter(Tab()->Edit95, "1.4");
  EXPECT_EQ(Text(Tab()->Edit94), "5");
  EXPECT_EQ(Text(Tab()->Edit95), "1.50");
  EXPECT_EQ(Text(Tab()->Edit97), "100.0");
  EXPECT_EQ(s.Grille_nb, 5);

  // A negative spacing is refused with the minimum-spacing message; nothing changes.
  Enter(Tab()->Edit95, "-0.6");
  EXPECT_EQ(MessageTexts(*services), Texts{"Минимальное расстояние между решетками 0.1м !"});
  EXPECT_EQ(FocusName(), "Edit95");
  EXPECT_EQ(s.Grille_nb, 5);
  EXPECT_EQ(s.Grille_db, 1.5f);

  Enter(Tab()->Edit95, "0");
  EXPECT_EQ(Text(Tab()->Edit93), "8.90");
  EXPECT_EQ(Text(Tab()->Edit94), "1");
  EXPECT_EQ(Text(Tab()->Edit95), "0.00");

  Enter(Tab()->Edit95, "");
  EXPECT_EQ(MessageTexts(*services, 1), Texts{"Определите расстояние по ширине помещения !"});
  EXPECT_EQ(FocusName(), "Edit95");
}

// The wall distances and the height: a value under its limit stays stored, is reported and
// keeps the focus; 0.1 passes.
TEST_F(GrillePlacementPageTest, WallDistancesAndHeightHoldTheirLimits) {
  TenMetreRoom();
  ProjectState& s = State();
  struct Case {
    int line;
    QLineEdit* edit;
    const char* typed;
    const float* field;
    float stored;
    const char* message;  // nullptr: none
  };
  // In an order where each move starts from an edit that lets the focus go.
  const Case cases[] = {
      {__LINE__, Tab()->Edit96, "", &s.Grille_MountHeight, 2.79f, "Задайте высоту установки !"},
      {__LINE__, Tab()->Edit96, "2.85", &s.Grille_MountHeight, 2.85f,
       "Минимальное расстояние от потолка до решетки - 0,1м !"},
      {__LINE__, Tab()->Edit96, "2.8", &s.Grille_MountHeight, 2.8f, nullptr},
      {__LINE__, Tab()->Edit92, "", &s.Grille_X3, 0.5f,
       "Задайте расстояние от нижней границы плана помещения !"},
      {__LINE__, Tab()->Edit92, "0.05", &s.Grille_X3, 0.05f,
       "Минимальное расстояние от нижней стены (по плану) до решетки - 0,1м !"},
      {__LINE__, Tab()->Edit92, "0.1", &s.Grille_X3, 0.1f, nullptr},
      {__LINE__, Tab()->Edit93, "", &s.Grille_X4, 0.5f,
       "Задайте расстояние от верхней границы плана помещения !"},
      {__LINE__, Tab()->Edit93, "0.05", &s.Grille_X4, 0.05f,
       "Минимальное расстояние от верхней стены (по плану) до решетки - 0,1м !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t before = services->Messages().size();
    Enter(c.edit, c.typed);
    EXPECT_EQ(*c.field, c.stored);
    if (c.message) {
      EXPECT_EQ(MessageTexts(*services, before), Texts{c.message});
      EXPECT_EQ(FocusName(), c.edit->objectName().toStdString());
    } else {
      EXPECT_EQ(services->Messages().size(), before);
      EXPECT_NE(FocusName(), c.edit->objectName().toStdString());
    }
  }
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
  EXPECT_EQ(s.Grille_nb, 0);  // none of them recomputes the row
}

// At 96 ppi the sketch is drawn at the 210 × 171 of its box, not squeezed from 262 × 214.
TEST_F(GrillePlacementPageTest, SketchShowsWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  form = air_testing::OpenForm<TForm7>(nullptr);
  State().Grille_X3 = 0.5f;
  ShowGrilleTab();
  Click(Tab()->Edit92);
  EXPECT_EQ(Tab()->Image1->size(), QSize(210, 171));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*Tab()->Image1, QColor(128, 0, 0)));
}

// The sketch while the focus is in the page control (the H dimension crosses the middle of the
// box in maroon), the type's picture again when it leaves; moving between the sheets keeps it.
TEST_F(GrillePlacementPageTest, SketchWhileThePageControlHasTheFocus) {
  State().Grille_X3 = 0.5f;  // so that the focus can leave X3
  ShowGrilleTab();
  EXPECT_EQ(Centre(), ColorOf("Graphic1.bmp"));
  Click(Tab()->Edit92);
  EXPECT_EQ(FocusName(), "Edit92");
  EXPECT_EQ(Centre(), kMaroon);
  EXPECT_EQ(Pixel(70, 50), QColor(Qt::white));  // inside the first grille
  ASSERT_TRUE(Tab()->PageControl2->SetActivePage(Tab()->TabSheet5));
  EXPECT_EQ(Centre(), kMaroon);
  ASSERT_TRUE(Tab()->PageControl2->SetActivePage(Tab()->TabSheet4));
  Click(Tab()->Edit7);
  EXPECT_EQ(Centre(), ColorOf("Graphic1.bmp"));

  // By Tab from the last control before the page control, and with another type's picture.
  Pick(Tab()->ComboBox1, 1);
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button2));
  air_testing::Tab();
  EXPECT_EQ(Centre(), kMaroon);
  air_testing::Backtab();
  EXPECT_EQ(Centre(), ColorOf("Graphic2.bmp"));
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// "Вид размещения": the placement check first; a row that fits opens the view, which draws the
// wall and shows the placement values.
TEST_F(GrillePlacementPageTest, PlacementViewOpensOnlyForARowThatFits) {
  GiveRoom(5, 6, 3);
  ShowGrilleTab();
  ProjectState& s = State();
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_X3 = 0.75f;
  s.Grille_X4 = 0.85f;
  s.Grille_nb = 3;
  s.Grille_db = 1.5f;
  s.Grille_MountHeight = 2.79f;
  air_testing::ModalScript script;
  Click(Tab()->Button20);
  EXPECT_EQ(MessageTexts(*services), Texts{"Несогласованное размещение !"});
  EXPECT_TRUE(script.Unexpected().isEmpty());

  s.Grille_X4 = 0.75f;
  Texts labels;
  QColor area, grille;
  std::string hint;
  script.Then([&](QWidget* w) {
    auto* view = qobject_cast<TForm9*>(w);
    ASSERT_NE(view, nullptr);
    for (QLabel* l : {view->Label1, view->Label2, view->Label3, view->Label4, view->Label5}) {
      labels.push_back(l->text().toStdString());
    }
    const QImage picture = view->Image1->Snapshot();
    area = picture.pixelColor(100, 100);   // 0.47 m across, 0.62 m down: the grey area
    grille = picture.pixelColor(170, 45);  // inside the first grille
    hint = view->Image1->toolTip().toStdString();
    Click(view->Button1);
  });
  Click(Tab()->Button20);
  AfterModal();
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_EQ(labels, (Texts{"X3=0.75м", "X4=0.75м", "nb=3", "db=1.50м", "H=2.79м"}));
  EXPECT_EQ(area, QColor(238, 238, 238));
  EXPECT_EQ(grille, QColor(Qt::white));
  EXPECT_EQ(hint, "Размещение на левой стене ( если смотреть из центра помещения )");
  EXPECT_EQ(services->Messages().size(), 1u);
}

// "Вычислить": only the first failed check is shown, nothing moves; a complete design opens
// the results window on its first page, and closing it returns to the grille tab.
TEST_F(GrillePlacementPageTest, CalculateShowsTheFirstFailedCheckOrOpensTheResults) {
  GiveRoom(5, 6, 3);
  ShowGrilleTab();
  ProjectState& s = State();
  air_testing::ModalScript script;
  Click(Tab()->Button1);
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите температуру приточного воздуха !"});
  EXPECT_EQ(FocusName(), "Button1");

  s.Supply_TemperatureK = 16 + 273.0f;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Grille_JetAngle = 10;
  s.Grille_H = 0;
  Click(Tab()->Button1);
  EXPECT_EQ(MessageTexts(*services, 1), Texts{"Выберите размер решетки !"});

  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_A0 = 0.05f;
  Click(Tab()->Button26);  // no flow given: one grille in the middle of the wall
  EXPECT_EQ(services->Messages().size(), 2u);
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));

  std::string page, caption;
  script.Then([&](QWidget* w) {
    auto* results = qobject_cast<TForm8*>(w);
    ASSERT_NE(results, nullptr);
    caption = results->windowTitle().toStdString();
    page = results->PageControl1->tabText(results->PageControl1->currentIndex()).toStdString();
    EXPECT_EQ(results->parentWidget(), form.get());
    Click(results->Button1);
  });
  const ProjectState before = State();
  Click(Tab()->Button1);
  AfterModal();
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_EQ(caption, "Решетки");
  EXPECT_EQ(page, "Воздухораспределение");
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
  EXPECT_EQ(State().Grille_nb, before.Grille_nb);
  // No flow was given: the results window refuses to trace the jet.
  EXPECT_EQ(MessageTexts(*services, 2), Texts{"Определите расход воздуха через решетку !"});
}

// A warm grille pair on opposite walls 15 mm above a 1.185 m zone, its mounting height typed
// as 1.2000 m and as 1.2025 m: the results page shows one velocity at the zone's edge for both,
// the outlet's, where the first showed "vH1 < 0.10м/с".
TEST_F(GrillePlacementPageTest, AWarmJetJustAboveTheZoneShowsItsVelocityAtEitherHeight) {
  GiveRoom(18.613f, 21.366f, 5.505f);
  ProjectState& s = State();
  s.Room_OccupiedZoneHeight = 1.185f;
  s.Room_Temperature = 19.51f;
  s.Supply_TemperatureK = 297.24f;
  s.Room_AllowedVelocity = 0.467f;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_ReverberationTime = 0.91f;
  s.Grille_Type = 5;
  s.Grille_SizeIndex = 37;
  s.Grille_SupplyMode = 1;
  s.Grille_JetAngle = -5;
  s.Grille_FlowPerGrille = 41.39f;
  s.Grille_Regulator = 0;
  s.Grille_Opening = 60;
  s.Grille_nb = 4;
  s.Grille_db = 5.036f;
  s.Grille_X3 = 0.156f;
  s.Grille_X4 = 5.502f;
  s.Grille_MountHeight = 1.2f;
  // The text reads the product data the build ships.
  platform::SetProgramFolder(air_testing::SampleDataFolder());
  ShowGrilleTab();
  std::vector<std::string> lines;
  for (const char* mount : {"1.2000", "1.2025"}) {
    SCOPED_TRACE(mount);
    Enter(Tab()->Edit96, mount);
    air_testing::ModalScript script;
    std::string text;
    script.Then([&](QWidget* w) {
      auto* results = qobject_cast<TForm8*>(w);
      ASSERT_NE(results, nullptr);
      results->PageControl1->SetActivePage(1);  // "Результаты"
      results->TabSheet2Show();
      text = results->Label1->text().toStdString();
      Click(results->Button1);
    });
    Click(Tab()->Button1);
    AfterModal();
    EXPECT_EQ(script.Pending(), 0);
    const size_t at = text.find("vH1");
    ASSERT_NE(at, std::string::npos) << ::testing::PrintToString(MessageTexts(*services));
    lines.push_back(text.substr(at, text.find('\n', at) - at));
  }
  platform::SetProgramFolder(folder.Path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "vH1 = 3.76м/с");
  EXPECT_EQ(lines[1], lines[0]);
}

TEST(GrilleWindowsLayout, PlacementViewMatchesItsReference) {
  air_testing::ScopedScriptedServices services;
  TForm9 view(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&view),
                                            "design/forms/grille/testdata/plan_view_form.ref"));
}

}  // namespace
}  // namespace grille_placement_page_test
}  // namespace mur5
