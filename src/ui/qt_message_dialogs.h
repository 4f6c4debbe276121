#pragma once

#include <functional>

#include "platform/message_dialogs.h"

class QWidget;

namespace recolino {

/// Shows messages with TF_DvrDialog, translated, modally on the UI thread.
class QtMessageDialogs : public platform::MessageDialogs {
  public:
    /// openHelp runs when the dialog's help button is pressed; it may be empty.
    explicit QtMessageDialogs(std::function<void()> openHelp = {});

    platform::ModalResult Show(const platform::MessageRequest& request) override;

  private:
    std::function<void()> openHelp_;
};

}  // namespace recolino
