#pragma once

#include <QPainterPath>

namespace quillory {

namespace NotchHUDShape {

/// How far the island flares out into the screen's top edge on each side.
inline constexpr qreal shoulder = 12;

/// The island's outline. Its top runs the full width of `rect`; its body is narrower by the shoulders.
QPainterPath path(const QRectF& rect);

} // namespace NotchHUDShape

} // namespace quillory
