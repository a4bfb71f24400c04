#include "silencer/forms/geometry_window.h"

#include <QPushButton>

#include "platform/qt/forms.h"
#include "silencer/core/silencer_state.h"
#include "silencer/output/silencer_geometry.h"

namespace rq {

TForm11::TForm11(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm11");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 771, 605, "Geometry");
  Panel1 = platform::MakePanel(this, "Panel1", 10, 20, 751, 533);
  Image1 = platform::MakeImageBox(Panel1, "Image1", 2, 2, 741, 524);
  Button1 = platform::MakeButton(this, "Button1", "Close", 668, 562, 93, 31);
  Button1->setFont(platform::LegacyFont("Arial", 15));
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormPaint(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm11::FormPaint() {
  Image1->SetDrawing([](platform::Canvas& canvas) {
    canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
    canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
    DrawSilencerGeometry(canvas, WindowGeometryFrame(canvas.Width(), canvas.Height()),
                         State().Input);
  });
}

void TForm11::Button1Click() { close(); }

}  // namespace rq
