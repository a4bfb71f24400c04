#pragma once
// TForm40 "Сопла": the results window of the nozzles on one round duct (Nozzle_Mode 3) or on
// two opposite ducts (4), opened by "Вычислить" on the nozzle tab once the design passes its
// checks, with the pages of the nozzle windows (nozzle_results_pages.h). It takes nothing but
// its owner and reads ProjectState (the nozzle's type, size, outlet, mode, installation and jet
// angles, placement, the ducts' diameter, distances and height, flow, the room, criteria and
// supply). On opening it brings the duct velocity and its class up to the design's flow (a
// flow changed after the duct was chosen would otherwise leave a stale class behind, and with
// it the pressure drop and sound power of another duct velocity); beyond that it writes only
// the duct jet-case flags, which its section sets.

#include "design/forms/nozzle/nozzle_results_pages.h"

namespace mur5 {

class TForm40 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm40(QWidget* owner);
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenDuctNozzleResults(QWidget* owner);

}  // namespace mur5
