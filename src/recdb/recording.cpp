#include "recdb/recording.h"

#include <utility>

#include "recdb/rec_db.h"

namespace recolino {

void TRecording::SetChannelName(std::string value) {
    channelName_ = std::move(value);
    Changed();
}

void TRecording::SetDescription(std::string value) {
    description_ = std::move(value);
    Changed();
}

void TRecording::SetTitle(std::string value) {
    title_ = std::move(value);
    Changed();
}

void TRecording::SetRecStart(TDateTime value) {
    recStart_ = value;
    Changed();
}

void TRecording::SetRecEnd(TDateTime value) {
    recEnd_ = value;
    Changed();
}

void TRecording::SetLastChange(TDateTime value) {
    lastChange_ = value;
    Changed();
}

void TRecording::SetSizekB(std::int64_t value) {
    sizekB_ = value;
    Changed();
}

void TRecording::SetStatus(int value) {
    status_ = value;
    Changed();
}

void TRecording::SetFiles(TRecFiles value) {
    files_ = std::move(value);
    Changed();
}

void TRecording::Assign(const TRecording& source) {
    channelName_ = source.channelName_;
    description_ = source.description_;
    title_ = source.title_;
    recStart_ = source.recStart_;
    recEnd_ = source.recEnd_;
    lastChange_ = source.LastChange();
    sizekB_ = source.sizekB_;
    status_ = source.status_;
    files_ = source.files_;
    Changed();
}

void TRecording::Changed() {
    if (auto* catalogue = dynamic_cast<TRecDB*>(Shelf())) {
        catalogue->Changed(*this);
    }
}

}  // namespace recolino
