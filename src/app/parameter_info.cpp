#include "app/parameter_info.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "app/console_output.h"
#include "app/signal_watcher.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// Whether Qt can reach a screen: an X or Wayland display, or a platform chosen explicitly
/// (offscreen in tests).
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

}  // namespace

std::string ParameterInfoText() {
    return ReplaceAll(TL("Main.ParameterInfo",
                         "Parameter: *|**|*-removeiodriver *|*-restart *|*-restart_SecOS *|*"
                         "-reactivation *|*-uninstall *|**|*-add "
                         "dd.mm.yyyy;hh:nn;qq.ww.eeee;rr:ff;i;# *|*-del "
                         "dd.mm.yyyy;hh:nn;qq.ww.eeee;rr:ff;i;#"),
                      "\r\n", "\n");
}

void ShowParameterInfo(int& argc, char** argv, SignalCatcher& caughtSignals) {
    const std::string text = ParameterInfoText();
    if (!HasDisplay()) {
        PrintLine(text);
        return;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Recolino"));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Recolino"), QString::fromStdString(text),
                    QMessageBox::Ok);
    const SignalWatcher closeOnSignal(caughtSignals, [&box](int) { box.reject(); });
    // Only now, so that whoever reads it can already end the box with a signal.
    PrintLine(text);
    box.exec();
}

}  // namespace recolino
