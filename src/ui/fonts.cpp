/*
 * Builds the program's two gothic fonts. Each face resolves once to its preferred family, or to a
 * fallback when that family is not installed. Every call then sets the style hint, pixel size and
 * weight on a fresh QFont.
 */
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace pelnaro::ui {
namespace {

QString InstalledOr(const QString& wanted, const QString& stand_in) {
  // Checked against the installed fonts: the preferred name is kept only when the font database
  // knows it.
  return QFontDatabase::hasFamily(wanted) ? wanted : stand_in;
}

// Looked up once: the font database does not change while the program runs.
const QString& FamilyOf(GothicFace face) {
  static const QString fixed_pitch =
      InstalledOr(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
  static const QString proportional =
      InstalledOr(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  return face == GothicFace::kFixedPitch ? fixed_pitch : proportional;
}

}  // namespace

QFont GothicFont(GothicFace face, int pixel_size, FontWeight weight) {
  QFont font(FamilyOf(face));
  // The style hint lets Qt pick a similar face when the chosen family cannot be matched.
  font.setStyleHint(face == GothicFace::kFixedPitch ? QFont::Monospace : QFont::SansSerif);
  font.setPixelSize(pixel_size);
  font.setWeight(weight == FontWeight::kBold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace pelnaro::ui
