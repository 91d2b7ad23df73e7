#include "star/TypedKeys.h"

bool typedKeyPasses(QChar key, bool minusAllowed) {
    return key == QChar(8) || (key >= u'0' && key <= u'9') || key == u'.' ||
           (minusAllowed && key == u'-');
}
