#include "ui/channel_collation.h"

#include <QCollator>
#include <QLocale>
#include <string>

namespace recolino {

namespace {

QCollator ChannelCollator() {
    QLocale locale;
    // The C locale compares code points, which puts every umlaut after "Z"; the program's own
    // language (German) sorts more sensibly.
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::German, QLocale::Germany);
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

ChannelTextOrder CollatedChannelOrder() {
    return [collator = ChannelCollator()](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    };
}

}  // namespace recolino
