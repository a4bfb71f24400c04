#include "design/ceiling/ceiling_series.h"

namespace mur5::ceiling {

bool IsSizeOf(CeilingSeries series, int sizeIndex) {
  const int count = series == CeilingSeries::RA5 ? 5 : 8;
  return sizeIndex >= 0 && sizeIndex < count;
}

std::optional<RegisterCurves> RegisterCurvesOf(CeilingSeries series, int reg) {
  switch (series) {
    case CeilingSeries::RA5:
      return std::nullopt;
    case CeilingSeries::RE1:
      if (reg == 1) return RegisterCurves::E;
      if (reg == 4) return RegisterCurves::J;
      return std::nullopt;
    case CeilingSeries::DA1:
      if (reg == 0) return RegisterCurves::E;
      if (reg == 2 || reg == 3) return RegisterCurves::J;
      return std::nullopt;
  }
  return std::nullopt;
}

bool IsRegisterOpening(float opening) { return opening >= 25 && opening <= 100; }

}  // namespace mur5::ceiling
