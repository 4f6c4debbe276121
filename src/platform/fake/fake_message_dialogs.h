#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/message_dialogs.h"

namespace recolino::platform {

/// Answers dialogs from a script and records what was asked. Without a scripted answer it
/// answers as an unattended dialog would (OK after a count-down, else the default button).
class FakeMessageDialogs : public MessageDialogs {
  public:
    ModalResult Show(const MessageRequest& request) override;

    /// Queues the answer for the next dialog.
    void Answer(ModalResult result) { answers_.push_back(result); }
    /// Runs while a dialog is "open", before it answers: a test can deliver recorder ticks
    /// here, as the real dialog's event loop would.
    void OnShow(std::function<void(const MessageRequest&)> handler) {
        onShow_ = std::move(handler);
    }

    const std::vector<MessageRequest>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

  private:
    std::deque<ModalResult> answers_;
    std::function<void(const MessageRequest&)> onShow_;
    std::vector<MessageRequest> requests_;
};

}  // namespace recolino::platform
