/*
 * The HUD's fixed, opaque colours: three greys from bright to dim, and two blues.
 */
#pragma once

#include <QColor>

namespace quillory {

namespace HUDColor {

inline constexpr QColor text{245, 245, 247};
inline constexpr QColor secondary{152, 152, 159};
inline constexpr QColor tertiary{92, 92, 98};
inline constexpr QColor accent{110, 155, 255};
inline constexpr QColor selection{47, 72, 128};

} // namespace HUDColor

} // namespace quillory
