#pragma once

#include <functional>

class QWidget;

namespace recolino {

/// Calls onClose whenever the window gets a close event, before the window handles it. The
/// watch lives as long as the window.
void WatchWindowClose(QWidget& window, std::function<void()> onClose);

}  // namespace recolino
