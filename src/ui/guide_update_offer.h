#pragma once

#include <QDialog>
#include <functional>

class QTimeEdit;

namespace recolino {

class TDVR;

/// Asks whether the guide shall be updated every day, and when (F_GuideUpdateOffer).
class TF_GuideUpdateOffer : public QDialog {
    Q_OBJECT

  public:
    explicit TF_GuideUpdateOffer(QWidget* parent = nullptr);
    /// The chosen time of day, as a day fraction.
    double TimeOfDay() const;

  private:
    QTimeEdit* dtpUpdateTime_ = nullptr;
};

/// Shows the dialog; true when the user wants the daily update.
using GuideUpdateQuestion = std::function<bool(TF_GuideUpdateOffer&)>;
bool AskModally(TF_GuideUpdateOffer& dialog);

/// After a guide source was chosen: offers a daily guide-update job (unless one is planned
/// already) and starts a first update at once, so the new guide fills itself.
void OfferGuideUpdate(TDVR& dvr, QWidget* parent, const GuideUpdateQuestion& ask = AskModally);

}  // namespace recolino
