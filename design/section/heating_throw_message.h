#pragma once
// The message that tells how far a warm jet blown downwards reaches before it comes to rest:
// the slot and the round slot diffuser results windows show it under "Расстояние проникания
// для отопления" and differ only in how they find the depth.

#include <string>

namespace mur5::section {

// "Дальнобойность струи или максимальная длина выброса для воздухораспределителя при отоплении
// - %1.1fм !" with the depth `h1max` in m, followed by the paragraph that explains it.
std::string HeatingThrowMessageText(float h1max);

}  // namespace mur5::section
