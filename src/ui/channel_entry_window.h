#pragma once

#include <QDialog>

#include "core/channel_table.h"

class QLineEdit;

namespace recolino {

/// The small window of the channel dialog that edits one channel's name and number.
class ChannelEntryWindow : public QDialog {
    Q_OBJECT

  public:
    /// Shows the entry's values; OK writes them back into it.
    ChannelEntryWindow(ChannelTable::Line& entry, QWidget* parent = nullptr);

    QLineEdit& NameEdit() { return *name_; }
    QLineEdit& NumberEdit() { return *number_; }

  public slots:
    /// A number that is not a whole number is refused with a message and the old one kept; an
    /// empty name becomes the number's text.
    void OKClick();

  private:
    ChannelTable::Line& entry_;
    QLineEdit* name_ = nullptr;
    QLineEdit* number_ = nullptr;
};

}  // namespace recolino
