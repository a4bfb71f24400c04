#include "design/variable/va8_tables.h"

#include <array>

#include "design/lookup/table_lookup.h"
#include "design/variable/var_diffuser_lookup.h"

namespace mur5::variable::va8 {
namespace {

constexpr std::array<int, 4> kSizes = {425, 600, 775, 1050};
constexpr std::array<double, 9> kThrowFlows1050 = {500,  700,  900,  1100, 1300,
                                                   1500, 1700, 1900, 2100};
constexpr std::array<std::span<const double>, 4> kVelocityFlows = {
    kVa8FlowGrid425, kVa8FlowGrid600, kVa8FlowGrid775, kVa8FlowGrid1050};
constexpr std::array<std::span<const double>, 4> kThrowFlows = {kVa8FlowGrid425, kVa8FlowGrid600,
                                                                kVa8FlowGrid775, kThrowFlows1050};

}  // namespace

bool IsVa8Size(int sizeIndex) {
  return sizeIndex >= 0 && sizeIndex < static_cast<int>(kSizes.size());
}

std::string Va8TableName(int sizeIndex, int kind) {
  return "HM8" + std::to_string(kSizes[static_cast<size_t>(sizeIndex)]) + "_" +
         std::to_string(kind);
}

std::string Va8TypeLabel(int sizeIndex) {
  return "VA-8 " + std::to_string(kSizes[static_cast<size_t>(sizeIndex)]);
}

std::span<const double> VelocityFlows(int sizeIndex) {
  return kVelocityFlows[static_cast<size_t>(sizeIndex)];
}

std::span<const double> ThrowFlows(int sizeIndex) {
  return kThrowFlows[static_cast<size_t>(sizeIndex)];
}

platform::Result<bool> ReadVa8Cells(const lookup::TableSource& tables, const std::string& base,
                                    const std::string& table, const lookup::Band& rows,
                                    float rowKey, const lookup::Band& fields, float fieldKey,
                                    lookup::EmptyCells empty, float& value) {
  lookup::TableLookup lookup(tables, base, table);
  auto found = lookup::ReadAtBands(lookup, rows, rowKey, fields, fieldKey, value, empty);
  if (!found) return std::unexpected(found.error());
  return *found == lookup::KeyLookup::Found;
}

}  // namespace mur5::variable::va8
