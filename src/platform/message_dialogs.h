#pragma once

#include <string>

namespace recolino::platform {

/// The icon and the title word of a message.
enum class DialogKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Plain = 4 };

/// One button of the message dialog; a set of buttons is a bitwise or of these.
enum DialogButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbHelp = 1u << 7,
};
using DialogButtons = unsigned;

/// The answer of a dialog.
enum ModalResult : int {
    mrNone = 0,  ///< closed without an answer: the program is ending
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

/// The answer a button gives; Help and unknown buttons give mrNone.
constexpr ModalResult ResultOfButton(DialogButton button) {
    switch (button) {
        case mbYes:
            return mrYes;
        case mbNo:
            return mrNo;
        case mbOK:
            return mrOk;
        case mbCancel:
            return mrCancel;
        case mbAbort:
            return mrAbort;
        case mbRetry:
            return mrRetry;
        case mbIgnore:
            return mrIgnore;
        default:
            return mrNone;
    }
}

struct MessageRequest {
    std::string text;  ///< line breaks as CR LF
    DialogKind kind = DialogKind::Plain;
    DialogButtons buttons = mbOK;
    DialogButton defaultButton = mbOK;
    /// Count-down in seconds before the dialog closes itself with OK; negative: none.
    /// Requests with 0 never reach a MessageDialogs (they are answered at once).
    int seconds = -1;
    bool sound = false;  ///< play the notification sound when the dialog appears
};

/// The answer when nobody presses a button: OK once a count-down runs out, otherwise the
/// default button's answer.
constexpr ModalResult UnattendedAnswer(const MessageRequest& request) {
    return request.seconds > 0 ? mrOk : ResultOfButton(request.defaultButton);
}

/// Shows the program's message dialog on the screen and waits for its answer.
class MessageDialogs {
  public:
    virtual ~MessageDialogs() = default;
    /// Shows the dialog modally; runs the event loop meanwhile, so recorder ticks go on.
    virtual ModalResult Show(const MessageRequest& request) = 0;
};

}  // namespace recolino::platform
