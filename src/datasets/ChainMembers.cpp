#include "datasets/ChainMembers.h"

#include "runtime/Text.h"

namespace {

constexpr int MaximumMembers = 25;

} // namespace

QStringList chainMembers(const QString& memberList) {
    QStringList members;
    for (const QString& entry : memberList.split(QLatin1Char(','))) {
        const QString member = rt::Trim(entry);
        if (member.isEmpty() || member.compare(u"sf", Qt::CaseInsensitive) == 0 ||
            members.size() == MaximumMembers)
            break;
        members << member;
    }
    return members;
}
