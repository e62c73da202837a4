#pragma once

#include <QIcon>

namespace quillory {

/// Our mark for the tray, with a red dot while secure input is on. No tray tells the colour of its panel,
/// so the mark is light with a dark rim.
QIcon statusIcon(bool showsSecureInputDot);

} // namespace quillory
