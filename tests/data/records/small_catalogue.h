// A catalogue just large enough to resolve skills and equipment against.
#pragma once

#include <gtest/gtest.h>

#include "base/record_json.h"
#include "data/catalogue/get_all_response.h"
#include "data/catalogue/zibo_database.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {

// Has the parts "fang", "fang-2" and "morph" with skills at levels 1 to 7. Each costs its level in moon gems and one
// sun gem, and has the passive effects SwapHealthToSpeed 5, DecMorale 3, IncStar 2 and IncHealth 2.5.
class WithSmallCatalogue : public testing::Test {
 protected:
  WithSmallCatalogue();

 private:
  ZiboDatabaseHelper catalogue_{ZiboDatabase{}};
};

}  // namespace wendle
