// The two inventory actions of STOCKER, each working on the drug's record in memory: a count
// of the stock on hand, and a receipt of stock with the price paid for it. Both work out the
// new unit cost so that the value of the stock carries over.
#pragma once

#include <string>

#include "common/drug_record.h"
#include "common/program.h"

namespace vrd {

enum class ActionEnd {
  kDone,       // the record in memory holds the new quantity and unit cost
  kAbandoned,  // the new unit cost could not be kept; the record is unchanged
};

// Action 1: the counted quantity is keyed over the quantity shown on row 13.
ActionEnd EnterCurrentInventory(Program& p, DrugRecord& drug);

// Action 2: the quantity received and its total cost are keyed on row 22.
ActionEnd EnterReceivedInventory(Program& p, DrugRecord& drug);

}  // namespace vrd
