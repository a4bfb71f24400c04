// The criteria database dc.sqlite: the look-up tables of the design criteria form, each a text
// column naming the row and then its values in the positions the form reads. The values are
// the usual published values of the standards the criteria follow (see README.md for the
// tables they come from); the texts are short Russian descriptions.
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"

namespace sample_data {
namespace {

struct Named {
  const char* name;
  Row values;
};

TableData Table(const char* table, std::vector<std::string> columns,
                const std::vector<Named>& rows) {
  TableData data{table, std::move(columns), {}};
  for (const Named& row : rows) {
    data.names.emplace_back(row.name);
    data.rows.push_back(row.values);
  }
  return data;
}

// Activity, metabolic rate in W/m² and in met (read at position 2).
TableData Met() {
  return Table(
      "met", {"Деятельность", "Вт/м2", "met"},
      {
          {"Лежа, отдых", {46, 0.8}},
          {"Сидя, отдых", {58, 1.0}},
          {"Сидячая работа (офис, жилище, школа, лаборатория)", {70, 1.2}},
          {"Стоя, легкая работа (магазин, лаборатория, легкая промышленность)", {93, 1.6}},
          {"Стоя, средняя работа (продавец, домашняя работа, работа на станке)", {116, 2.0}},
          {"Ходьба 2 км/ч", {110, 1.9}},
          {"Ходьба 3 км/ч", {140, 2.4}},
          {"Ходьба 4 км/ч", {165, 2.8}},
          {"Ходьба 5 км/ч", {200, 3.4}},
      });
}

// Clothing ensemble, insulation in clo (read at position 1) and in m²·K/W.
TableData Clothing() {
  return Table(
      "clothing", {"Одежда", "clo", "м2 K/Вт"},
      {
          {"Трусы, футболка, шорты, легкие носки, сандалии", {0.3, 0.050}},
          {"Трусы, рубашка с короткими рукавами, легкие брюки, легкие носки, обувь", {0.5, 0.080}},
          {"Трусы, нижняя юбка, чулки, платье, обувь", {0.7, 0.105}},
          {"Нижнее белье, рубашка, брюки, носки, обувь", {0.7, 0.110}},
          {"Трусы, рубашка, брюки, пиджак, носки, обувь", {1.0, 0.155}},
          {"Трусы, чулки, блузка, длинная юбка, жакет, обувь", {1.1, 0.170}},
          {"Белье с длинными рукавами и штанинами, рубашка, брюки, свитер, пиджак, носки, "
           "обувь",
           {1.3, 0.200}},
          {"Белье с короткими рукавами и штанинами, рубашка, брюки, жилет, пиджак, пальто, "
           "носки, обувь",
           {1.5, 0.230}},
      });
}

// Occupants: sensory load in olf per person (position 1), CO2 in l/h per person (position 2).
TableData PeopleLoads() {
  return Table("polload", {"Люди", "olf/чел", "CO2 л/ч чел"},
               {
                   {"Сидячая работа, 1-1,2 met, 0% курящих", {1, 19}},
                   {"Сидячая работа, 20% курящих", {2, 19}},
                   {"Сидячая работа, 40% курящих", {3, 19}},
                   {"Сидячая работа, 100% курящих", {6, 19}},
                   {"Легкая физическая работа, 3 met", {4, 50}},
                   {"Средняя физическая работа, 6 met", {10, 100}},
                   {"Тяжелая физическая работа (спортсмены), 10 met", {20, 170}},
                   {"Дети, детский сад 3-6 лет, 2,7 met", {1.2, 18}},
                   {"Дети, школа 14-16 лет, 1-1,2 met", {1.3, 19}},
               });
}

// Buildings: sensory load in olf per m² of floor (position 1), with its published range.
TableData BuildingLoads() {
  return Table("polloadb", {"Здание", "olf/м2", "мин. olf/м2", "макс. olf/м2"},
               {
                   {"Существующие здания: офисы", {0.3, 0.02, 0.95}},
                   {"Существующие здания: школы (классы)", {0.3, 0.12, 0.54}},
                   {"Существующие здания: детские сады", {0.4, 0.20, 0.74}},
                   {"Существующие здания: залы для собраний", {0.5, 0.13, 1.32}},
                   {"Существующие здания: жилые", {0.2, 0.05, 0.40}},
                   {"Новые здания: мало загрязняющие", {0.1, std::nullopt, std::nullopt}},
                   {"Новые здания: не мало загрязняющие", {0.2, std::nullopt, std::nullopt}},
               });
}

// Kinds of space: occupancy in persons per m² of floor (position 1).
TableData Occupancy() {
  return Table("occupancy", {"Помещение", "чел/м2"},
               {
                   {"Кабинет на одного", {0.1}},
                   {"Офис открытой планировки", {0.07}},
                   {"Конференцзал", {0.5}},
                   {"Аудитория", {1.5}},
                   {"Кафе, ресторан", {0.7}},
                   {"Класс", {0.5}},
                   {"Детский сад", {0.5}},
                   {"Универмаг", {0.15}},
               });
}

}  // namespace

platform::Result<void> WriteCriteriaTables(const std::string& folder) {
  return WriteDatabase(folder, "dc",
                       {Met(), Clothing(), PeopleLoads(), BuildingLoads(), Occupancy()});
}

}  // namespace sample_data
