#pragma once

#include <deque>
#include <functional>

#include "platform/message_dialogs.h"

namespace recolino {

/// Holds back the messages of work whose caller must not wait for them: a later start's
/// command is answered once it was carried out, and its error box, which closes itself only
/// after up to 20 s, comes after that answer. Only messages with the one OK button are held
/// (their answer is known); a question still reaches the screen at once.
class HeldMessages : public platform::MessageDialogs {
  public:
    /// screen: where the messages are shown in the end; it outlives this object.
    explicit HeldMessages(platform::MessageDialogs& screen);

    /// Runs work with this object attached as the program's message dialogs.
    void RunHolding(const std::function<void()>& work);
    /// Shows the held messages on the screen, oldest first.
    void ShowHeld();
    bool HasHeld() const { return !held_.empty(); }

    /// Holds a message with only OK and answers it as if nobody pressed a button.
    platform::ModalResult Show(const platform::MessageRequest& request) override;

  private:
    platform::MessageDialogs& screen_;
    std::deque<platform::MessageRequest> held_;
};

}  // namespace recolino
