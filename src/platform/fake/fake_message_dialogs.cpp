#include "platform/fake/fake_message_dialogs.h"

namespace recolino::platform {

ModalResult FakeMessageDialogs::Show(const MessageRequest& request) {
    requests_.push_back(request);
    if (onShow_) {
        onShow_(request);
    }
    if (answers_.empty()) {
        return UnattendedAnswer(request);
    }
    const ModalResult answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace recolino::platform
