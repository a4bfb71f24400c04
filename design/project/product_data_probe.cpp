/*
 * Tries to open one product table and returns normally either way; a failed open is reported and
 * leaves nothing to close.
 */
#include "design/project/product_data_probe.h"

#include "platform/core/product_table.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"

namespace mur5 {

void ProbeProductData() {
  auto table = platform::ProductTable::Open("GY4dpt", "GY4_dpt");
  if (!table) {
    platform::Services::Current().ErrorBox(platform::DescribeError(table.error()));
    return;
  }
  table->Close();
}

}  // namespace mur5
