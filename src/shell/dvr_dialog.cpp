#include "shell/dvr_dialog.h"

#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {
namespace {

using platform::DialogButton;
using platform::DialogKind;
using platform::ModalResult;

platform::MessageDialogs* attachedDialogs = nullptr;

ModalResult ShowSingleButton(std::string_view text, DialogKind kind, int seconds, bool sound) {
    return ShowDvrDialog(text, kind, platform::mbOK, platform::mbOK, seconds, sound);
}

void LogUnattended(std::string_view text, DialogKind kind) {
    const std::string word = DialogKindWord(kind);
    LogInfo(word.empty() ? std::string(text) : word + ": " + std::string(text));
}

}  // namespace

ModalResult ShowDvrDialog(std::string_view text, DialogKind kind, platform::DialogButtons buttons,
                          DialogButton defaultButton, int seconds, bool sound) {
    if (seconds == 0) {
        return platform::ResultOfButton(defaultButton);
    }
    const platform::MessageRequest request{std::string(text), kind,    buttons,
                                           defaultButton,     seconds, sound};
    if (attachedDialogs == nullptr) {
        LogUnattended(text, kind);
        return platform::UnattendedAnswer(request);
    }
    return attachedDialogs->Show(request);
}

ModalResult DvrConfirm(std::string_view text, int seconds) {
    return ShowDvrDialog(text, DialogKind::Information, platform::mbOK | platform::mbCancel,
                         platform::mbOK, seconds, true);
}

ModalResult DvrNotice(std::string_view text, int seconds, bool sound) {
    return ShowSingleButton(text, DialogKind::Plain, seconds, sound);
}

ModalResult DvrError(std::string_view text, int seconds, bool sound) {
    return ShowSingleButton(text, DialogKind::Error, seconds, sound);
}

ModalResult DvrWarning(std::string_view text, int seconds, bool sound) {
    return ShowSingleButton(text, DialogKind::Warning, seconds, sound);
}

std::string DialogKindWord(DialogKind kind) {
    switch (kind) {
        case DialogKind::Warning:
            return TL("DvrDialogs.Txt.Warning", "Warnung");
        case DialogKind::Error:
            return TL("DvrDialogs.Txt.Error", "Fehler");
        case DialogKind::Information:
            return TL("DvrDialogs.Txt.Information", "Information");
        case DialogKind::Confirmation:
            return TL("DvrDialogs.Txt.Confirmation", "Bestätigung");
        case DialogKind::Plain:
            break;
    }
    return {};
}

void AttachMessageDialogs(platform::MessageDialogs* dialogs) {
    attachedDialogs = dialogs;
}

platform::MessageDialogs* AttachedMessageDialogs() {
    return attachedDialogs;
}

ScopedMessageDialogs::ScopedMessageDialogs(platform::MessageDialogs& dialogs)
    : previous_(AttachedMessageDialogs()) {
    AttachMessageDialogs(&dialogs);
}

ScopedMessageDialogs::~ScopedMessageDialogs() {
    AttachMessageDialogs(previous_);
}

}  // namespace recolino
