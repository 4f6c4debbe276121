#include "ui/form_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <functional>
#include <optional>
#include <string>

#include "shell/translator.h"

namespace recolino {
namespace {

int Tag(const QObject& object) {
    return object.property("tag").toInt();
}

/// Reads and writes one text of a control.
struct TextAccess {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

/// Reads and writes the indexed texts of a control ("Items", "Lines" or "Columns").
struct ListAccess {
    const char* stem;
    std::function<QStringList()> get;
    std::function<void(const QStringList&)> set;
};

template <typename T>
TextAccess Text(T* object, QString (T::*get)() const, void (T::*set)(const QString&)) {
    return {[object, get] { return (object->*get)(); },
            [object, set](const QString& text) { (object->*set)(text); }};
}

class FormTranslator {
  public:
    explicit FormTranslator(std::string section) : section_(std::move(section)) {}

    void TranslateObject(QObject& object, bool isForm);

  private:
    void TranslateOwnTexts(QObject& object, bool isForm);
    void TranslateList(const ListAccess& list, const std::string& prefix);
    void TranslateFileDialog(QFileDialog& dialog, const std::string& prefix);
    void TranslateUnlessEmpty(const TextAccess& text, const std::string& key);
    QString Translate(const std::string& key, const QString& fallback) const;

    std::string section_;
};

bool IsSeparateForm(const QObject& object) {
    const bool dialog = qobject_cast<const QDialog*>(&object) != nullptr;
    const bool fileDialog = qobject_cast<const QFileDialog*>(&object) != nullptr;
    return (dialog && !fileDialog) || qobject_cast<const QMainWindow*>(&object) != nullptr;
}

/// A file dialog's inner controls belong to Qt, not to the form.
bool HasDesignedChildren(const QObject& object) {
    return qobject_cast<const QFileDialog*>(&object) == nullptr;
}

QTabWidget* TabWidgetOfPage(const QWidget& page) {
    QWidget* stack = page.parentWidget();
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs != nullptr && tabs->indexOf(&page) >= 0 ? tabs : nullptr;
}

/// Qt "Text (*.a *.b)" filters as the stored "Text (*.a *.b)|*.a;*.b" form.
QString ToStoredFilter(const QStringList& nameFilters) {
    QStringList parts;
    for (const QString& filter : nameFilters) {
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        const bool grouped = open >= 0 && filter.endsWith(QLatin1Char(')'));
        const QString patterns = grouped ? filter.mid(open + 1, filter.size() - open - 2) : filter;
        parts << filter << patterns.simplified().replace(QLatin1Char(' '), QLatin1Char(';'));
    }
    return parts.join(QLatin1Char('|'));
}

QStringList FromStoredFilter(const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0 && text.endsWith(QLatin1Char(')'))) {
            text = text.left(open).trimmed();
        }
        QString patterns = parts[i + 1];
        filters << text + QStringLiteral(" (") +
                       patterns.replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

QStringList MemoLines(const QPlainTextEdit& memo) {
    const QString text = memo.toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QList<QRadioButton*> RadioItems(const QGroupBox& group) {
    QList<QRadioButton*> items;
    for (QRadioButton* button :
         group.findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->objectName().isEmpty()) {
            items << button;
        }
    }
    return items;
}

QStringList ComboItems(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items << combo.itemText(i);
    }
    return items;
}

void SetComboItems(QComboBox& combo, const QStringList& items) {
    for (int i = 0; i < combo.count() && i < items.size(); ++i) {
        combo.setItemText(i, items[i]);
    }
}

QStringList ButtonTexts(const QList<QRadioButton*>& buttons) {
    QStringList texts;
    for (const QRadioButton* button : buttons) {
        texts << button->text();
    }
    return texts;
}

void SetButtonTexts(const QList<QRadioButton*>& buttons, const QStringList& texts) {
    for (qsizetype i = 0; i < buttons.size() && i < texts.size(); ++i) {
        buttons[i]->setText(texts[i]);
    }
}

QStringList TreeColumns(const QTreeView& tree) {
    QStringList titles;
    const QAbstractItemModel* model = tree.model();
    for (int i = 0; model != nullptr && i < model->columnCount(); ++i) {
        titles << model->headerData(i, Qt::Horizontal).toString();
    }
    return titles;
}

void SetTreeColumns(QTreeView& tree, const QStringList& titles) {
    QAbstractItemModel* model = tree.model();
    for (int i = 0; model != nullptr && i < model->columnCount() && i < titles.size(); ++i) {
        model->setHeaderData(i, Qt::Horizontal, titles[i]);
    }
}

QStringList TableColumns(const QTableWidget& table) {
    QStringList titles;
    for (int i = 0; i < table.columnCount(); ++i) {
        const QTableWidgetItem* item = table.horizontalHeaderItem(i);
        titles << (item != nullptr ? item->text() : QString());
    }
    return titles;
}

std::optional<ListAccess> ListOf(QObject& object) {
    if (auto* combo = qobject_cast<QComboBox*>(&object)) {
        return ListAccess{"Items", [combo] { return ComboItems(*combo); },
                          [combo](const QStringList& items) { SetComboItems(*combo, items); }};
    }
    if (auto* group = qobject_cast<QGroupBox*>(&object)) {
        const QList<QRadioButton*> buttons = RadioItems(*group);
        return ListAccess{"Items", [buttons] { return ButtonTexts(buttons); },
                          [buttons](const QStringList& texts) { SetButtonTexts(buttons, texts); }};
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&object)) {
        return ListAccess{"Lines", [memo] { return MemoLines(*memo); },
                          [memo](const QStringList& lines) {
                              memo->setPlainText(lines.join(QLatin1Char('\n')));
                          }};
    }
    if (auto* tree = qobject_cast<QTreeView*>(&object)) {
        return ListAccess{"Columns", [tree] { return TreeColumns(*tree); },
                          [tree](const QStringList& titles) { SetTreeColumns(*tree, titles); }};
    }
    if (auto* table = qobject_cast<QTableWidget*>(&object)) {
        return ListAccess{
            "Columns", [table] { return TableColumns(*table); },
            [table](const QStringList& titles) { table->setHorizontalHeaderLabels(titles); }};
    }
    return std::nullopt;
}

std::optional<TextAccess> HintOf(QObject& object) {
    if (auto* action = qobject_cast<QAction*>(&object)) {
        return Text(action, &QAction::statusTip, &QAction::setStatusTip);
    }
    if (auto* widget = qobject_cast<QWidget*>(&object)) {
        return Text(widget, &QWidget::toolTip, &QWidget::setToolTip);
    }
    return std::nullopt;
}

TextAccess TabText(QTabWidget* tabs, int index) {
    return {[tabs, index] { return tabs->tabText(index); },
            [tabs, index](const QString& text) { tabs->setTabText(index, text); }};
}

std::optional<TextAccess> CaptionOf(QObject& object, bool isForm) {
    auto* widget = qobject_cast<QWidget*>(&object);
    if (isForm && widget != nullptr) {
        return Text(widget, &QWidget::windowTitle, &QWidget::setWindowTitle);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&object)) {
        return Text(button, &QAbstractButton::text, &QAbstractButton::setText);
    }
    if (auto* label = qobject_cast<QLabel*>(&object)) {
        return Text(label, &QLabel::text, &QLabel::setText);
    }
    if (auto* group = qobject_cast<QGroupBox*>(&object)) {
        return Text(group, &QGroupBox::title, &QGroupBox::setTitle);
    }
    if (auto* action = qobject_cast<QAction*>(&object)) {
        return Text(action, &QAction::text, &QAction::setText);
    }
    if (auto* menu = qobject_cast<QMenu*>(&object)) {
        return Text(menu, &QMenu::title, &QMenu::setTitle);
    }
    if (QTabWidget* tabs = widget != nullptr ? TabWidgetOfPage(*widget) : nullptr) {
        return TabText(tabs, tabs->indexOf(widget));
    }
    return std::nullopt;
}

