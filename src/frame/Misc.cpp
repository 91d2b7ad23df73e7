#include "frame/Misc.h"

#include "frame/ErrorLog.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <QMetaType>

QString nullAsBlank(const QVariant& value) {
    return handled("nullAsBlank", "Misc", [&] {
        if (value.isNull() || !value.isValid()) return QString();
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return rt::CStr(value.toDouble());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return rt::CStr(value.toLongLong());
        default:
            return value.toString();
        }
    });
}

QString unFileCombo(const QString& entry) {
    return handled("unFileCombo", "Misc", [&] {
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        return rt::Trim(bar < 0 ? entry : entry.left(bar));
    });
}
