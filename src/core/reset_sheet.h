#pragma once

#include "core/race_sheet.h"

namespace pelnaro::core {

// Puts the sheet back to its start values for New, in an order whose side
// effects are part of the behaviour (a calculation when the units were not 1).
// Leaves the status message, CurrentFilePath and LoadingSheet alone. A failed
// calculation ends it part-way with PelnaroError.
void ResetSheet(RaceSheet& sheet);

}  // namespace pelnaro::core
