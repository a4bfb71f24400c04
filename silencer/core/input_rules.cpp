#include "silencer/core/input_rules.h"

#include <cmath>

#include "platform/core/text.h"

namespace rq {
namespace {

constexpr ThicknessLimits kThin{100, 130, 1600, 300, 1200, 30, 100};
constexpr ThicknessLimits kThick{200, 260, 3200, 300, 1800, 60, 200};

bool IsThin(float thickness) { return thickness == 100; }

std::optional<std::string> Refused(bool refused, std::string message) {
  if (!refused) return std::nullopt;
  return message;
}

}  // namespace

std::optional<ThicknessLimits> LimitsOf(float thickness) {
  if (thickness == 100) return kThin;
  if (thickness == 200) return kThick;
  return std::nullopt;
}

float AirFlowMin(float thickness) { return IsThin(thickness) ? 400.0f : 1000.0f; }
float AirFlowMax(float thickness) { return IsThin(thickness) ? 12000.0f : 100000.0f; }

bool OutOfRange(float value, float low, float high) { return value < low || value > high; }

std::string EnterThicknessMessage() {
  return "Error: Enter the thickness of the splitter !\nd=100  d=200";
}

std::string ThicknessMessage() { return "Error: Thickness of the splitter !\nd=100  d=200"; }

std::string WidthRangeMessage(float thickness) {
  return std::string("Error: Width of the silencer is out of the dimension range !\n") +
         (IsThin(thickness) ? "130 mm <= B <= 1600 mm" : "260 mm <= B <= 3200 mm");
}

std::string HeightRangeMessage(float thickness) {
  return std::string("Error: Height of the silencer is out of the dimension range !\n") +
         (IsThin(thickness) ? "300 mm <= H <= 1200 mm" : "300 mm <= H <= 1800 mm");
}

std::string EnterLengthMessage() {
  return "Error: Enter the length of the silencer !\n500 mm <= L <= 3000 mm";
}

std::string LengthRangeMessage() {
  return "Error: Length of the silencer is out of the dimension range !\n500 mm <= L <= 3000 mm";
}

std::string EnterDistanceMessage(float thickness) {
  return std::string("Error: Enter the distance between the splitters !") +
         (IsThin(thickness) ? "\n30mm <= s <= 100mm" : "\n60mm <= s <= 200mm");
}

std::string DistanceRangeMessage(float thickness) {
  return std::string("Error: Distance between the splitters is out of the dimension range !\n") +
         (IsThin(thickness) ? "30 mm <= s <= 100 mm" : "60 mm <= s <= 200 mm");
}

std::string CountRangeMessage() {
  return "Error: Number of splitters is out of range !\n1 <= n <= 8";
}

namespace {
std::string AirFlowRangeLine(float thickness) {
  return IsThin(thickness) ? "\n400 m3/h <= V <= 12000 m3/h" : "\n1000 m3/h <= V <= 100000 m3/h";
}
std::string VelocityLine(float velocity) {
  return "\nAir velocity through the silencer is " + platform::Format("%1.1f", velocity) + " m/s .";
}
}  // namespace

std::string EnterAirFlowMessage(float thickness) {
  return "Error: Enter the air flow rate through the silencer !" + AirFlowRangeLine(thickness);
}

std::string AirFlowRangeMessage(float thickness) {
  return "Error: Air flow rate through the silencer is out of range !" +
         AirFlowRangeLine(thickness);
}

std::string DiscordanceMessage() {
  return "Error: Discordance in silencer dimensions !\nCalculate the distance between the "
         "splitters or width of the silencer, respectively.";
}

std::string VelocityRangeMessage(float velocity) {
  return "Error: Air velocity is out of range [2m/s-20m/s] !" + VelocityLine(velocity);
}

std::string VelocityLimitMessage(float velocity) {
  return "Error: Air velocity exceeds input data limit !" + VelocityLine(velocity);
}

std::string GeometryDefinedMessage() {
  return "Error: Geometry of the silencer is completely defined !\nAutomatic calculation is "
         "performed on the basis of width B, height H or length L of the silencer, while the "
         "remaining fields have to be empty ! Delete silencer's definition with the OK button "
         "and repeat automatic calculation.";
}

std::optional<std::string> ThicknessRefusal(float thickness) {
  return Refused(!LimitsOf(thickness), ThicknessMessage());
}

std::optional<std::string> WidthRefusal(float thickness, float width) {
  const auto limits = LimitsOf(thickness);
  return Refused(limits && OutOfRange(width, limits->widthMin, limits->widthMax),
                 WidthRangeMessage(thickness));
}

std::optional<std::string> HeightRefusal(float thickness, float height) {
  const auto limits = LimitsOf(thickness);
  return Refused(limits && OutOfRange(height, limits->heightMin, limits->heightMax),
                 HeightRangeMessage(thickness));
}

std::string FiniteMessage(std::string_view what) {
  return "Error: " + std::string(what) + " is not a finite number !";
}

std::optional<std::string> FiniteRefusal(float value, std::string_view what) {
  return Refused(!std::isfinite(value), FiniteMessage(what));
}

std::optional<std::string> LengthRefusal(float length) {
  return Refused(OutOfRange(length, kLengthMin, kLengthMax), LengthRangeMessage());
}

std::optional<std::string> DistanceRefusal(float thickness, float distance) {
  const auto limits = LimitsOf(thickness);
  return Refused(limits && OutOfRange(distance, limits->distanceMin, limits->distanceMax),
                 DistanceRangeMessage(thickness));
}

std::optional<std::string> AirFlowRefusal(float thickness, float airFlow) {
  return Refused(OutOfRange(airFlow, AirFlowMin(thickness), AirFlowMax(thickness)),
                 AirFlowRangeMessage(thickness));
}

SplitterCountExit LeaveSplitterCount(SilencerInput& input, std::string_view text) {
  SplitterCountExit exit;
  const int n = platform::ReadInt(text);
  input.Splitter_Count = n;
  if (n < kSplitterCountMin || n > kSplitterCountMax) {
    exit.message = CountRangeMessage();
    exit.clearCount = true;
    return exit;
  }
  const float width = input.Silencer_Width;
  if (width == 0) return exit;
  const float thickness = input.Splitter_Thickness;
  const float distance = platform::ToStoredFloat(double(width) / n - thickness);
  if (std::optional<std::string> refusal = DistanceRefusal(thickness, distance)) {
    if (distance > 0) {
      *refusal += platform::Format("\n\nDistance between the splitters is %1.2f mm .", distance);
    }
    exit.message = std::move(refusal);
    exit.clearCount = true;
    exit.clearDistance = true;
    return exit;
  }
  input.Splitter_Distance = distance;
  exit.distanceText = platform::Format("%1.2f", distance);
  return exit;
}

std::string OctaveEditText(float value) {
  if (value == 0) return "";
  return platform::Format("%1.2f", value);
}

}  // namespace rq
