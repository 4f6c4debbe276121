#pragma once

#include <QDialog>
#include <vector>

#include "platform/message_dialogs.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace recolino {

/// The program's message dialog: icon by kind, word-wrapped text, the requested buttons and an
/// optional count-down that closes it with OK. Controls carry their form names as objectName.
class TF_DvrDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TF_DvrDialog(QWidget* parent = nullptr);

    /// Fills the dialog for one message: text, icon, title, placed buttons and count-down.
    void Prepare(const platform::MessageRequest& request);

    QTimer* DelayTimer() const { return delayTimer_; }

  public slots:
    /// One count-down step: shows the number less one, or closes with OK after 0 was shown.
    void DelayTimerTimer();
    /// Halts the count-down; the dialog then waits for a button.
    void B_StopClick();
    void B_AbortClick();
    void B_HelpClick();
    /// Closing the window or Escape answers Cancel, as a closed modal form does.
    void reject() override;

  signals:
    void HelpRequested();

  protected:
    /// Focus on the default button, notification sound, foreground (FormShow).
    void showEvent(QShowEvent* event) override;

  private:
    struct ButtonSlot {
        platform::DialogButton button;
        QPushButton* widget;
    };

    void CreateControls();
    QPushButton* AddButton(platform::DialogButton button, const char* name, const char* caption);
    void ShowIcon(platform::DialogKind kind);
    void SetTitle(platform::DialogKind kind);
    void PlaceButtons(platform::DialogButtons buttons);
    void StartCountDown(int seconds);
    QPushButton* ButtonFor(platform::DialogButton button) const;

    QLabel* dlgIcon_ = nullptr;
    QLabel* message_ = nullptr;
    QGroupBox* defaultAction_ = nullptr;
    QLabel* countDown_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
    QTimer* delayTimer_ = nullptr;
    std::vector<ButtonSlot> buttons_;  ///< in placing order, right to left
    QPushButton* defaultButton_ = nullptr;
    bool sound_ = false;
};

}  // namespace recolino
