#pragma once

class QAction;
class QWidget;

namespace recolino {

/// Disables a command whose dialog is not part of this build and says so in its tool tip.
void MarkNotAvailable(QWidget& widget);
void MarkNotAvailable(QAction& action);

}  // namespace recolino
