#include "ui/qt_message_dialogs.h"

#include <utility>

#include "ui/form_translation.h"
#include "ui/tf_dvr_dialog.h"

namespace recolino {

QtMessageDialogs::QtMessageDialogs(std::function<void()> openHelp)
    : openHelp_(std::move(openHelp)) {}

platform::ModalResult QtMessageDialogs::Show(const platform::MessageRequest& request) {
    // A fresh dialog per message: no state carries over, and the current language applies.
    TF_DvrDialog dialog;
    TranslateForm(dialog);
    dialog.Prepare(request);
    if (openHelp_) {
        QObject::connect(&dialog, &TF_DvrDialog::HelpRequested, openHelp_);
    }
    // exec() runs its own event loop, so the recorder's ticks keep arriving.
    return static_cast<platform::ModalResult>(dialog.exec());
}

}  // namespace recolino
