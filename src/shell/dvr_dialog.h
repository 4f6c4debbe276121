#pragma once

#include <string>
#include <string_view>

#include "platform/message_dialogs.h"

namespace recolino {

/// Shows the program's message dialog through the attached MessageDialogs.
/// seconds 0 shows nothing and answers the default button's result at once; a positive count
/// closes the dialog with OK when it runs out; a negative one waits for the user. Without an
/// attached UI the text goes to the log and the answer is UnattendedAnswer.
platform::ModalResult ShowDvrDialog(std::string_view text, platform::DialogKind kind,
                                    platform::DialogButtons buttons,
                                    platform::DialogButton defaultButton, int seconds, bool sound);

/// Information, OK and Cancel, OK as default, always with sound.
platform::ModalResult DvrConfirm(std::string_view text, int seconds);
/// Plain, error and warning messages with one OK button.
platform::ModalResult DvrNotice(std::string_view text, int seconds, bool sound = false);
platform::ModalResult DvrError(std::string_view text, int seconds, bool sound = false);
platform::ModalResult DvrWarning(std::string_view text, int seconds, bool sound = false);

/// The translated title word of a kind ("Warnung", "Fehler", ...); empty for the plain kind.
std::string DialogKindWord(platform::DialogKind kind);

/// Makes dialogs reach the screen (nullptr: no UI). Not owned; UI thread only.
void AttachMessageDialogs(platform::MessageDialogs* dialogs);
platform::MessageDialogs* AttachedMessageDialogs();

/// Attaches dialogs for its lifetime and restores the previous ones afterwards.
class ScopedMessageDialogs {
  public:
    explicit ScopedMessageDialogs(platform::MessageDialogs& dialogs);
    ~ScopedMessageDialogs();
    ScopedMessageDialogs(const ScopedMessageDialogs&) = delete;
    ScopedMessageDialogs& operator=(const ScopedMessageDialogs&) = delete;

  private:
    platform::MessageDialogs* previous_;
};

}  // namespace recolino
