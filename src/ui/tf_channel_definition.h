#pragma once

#include <QDialog>
#include <functional>

#include "core/channel_table.h"

class QLineEdit;
class QListWidget;
class QLayout;
class QListWidgetItem;
class QPushButton;

namespace recolino {

class ChannelEntryWindow;
struct Playlist;

/// The channel dialog (F_ChannelDefinition): edits a copy of the channel table as list entries
/// and writes the table back whole on OK.
class TF_ChannelDefinition : public QDialog {
    Q_OBJECT

  public:
    /// saveSettings writes every recorder setting (the table included) to the settings file.
    TF_ChannelDefinition(ChannelTable& channels, std::function<void()> saveSettings,
                         QWidget* parent = nullptr);

    /// Shows the dialog modally; true when the table was written.
    bool Execute();
    /// Fills the list from the table.
    void FormShow();

    /// Runs the entry window; true after its OK. Tests fill and confirm the window here.
    std::function<bool(ChannelEntryWindow&)> RunEntryWindow;
    /// Chooses the playlist to import; its path, or empty when cancelled. Tests answer here.
    std::function<std::string()> ChoosePlaylist;

  public slots:
    void B_AddClick();
    void B_EditClick();
    void B_DeleteClick();
    /// Reads an M3U playlist's channels with their stream addresses and guide ids.
    void B_ImportClick();
    void B_OKClick();
    /// Asks first when a channel's name was changed; "No" keeps the dialog open.
    void B_AbbrechenClick();
    void UpdateButtons();

  protected:
    void reject() override;

  private:
    void CreateControls();
    bool EditEntry(ChannelTable::Line& entry);
    /// Replaces the first entry of the same number when the user agrees, else adds one; the
    /// entry that holds it now.
    QListWidgetItem* InsertEntry(const ChannelTable::Line& entry);
    bool NamesChanged() const;

    // Stream addresses and playlists (tf_channel_definition_addresses.cpp).
    QLayout* CreateAddressRow();
    void ShowAddress();
    void AddressEdited();
    void ImportPlaylist(const Playlist& playlist);
    bool AddressesChanged() const;
    void WriteAddresses();

    ChannelTable& channels_;
    std::function<void()> saveSettings_;
    QListWidget* lbChannels_ = nullptr;
    QPushButton* bEdit_ = nullptr;
    QPushButton* bDelete_ = nullptr;
    QLineEdit* eAddress_ = nullptr;
};

/// A list entry's stream address and guide id, kept with the entry.
void SetChannelExtras(QListWidgetItem& item, const std::string& address,
                      const std::string& guideId);
std::string AddressOf(const QListWidgetItem& item);
std::string GuideIdOf(const QListWidgetItem& item);

}  // namespace recolino
