#pragma once

#include "app/user_port.h"
#include "core/race_sheet.h"

namespace pelnaro::app {

inline constexpr char kClearNamesQuestion[] = "名称をすべてクリアします\r\nよろしいですか？";
inline constexpr char kClearRaceNameQuestion[] = "レース名をクリアします\r\nよろしいですか？";

// "全チェック ON" / "全チェックOFF": rows 1 to 18 in order; only a box whose
// state really changes runs its row check action.
void SBCheckONClick(core::RaceSheet& sheet);
void SBCheckOFFClick(core::RaceSheet& sheet);

// "名称 ｵｰﾙｸﾘｱ": after a Yes, empties every bet name; emptying counts as a
// change even for an empty name, so the sheet ends modified.
void SBMClearClick(core::RaceSheet& sheet, UserPort& port);

// "レース名 Clear": after a Yes, empties the race name (always a change).
void SBRaceClearClick(core::RaceSheet& sheet, UserPort& port);

// "目標→100％" and its menu item each set the target themselves; at 100
// already nothing happens, otherwise the change runs a calculation.
void SBMoku100Click(core::RaceSheet& sheet);
void N1001Click(core::RaceSheet& sheet);

}  // namespace pelnaro::app
