#pragma once

#include <QStringList>

class QFileDialog;
class QString;
class QWidget;

namespace recolino {

/// Bits of a control's "tag" property that form translation reads.
namespace form_tag {
inline constexpr int kSkip = 1;         ///< dynamic content: the control and everything inside
inline constexpr int kKeepCaption = 2;  ///< the designed caption stays
}  // namespace form_tag

/// Translates a form's texts from the current translation file, in the section named after the
/// form's objectName (F_Main for TF_Main). Every named control is owned by its form, as in a
/// designed form, so its keys are "<form>.<control>.Caption" etc. whatever its nesting:
///   Caption: window title of the form, button / label / action text, group box and menu title,
///            the tab text of a tab page (skipped when the "tag" property has bit 1 set);
///   Hint:    tool tip (status tip for actions); written only when the translation is not empty;
///   <prefix>Items[i]: combo box entries, and the unnamed radio buttons of a group box;
///   <prefix>Lines[i]: plain-text memo lines;   <prefix>Columns[i]: tree and table headers;
///   <prefix>Title, <prefix>Filter: a file dialog kept by the form ("Text|*.a;*.b" form).
/// A control whose "tag" property has bit 0 set is skipped with everything inside it; controls
/// without a name are not looked up. Other forms (dialogs and main windows) inside are left out.
void TranslateForm(QWidget& form);

/// Translates a file dialog that the form makes when needed, as TranslateForm translates one
/// the form keeps.
void TranslateFileDialogOf(const QWidget& form, QFileDialog& dialog);

/// A stored "Text|*.a;*.b|..." filter as Qt's name filters ("Text (*.a *.b)", ...).
QStringList NameFiltersOf(const QString& storedFilter);

/// TranslateForm for every named dialog and main window that exists.
void TranslateAllForms();

}  // namespace recolino
