#include "design/forms/air_flow/air_flow_dialog.h"

#include <QKeyEvent>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

#include "design/forms/form_widgets.h"
#include "design/project/project_state.h"
#include "design/room/room_quantities.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/controls.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/fonts.h"
#include "platform/qt/geometry.h"

namespace mur5 {

TForm11::TForm11(QWidget* owner) : QDialog(owner) {
  setObjectName("TForm11");
  platform::SetupFixedDialog(this, 596, 85, "Расход воздуха в м3/час");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  Label12 = platform::MakeLabel(this, "Воздухообмен   [м3/час]", 16, 14);
  Label12->setObjectName("Label12");
  Edit1 = widgets::MakeNumberEdit(this, "Edit1", 16, 42, 200);
  Button1 = widgets::MakeButton(this, "Button1", "OK", 360, 40, 100, 28);
  Button2 = widgets::MakeButton(this, "Button2", "Cancel", 476, 40, 100, 28);
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::MoveFocus(Edit1);
}

void TForm11::Button1Click() {
  const std::string text = Edit1->text().toStdString();
  if (platform::IsBlank(text)) {
    platform::ShowMessage("Определите удельный расход воздуха !", "Информация ",
                          platform::MsgIcon::Information);
    platform::MoveFocus(Edit1);
    return;
  }
  State().Air_Flow = AirFlowFromCubicMetresPerHour(platform::ReadNumber(text));
  accept();
}

void TForm11::Button2Click() { reject(); }

void TForm11::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace mur5
