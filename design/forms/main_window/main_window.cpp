#include "design/forms/main_window/main_window.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>

#include "design/forms/form_openers.h"
#include "design/project/project_commands.h"
#include "design/project/project_state.h"
#include "design/project/product_data_probe.h"
#include "platform/core/splash_rules.h"
#include "platform/core/program_folder.h"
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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle("Tarvo MUR 5.4 - Программа для расчета воздухораспределения");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  setCentralWidget(Panel1);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setToolTip("Сорвел");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  platform::SetLegacyGeometry(Image1, 726, 9, 166, 60);

  Panel3 = new QFrame(Panel1);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameShape(QFrame::StyledPanel);
  platform::SetLegacyGeometry(Panel3, 9, 501, 883, 54);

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
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(name);
    connect(action, &QAction::triggered, this,
            [this, handler] { platform::RunHandler([&] { (this->*handler)(); }); });
    return action;
  };
  QMenu* file = menuBar()->addMenu("Файл");
  file->setObjectName("File1");
  NewProject1 = add(file, "NewProject1", "Новый проект", &TForm1::NewProject1Click);
  Openproject1 = add(file, "Openproject1", "Открыть", &TForm1::Openproject1Click);
  Saveproject1 = add(file, "Saveproject1", "Сохранить", &TForm1::Saveproject1Click);
  Exit1 = add(file, "Exit1", "Выход", &TForm1::Exit1Click);
  QMenu* design = menuBar()->addMenu("Расчет");
  design->setObjectName("Design1");
  Project1 = add(design, "Project1", "Данные о проекте", &TForm1::Project1Click);
  DesignCriteria1 =
      add(design, "DesignCriteria1", "Критерии для расчета", &TForm1::DesignCriteria1Click);
  Airdistributiondesign1 = add(design, "Airdistributiondesign1", "Расчет воздухораспределения",
                               &TForm1::AirDistributionDesign1Click);
  QMenu* help = menuBar()->addMenu("Помощь");
  help->setObjectName("Help1");
  AboutTarvoMUR1 =
      add(help, "AboutTarvoMUR1", "О программе Tarvo MUR 5.4", &TForm1::AboutTarvoMUR1Click);
}

void TForm1::FormCreate() { ProbeProductData(); }

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  platform::RunHandler([this] { FormShow(); });
}

void TForm1::FormShow() {
  // The title line is written first, so that a missing logo cannot leave the reports' foot empty.
  Program_TitleLine() = kProgramTitle;
  std::string path = platform::ProgramFolder() +
                     platform::LogoFileName(platform::Services::Current().ScreenPixelsPerInch());
  QPixmap logo;
  if (!logo.load(QString::fromStdString(path))) {
    platform::Services::Current().ErrorBox(platform::DescribeError(
        platform::Error{.code = platform::ErrorCode::PictureNotOpened, .file = path}));
    return;
  }
  Image1->setPixmap(logo);
}

void TForm1::NewProject1Click() {
  NewProjectCommand(State());
  OpenProjectDataDialog(this);
}

void TForm1::Openproject1Click() {
  if (OpenProjectCommand(State())) OpenProjectDataDialog(this);
}

void TForm1::Saveproject1Click() { SaveProjectCommand(State()); }

void TForm1::Exit1Click() {
  if (ExitCommand(State()) == ExitDecision::Close) close();
}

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
