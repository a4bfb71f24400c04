#include "design/forms/air_flow/air_flow_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "design/forms/form_openers.h"
#include "design/project/project_state.h"
#include "design/room/room_quantities.h"
#include "platform/qt/forms.h"

namespace mur5 {

TForm11::TForm11(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm11");
  platform::SetupFixedDialog(this, 596, 85, "Расход воздуха в м3/час");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Hooks().SetKeys(platform::EscapeKey::Ignored, platform::EnterKey::Ignored);

  Label12 = platform::MakeLabel(this, "Label12", "Воздухообмен   [м3/час]", 16, 14);
  Edit1 = platform::MakeNumberEdit(this, "Edit1", 16, 42, 200);
  Button1 = platform::MakeButton(this, "Button1", "OK", 360, 40, 100, 28);
  Button2 = platform::MakeButton(this, "Button2", "Cancel", 476, 40, 100, 28);
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::MoveFocus(Edit1);
}

void TForm11::Button1Click() {
  const std::optional<double> flow =
      platform::ReadRequired(Edit1, "Определите удельный расход воздуха !");
  if (!flow) return;
  State().Air_Flow = room::AirFlowFromCubicMetresPerHour(*flow);
  accept();
}

void TForm11::Button2Click() { reject(); }

void OpenAirFlowDialog(QWidget* owner) {
  TForm11 dialog(owner);
  dialog.exec();
}

}  // namespace mur5
