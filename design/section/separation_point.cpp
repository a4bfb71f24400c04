/*
 * Computes a jet's separation distance from the ceiling and words it for the user; the long
 * message takes its first line from the short text, so the two agree on the figure and on the
 * not-computed case.
 */
#include "design/section/separation_point.h"

#include <cmath>

#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::section {

float SeparationDistance(long double k, float veff, float a0, float dT) {
  // The long double `k` comes before the floats, so the whole product is taken in long double and
  // narrowed once, at the return.
  const long double product = std::sqrt(2.0L) * 1.6L * 1.13L * k * veff * a0;
  // A0 / A0^0.75 leaves A0^0.25: 16 times the area only doubles the distance. fabs admits the
  // negative dT of a cold jet; k = 2, veff = 2, a0 = 0.0625, dT = -4 give about 2.56.
  return static_cast<float>(product / std::pow(static_cast<long double>(a0), 0.75L) /
                            std::sqrt(std::fabs(static_cast<long double>(dT))));
}

std::string SeparationText(float xs) {
  if (!IsShownNumber(xs))
    return std::string("Расстояние отрыва струи от потолка ") + kNotComputed + " !";
  return platform::Format("Расстояние отрыва струи от потолка по расчету составляет %1.1fм !",
                          static_cast<double>(xs));
}

std::string SeparationMessageText(float xs) {
  // Both paragraphs are fixed text and follow even when no distance could be shown.
  return SeparationText(xs) +
         "\nа) Выпуск приточного воздуха в помещение часто осуществляется так, чтобы струя "
         "настилалась на потолок, чтобы не допустить быстрого попадания холодной струи в "
         "обслуживаемую зону. Вовлечение массы окружающего воздуха, перемещение частиц воздуха "
         "на границе струи в вертикальном направлении препятствует всплыванию струи вверх. Даже "
         "при достаточно сильной плавучести струя на некотором расстоянии отрывается от потолка "
         "и начинает падать вниз. Значения температуры и скорости воздуха в ниспадающем потоке "
         "обычно не отвечают требованиям комфорта."
         "\nб) Точка отрыва холодной струи от потолка зависит от количества и мощности "
         "источников теплоты и конвективных потоков над ними. На расстояние от "
         "воздухораспределителя до точки отрыва струи оказывает влияние способ отопления "
         "помещения.";
}

}  // namespace mur5::section