void FormTranslator::TranslateObject(QObject& object, bool isForm) {
    if ((Tag(object) & form_tag::kSkip) != 0) {
        return;
    }
    if (!object.objectName().isEmpty()) {
        TranslateOwnTexts(object, isForm);
    }
    if (!HasDesignedChildren(object)) {
        return;
    }
    const QObjectList children = object.children();
    for (QObject* child : children) {
        if (!IsSeparateForm(*child)) {
            TranslateObject(*child, false);
        }
    }
}

void FormTranslator::TranslateOwnTexts(QObject& object, bool isForm) {
    const std::string prefix =
        isForm ? section_ + "." : section_ + "." + object.objectName().toStdString() + ".";
    if (std::optional<ListAccess> list = ListOf(object)) {
        TranslateList(*list, prefix);
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(&object)) {
        TranslateFileDialog(*dialog, prefix);
    }
    if (std::optional<TextAccess> hint = HintOf(object)) {
        TranslateUnlessEmpty(*hint, prefix + "Hint");
    }
    std::optional<TextAccess> caption = CaptionOf(object, isForm);
    if (caption && (Tag(object) & form_tag::kKeepCaption) == 0) {
        TranslateUnlessEmpty(*caption, prefix + "Caption");
    }
}

/// Entries, lines, column titles, titles and filters are always written back.
void FormTranslator::TranslateList(const ListAccess& list, const std::string& prefix) {
    QStringList entries = list.get();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entries[i] = Translate(prefix + list.stem + "[" + std::to_string(i) + "]", entries[i]);
    }
    list.set(entries);
}

void FormTranslator::TranslateFileDialog(QFileDialog& dialog, const std::string& prefix) {
    dialog.setWindowTitle(Translate(prefix + "Title", dialog.windowTitle()));
    const QString filter = Translate(prefix + "Filter", ToStoredFilter(dialog.nameFilters()));
    dialog.setNameFilters(FromStoredFilter(filter));
}

/// Hints and captions keep their text when the translation is empty.
void FormTranslator::TranslateUnlessEmpty(const TextAccess& text, const std::string& key) {
    const QString translated = Translate(key, text.get());
    if (!translated.isEmpty()) {
        text.set(translated);
    }
}

QString FormTranslator::Translate(const std::string& key, const QString& fallback) const {
    return QString::fromStdString(TL(key, fallback.toStdString(), section_));
}

bool IsNamedForm(const QWidget& widget) {
    return IsSeparateForm(widget) && !widget.objectName().isEmpty();
}

}  // namespace

void TranslateForm(QWidget& form) {
    if (form.objectName().isEmpty()) {
        return;
    }
    FormTranslator(form.objectName().toStdString()).TranslateObject(form, true);
}

void TranslateFileDialogOf(const QWidget& form, QFileDialog& dialog) {
    if (!form.objectName().isEmpty()) {
        FormTranslator(form.objectName().toStdString()).TranslateObject(dialog, false);
    }
}

QStringList NameFiltersOf(const QString& storedFilter) {
    return FromStoredFilter(storedFilter);
}

void TranslateAllForms() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (IsNamedForm(*widget)) {
            TranslateForm(*widget);
        }
    }
}

}  // namespace recolino
