#pragma once

#include <QFont>

namespace pelnaro::ui {

enum class GothicFace {
  kFixedPitch,    // "ＭＳ ゴシック" where installed, otherwise IPAGothic
  kProportional,  // "ＭＳ Ｐゴシック" where installed, otherwise IPAPGothic
};

enum class FontWeight { kNormal, kBold };

// One of the two Japanese gothic typefaces that every window of the program
// uses. `pixel_size` is the character height in pixels.
QFont GothicFont(GothicFace face, int pixel_size, FontWeight weight = FontWeight::kNormal);

}  // namespace pelnaro::ui
