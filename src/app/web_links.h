#pragma once

#include "app/user_port.h"

namespace pelnaro::app {

// The two pages the menus open. They are settings of this program, kept here
// and nowhere else.
inline constexpr char kRacingAuthorityAddress[] = "https://www.jra.go.jp/";
inline constexpr char kMakerPageAddress[] = "https://pelnaro.example/";
// Caption of the maker's item at the end of the version menu.
inline constexpr char kMakerPageCaption[] = "(C) 2013-2014 Pelnaro project";

// Ask the desktop to open the page; whether anything opened is not examined.
void JRA2Click(UserPort& port);
void MakerPage1Click(UserPort& port);

}  // namespace pelnaro::app
