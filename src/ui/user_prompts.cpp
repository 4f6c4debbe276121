#include "ui/user_prompts.h"

#include <QFileDialog>
#include <QInputDialog>

#include "ui/form_translation.h"

namespace recolino {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

class QtPrompts : public UserPrompts {
  public:
    std::optional<std::string> AskText(QWidget* parent, const std::string& title,
                                       const std::string& label,
                                       const std::string& proposal) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, Q(title), Q(label), QLineEdit::Normal, Q(proposal), &ok);
        return ok ? std::optional<std::string>(text.toStdString()) : std::nullopt;
    }

    std::optional<std::string> ChooseFile(QWidget* parent, const FileRequest& request) override {
        QFileDialog dialog(parent, Q(request.title));
        dialog.setNameFilters(NameFiltersOf(Q(request.filter)));
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(Q(request.defaultSuffix));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().constFirst().toStdString();
    }
};

}  // namespace

UserPrompts& QtUserPrompts() {
    static QtPrompts prompts;
    return prompts;
}

}  // namespace recolino
