#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace recolino {

/// The program's icons, drawn in code at the usual sizes (16 to 64 pixels): a TV screen with
/// a sign for the state. Names: LINO_NORMAL, LINO_RECORDING, LINO_UPDATINGEPG, LINO_TVGJOBOK,
/// compared without regard to case. Throws std::runtime_error for any other name.
QIcon LinoIcon(std::string_view name);

/// One of the icons above at any size, drawn for that size (for the desktop's icon theme).
QPixmap LinoIconPixmap(std::string_view name, int size);

/// The window's logo: the ready icon beside the program name, height in pixels.
QPixmap LinoLogo(int height);

}  // namespace recolino
