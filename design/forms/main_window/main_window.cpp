#include "design/forms/main_window/main_window.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <optional>
#include <string>

#include "design/forms/form_openers.h"
#include "design/forms/main_window/damaged_choices.h"
#include "design/project/project_commands.h"
#include "design/project/project_state.h"
#include "design/project/product_data_probe.h"
#include "platform/core/program_wording.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// The about button's glyph: a small "i" in a circle, drawn here rather than kept as a file.
QIcon AboutGlyph() {
  QPixmap glyph(24, 24);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setPen(QPen(QColor(128, 0, 0), 2));
  p.drawEllipse(2, 2, 19, 19);
  p.drawLine(12, 10, 12, 17);
  p.drawPoint(12, 7);
  return QIcon(glyph);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : platform::LegacyMainWindow(parent) {
  setObjectName("TForm1");
  setWindowTitle("Tarvo MUR 5.4 - Программа для расчета воздухораспределения");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  Hooks().BindCloseQuery([this] { return FormCloseQuery(); });

  Panel1 = platform::MakePanel(this, "Panel1", 0, 0, 902, 562, platform::PanelBevel::Styled);
  setCentralWidget(Panel1);

  Image1 = platform::MakePictureLabel(Panel1, "Image1", 726, 9, 166, 60);
  Image1->setToolTip("Сорвел");

  Panel3 = platform::MakePanel(Panel1, "Panel3", 9, 501, 883, 54, platform::PanelBevel::Styled);

  SpeedButton1 = new QToolButton(Panel3);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setToolTip("О программе Tarvo MUR 5.4");
  SpeedButton1->setIcon(AboutGlyph());
  SpeedButton1->setAutoRaise(true);
  platform::SetLegacyGeometry(SpeedButton1, 425, 6, 30, 45);
  platform::BindClick(SpeedButton1, [this] { AboutTarvoMUR1Click(); });

  BuildMenu();
  // The client area is 902 × 562 below the menu bar; the border is fixed.
  setFixedSize(platform::Px(902), platform::Px(562) + menuBar()->sizeHint().height());
  platform::CenterOnScreen(this);
  FormCreate();
}

void TForm1::BuildMenu() {
  auto add = [this](QMenu* menu, const char* name, const char* text, void (TForm1::*handler)()) {
    return platform::AddMenuAction(menu, name, text, [this, handler] { (this->*handler)(); });
  };
  QMenu* file = platform::AddMenu(menuBar(), "File1", "Файл");
  NewProject1 = add(file, "NewProject1", "Новый проект", &TForm1::NewProject1Click);
  Openproject1 = add(file, "Openproject1", "Открыть", &TForm1::Openproject1Click);
  Saveproject1 = add(file, "Saveproject1", "Сохранить", &TForm1::Saveproject1Click);
  Exit1 = add(file, "Exit1", "Выход", &TForm1::Exit1Click);
  QMenu* design = platform::AddMenu(menuBar(), "Design1", "Расчет");
  Project1 = add(design, "Project1", "Данные о проекте", &TForm1::Project1Click);
  DesignCriteria1 =
      add(design, "DesignCriteria1", "Критерии для расчета", &TForm1::DesignCriteria1Click);
  Airdistributiondesign1 = add(design, "Airdistributiondesign1", "Расчет воздухораспределения",
                               &TForm1::AirDistributionDesign1Click);
  QMenu* help = platform::AddMenu(menuBar(), "Help1", "Помощь");
  AboutTarvoMUR1 =
      add(help, "AboutTarvoMUR1", "О программе Tarvo MUR 5.4", &TForm1::AboutTarvoMUR1Click);
}

void TForm1::FormCreate() { ProbeProductData(); }

void TForm1::FormShow() {
  // The title line is written first, so that a missing logo cannot leave the reports' foot empty.
  Program_TitleLine() = kProgramTitle;
  platform::ShowProgramLogo(Image1);
}

void TForm1::NewProject1Click() {
  if (!NewProjectCommand(State())) return;
  OpenProjectDataDialog(this);
}

// A project whose terminal choices no list holds, or whose values no room or terminal can have,
// says so once, as it opens, rather than at "Вычислить" on one page after another.
void TForm1::Openproject1Click() {
  if (!OpenProjectCommand(State())) return;
  if (const std::optional<std::string> damaged = DamagedChoicesMessage(State())) {
    platform::ShowInputMessage(*damaged);
  }
  OpenProjectDataDialog(this);
}

void TForm1::Saveproject1Click() { SaveProjectCommand(State()); }

void TForm1::Exit1Click() { close(); }

// Every way the program ends ("Выход", the close box, Alt+F4, the end of the session) asks
// about a changed project as "Выход" does.
bool TForm1::FormCloseQuery() { return ExitCommand(State()) == ExitDecision::Close; }

void TForm1::Project1Click() { OpenProjectDataDialog(this); }

void TForm1::DesignCriteria1Click() {
  State().Criteria_StartPage = 0;
  OpenCriteriaForm(this);
}

void TForm1::AirDistributionDesign1Click() { OpenDesignForm(this); }

void TForm1::AboutTarvoMUR1Click() {
  platform::ShowMessage(
      "Tarvo MUR 5.4 - Программа для расчета воздухораспределения\n" + std::string(kProgramTitle),
      "О программе Tarvo MUR 5.4", platform::MsgIcon::Information);
}

}  // namespace mur5
