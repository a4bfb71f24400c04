/*
 * Keeps the room-type tree as one flat constant table and answers look-ups into it. RoomTypeNodes
 * gives a view of the whole table for walking the tree, and LookUpRoomType reads one row of the
 * same table by its position. A row has no other key than that position, so inserting or moving
 * one changes what the later indices mean.
 */
#include "design/criteria/acoustics.h"

namespace mur5::criteria {
namespace {

// Two texts occur twice ("Коридоры", "Рестораны"); the table is keyed by the index. The texts
// are the program's own, spelling included.
constexpr RoomTypeNode kNodes[kRoomTypeNodeCount] = {
    {0, "Детские учреждения", {}, 0},
    {1, "Детские сады", {30, 40, 45}, 1.0f},
    {1, "Ясли", {30, 40, 45}, 1.0f},
    {0, "Залы для собраний", {}, 0},
    {1, "Аудитории", {30, 33, 35}, 1.0f},
    {1, "Лаборатории", {30, 33, 35}, 1.0f},
    {1, "Кинотеатры", {30, 33, 35}, 1.0f},
    {1, "Помещения суда", {30, 35, 40}, 1.0f},
    {0, "Торговля", {}, 0},
    {1, "Магазин", {35, 40, 50}, 1.0f},
    {1, "Универмаг", {40, 45, 50}, 1.0f},
    {1, "Супермаркет", {40, 45, 50}, 1.0f},
    {1, "Компьютерные залы", {40, 50, 60}, 1.5f},
    {1, "Компьютерные, маленькие", {40, 45, 50}, 1.5f},
    {0, "Больницы", {}, 0},
    {1, "Коридоры", {35, 40, 45}, 2.0f},
    {1, "Операционные", {35, 40, 45}, 3.0f},
    {1, "Палаты", {25, 30, 35}, 1.0f},
    {0, "Гостинницы", {}, 0},
    {1, "Фойе", {35, 40, 45}, 0.5f},
    {1, "Гостинные", {35, 40, 45}, 0.5f},
    {1, "Спальные комнаты", {25, 30, 35}, 0.5f},
    {1, "Комнаты для дневного пребывания", {30, 35, 40}, 0.5f},
    {0, "Офисы", {}, 0},
    {1, "Маленькие офисы", {30, 35, 40}, 0.5f},
    {1, "Конференцзалы", {30, 35, 40}, 1.0f},
    {1, "Ландшафтные офисы", {35, 40, 45}, 0.5f},
    {1, "Встроенный офис", {35, 40, 45}, 0.5f},
    {0, "Рестораны", {}, 0},
    {1, "Кафе", {35, 40, 50}, 1.0f},
    {1, "Рестораны", {35, 45, 50}, 1.5f},
    {1, "Кухни", {40, 55, 60}, 1.0f},
    {0, "Школы", {}, 0},
    {1, "Классы", {30, 35, 40}, 1.0f},
    {1, "Коридоры", {40, 45, 50}, 1.5f},
    {1, "Гимнастические залы", {35, 40, 45}, 1.5f},
    {1, "Учительские", {30, 35, 40}, 1.0f},
    {0, "Спорт", {}, 0},
    {1, "Крытые спорткомплексы", {35, 45, 50}, 1.5f},
    {1, "Бассейны", {40, 45, 50}, 2.0f},
    {0, "Общего назначения", {}, 0},
    {1, "Туалеты", {40, 45, 50}, 0.5f},
    {1, "Раздевалки", {40, 45, 50}, 0.5f},
};

}  // namespace

// The view points into the static table, so it stays valid for the whole run and copies nothing.
std::span<const RoomTypeNode, kRoomTypeNodeCount> RoomTypeNodes() { return kNodes; }

int LookUpRoomType(int level, int node, int category, float& soundLevel, float& reverberation) {
  // The caller's level is tested before the index, so a level other than 1 gives kRoomTypeGroup
  // even with an index outside the table.
  if (level != 1) return kRoomTypeGroup;
  if (node < 0 || node >= kRoomTypeNodeCount) return kRoomTypeNoNode;
  const RoomTypeNode& entry = kNodes[node];
  // The table's own level is tested too: level 1 passed with node 8, a heading, still ends here.
  if (entry.level != 1) return kRoomTypeGroup;
  if (category < 0 || category > 2) return kRoomTypeBadCategory;
  // Both outputs are written only after the last check, which keeps them unchanged on failure.
  // Node 12 in category 1 takes the middle of {40, 50, 60}, so 50, with 1.5 s.
  soundLevel = entry.soundLevel[category];
  reverberation = entry.reverberation;
  return kRoomTypeFound;
}

}  // namespace mur5::criteria
