#include "app/held_messages.h"

#include <utility>

#include "shell/dvr_dialog.h"

namespace recolino {

HeldMessages::HeldMessages(platform::MessageDialogs& screen) : screen_(screen) {}

void HeldMessages::RunHolding(const std::function<void()>& work) {
    const ScopedMessageDialogs attached(*this);
    work();
}

void HeldMessages::ShowHeld() {
    while (!held_.empty()) {
        const platform::MessageRequest request = std::move(held_.front());
        held_.pop_front();
        screen_.Show(request);
    }
}

platform::ModalResult HeldMessages::Show(const platform::MessageRequest& request) {
    if (request.buttons != platform::mbOK)
        return screen_.Show(request);
    held_.push_back(request);
    return platform::UnattendedAnswer(request);
}

}  // namespace recolino
