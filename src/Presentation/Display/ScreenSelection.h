#pragma once

#include "Model/PreferenceChoices.h"
#include "Presentation/Display/DisplaySnapshot.h"

#include <QList>
#include <optional>

namespace quillory {

namespace ScreenSelection {

/// The first screen whose frame holds `point`. A frame's lower and left edges belong to it, the others do
/// not.
std::optional<DisplaySnapshot> containing(const QList<DisplaySnapshot>& screens, QPointF point);

/// The screen to show the HUD on: the one it is on already, else by `placement`, else the primary.
std::optional<DisplaySnapshot> choose(const QList<DisplaySnapshot>& screens, QPointF cursor,
                                      HUDScreenPlacement placement, std::optional<quint32> retaining);

} // namespace ScreenSelection

} // namespace quillory
