#include "ui/qt_date_time.h"

namespace recolino {

QDate ToQDate(TDateTime moment) {
    const DateParts parts = DecodeDate(moment);
    return {parts.year, parts.month, parts.day};
}

QTime ToQTime(TDateTime moment) {
    const TimeParts parts = DecodeTime(moment);
    return {parts.hour, parts.minute, parts.second, parts.millisecond};
}

TDateTime FromQDate(const QDate& date) {
    return EncodeDate(date.year(), date.month(), date.day());
}

TDateTime FromQTime(const QTime& time) {
    return EncodeTime(time.hour(), time.minute(), time.second(), time.msec());
}

}  // namespace recolino
