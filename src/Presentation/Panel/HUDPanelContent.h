#pragma once

#include "Support/Observable.h"

#include <QPainterPath>
#include <QWidget>

namespace quillory {

/// The root view of the HUD's panel. It is built once and shown again and again. It fills the panel, margins
/// included; the island's place in it is DisplayGeometry::bodyRectInWidget().
///
/// The panel's key map looks at the focus widget: if that is a QTextEdit, at its selection and its preedit
/// text.
class HUDPanelContent : public QWidget {
public:
    /// Set by the view, on every frame that changes it: the island as drawn, without its shadow, in this
    /// widget's coordinates. Without a compositor the panel is cut to it.
    Observable<QPainterPath> outline;
    /// Set by the panel. While it is false nothing can be translucent: a shadow or a fade is wasted work.
    Observable<bool> isComposited{true};
};

} // namespace quillory
