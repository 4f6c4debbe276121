#include "ui/file_dialogs.h"

#include "ui/form_translation.h"

namespace recolino {

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogSpec& spec, QWidget& form) {
    auto dialog = std::make_unique<QFileDialog>(&form, spec.title);
    dialog->setObjectName(QString::fromLatin1(spec.name));
    dialog->setAcceptMode(spec.acceptMode);
    if (spec.filters.isEmpty()) {
        dialog->setFileMode(QFileDialog::Directory);
    } else {
        dialog->setNameFilters(spec.filters);
        dialog->setFileMode(spec.fileMode);
    }
    if (!spec.directory.isEmpty()) {
        dialog->setDirectory(spec.directory);
    }
    if (!spec.defaultSuffix.isEmpty()) {
        dialog->setDefaultSuffix(spec.defaultSuffix);
    }
    TranslateFileDialogOf(form, *dialog);
    return dialog;
}

std::string RunModalFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace recolino
