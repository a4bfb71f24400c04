#pragma once
// The texts of the slot diffuser results window: the size name, the text of "Результаты" from
// the computed results (slot_results.h), the legend of "Спецификация" and the explanations of
// the picture's menu. Each is rebuilt from the project when it is asked for.

#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "design/slot/slot_results.h"

namespace mur5::slot {

// The message the window shows, under "LpA", when the flow lies beyond the sound tables.
inline constexpr const char* kSlotSoundFlowMessage =
    "Ограничение по расходу воздуха через воздухораспределитель. Расход воздуха превышает "
    "допустимое значение.";

// "RO-13/1" … "RO-13/4", "ZU-14/1" … "ZU-14/4", "VE-15/1"; empty outside the table.
std::string SlotSizeName(const ProjectState& s);

// The name of a ratio's path in its texts: "L=dl/2+H1", "L=X1+H1", "L=X1+H", "L=X2+H1",
// "L=X2+H", "L" for the wall jet.
const char* SlotRatioPathName(SlotRatioPath path);

// The line told in place of readings a design cannot have; the window and the page alike.
const char* SlotMissingText(SlotMissingReadings what);

// The line told in place of vH1 between the diffusers outside the product data, after the
// window's or the page's own head of vH1 (a format of H1): "… : vH1 не вычисляется : vm = …м/с
// вне данных изделия ( … - …м/с )", vm the velocity the jets meet with.
// On the narrower page (`brief`) "… : vH1 вне данных изделия".
std::string SlotMeetingOutsideText(const char* head, const SlotMeetingOutside& m,
                                   bool brief = false);

// The text of "Результаты": the design's head, the readings of the jets, the heating throw,
// the pressure drop and the sound, each only when found.
std::string SlotResultText(const ProjectState& s, const SlotResults& r);

// "Потери давления в воздухораспределителе ( Рег=…% ) : dpt = …Пa" of the results text and the
// report, each number shown or, where it cannot be (ShownLine), left out.
std::string SlotPressureDropLine(const ProjectState& s, float dpt);

// The legend of "Спецификация".
std::string SlotLegendText();

// "Точка отрыва при охлаждении": where the cold jet of the modes 0 … 3 leaves the ceiling, or,
// with supply air at room temperature, that it stays on it; nothing in the other modes or for
// a diffuser without outlet data.
std::optional<std::string> SlotSeparationMessage(const ProjectState& s);

// "Расстояние проникания для отопления": the throw of the vertical warm jet of mode 4; nothing
// in the other modes, without buoyancy or without outlet data.
std::optional<std::string> SlotPenetrationMessage(const ProjectState& s);

}  // namespace mur5::slot
