#include "design/grille/blade_angle.h"

#include <iterator>
#include <vector>

#include "design/plan/chart_numbers.h"
#include "platform/core/text.h"

namespace mur5::grille {
namespace {

struct CurvePoint {
  double t;  // supply temperature, °C
  double a;  // blade angle, °
};

// The thermostatic blade characteristic, in rising temperature.
constexpr CurvePoint kCharacteristic[] = {
    {18.88, -10}, {19.74, -10}, {20.04, -10.5}, {20.98, -13}, {21.65, -17},
    {22.19, -22}, {22.90, -28}, {23.09, -30},   {23.59, -36}, {23.96, -39},
    {24.18, -44}, {24.39, -47}, {25.06, -52},   {26.23, -53},
};
constexpr int kPointCount = static_cast<int>(std::size(kCharacteristic));

// The chart's mapping: plot rectangle at fractions of the canvas, 18..28 °C across and
// −10..−60° upwards.
struct ChartFrame {
  double L, T, PW, PH;
  double X(double t) const { return L + (t - 18.0) * 0.1 * PW; }
  double Y(double a) const { return T + (a + 60.0) * 0.02 * PH; }
};

int Trunc(double v) { return platform::ToPixel(v).value_or(0); }

}  // namespace

int Grille_AngleBlades(float supplyTemperatureK, float& angle) {
  // The temperature is compared in its 32-bit value, as it is stored.
  const float t = static_cast<float>(static_cast<double>(supplyTemperatureK) - 273.0);
  double a = kCharacteristic[kPointCount - 1].a;
  if (t < kCharacteristic[1].t) {
    a = kCharacteristic[1].a;
  } else if (t < kCharacteristic[kPointCount - 1].t) {
    for (int i = 1; i + 1 < kPointCount; ++i) {
      const CurvePoint& p = kCharacteristic[i];
      const CurvePoint& q = kCharacteristic[i + 1];
      if (p.t <= t && t < q.t) {
        a = p.a + (q.a - p.a) * (t - p.t) / (q.t - p.t);
        break;
      }
    }
  }
  angle = static_cast<float>(a);
  return 0;
}

void Grille_CharacteristicCurve(platform::Canvas& canvas, float supplyTemperatureK,
                                float jetAngle) {
  using platform::colors::Maroon;
  const double W = canvas.Width();
  const double H = canvas.Height();
  const ChartFrame f{0.1 * W, 0.03 * H, 0.87 * W, 0.87 * H};

  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.FillRect(platform::Rect{0, 0, Trunc(W), Trunc(H)});
  canvas.FillRect(platform::Rect{Trunc(f.L), Trunc(f.T), Trunc(f.L + f.PW), Trunc(f.T + f.PH)});

  canvas.pen.color = Maroon;
  canvas.MoveTo(f.L, f.T);
  canvas.LineTo(f.L + f.PW, f.T);
  canvas.LineTo(f.L + f.PW, f.T + f.PH);
  canvas.LineTo(f.L, f.T + f.PH);
  canvas.LineTo(f.L, f.T);
  for (int i = 1; i <= 9; ++i) {
    canvas.MoveTo(f.L + i * 0.1 * f.PW, f.T);
    canvas.LineTo(f.L + i * 0.1 * f.PW, f.T + f.PH);
  }
  for (int j = 1; j <= 9; ++j) {
    canvas.MoveTo(f.L, f.T + j * 0.1 * f.PH);
    canvas.LineTo(f.L + f.PW, f.T + j * 0.1 * f.PH);
  }

  canvas.font.color = Maroon;
  std::vector<plan::ChartNumber> temperatures;
  for (int j = 0; j <= 5; ++j) {
    temperatures.push_back(
        {f.L - 0.03 * f.PW + j * 0.2 * f.PW, platform::Format("%1.0f", 18.0 + 2.0 * j)});
  }
  plan::DrawChartNumbers(canvas, temperatures, f.T + 1.01 * f.PH, f.L + 0.86 * f.PW, "[°C]",
                         {Trunc(f.L), Trunc(f.T), Trunc(f.L + f.PW), Trunc(f.T + f.PH)});
  std::vector<plan::ChartNumber> angles;
  for (int k = 0; k <= 4; ++k) {
    angles.push_back(
        {f.T + 0.86 * f.PH - k * 0.2 * f.PH, platform::Format("%1.0f", -15.0 - 10.0 * k)});
  }
  plan::DrawChartColumn(canvas, f.L - 0.09 * f.PW, angles, f.T + 0.15 * f.PH, "[°]");

  // From 18 °C at −10° through the points to 28 °C at −53°.
  canvas.pen.color = platform::colors::Olive;
  std::vector<platform::Point> curve;
  curve.reserve(kPointCount + 2);
  curve.push_back({Trunc(f.L), Trunc(f.T + f.PH)});
  for (const CurvePoint& p : kCharacteristic) curve.push_back({Trunc(f.X(p.t)), Trunc(f.Y(p.a))});
  curve.push_back({Trunc(f.L + f.PW), Trunc(f.Y(-53.0))});
  canvas.Polyline(curve);

  canvas.pen.color = platform::colors::Red;
  const double yAngle = f.Y(static_cast<double>(jetAngle));
  canvas.MoveTo(f.L, yAngle);
  canvas.LineTo(f.L + f.PW, yAngle);
  const double k = supplyTemperatureK;
  if (k >= 291.0 && k <= 301.0) {
    const double x = f.L + (k - 291.0) * 0.1 * f.PW;
    canvas.MoveTo(x, f.T);
    canvas.LineTo(x, f.T + f.PH);
  }
}

}  // namespace mur5::grille
