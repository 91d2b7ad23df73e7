#pragma once

#include <QChar>

// The characters that typing may put into the number boxes of the hourly data window: the
// digits, the point and, in the calm and missing-value boxes, the minus; Backspace always
// passes. Only typed characters are judged; text that the program puts in is not.
bool typedKeyPasses(QChar key, bool minusAllowed);
