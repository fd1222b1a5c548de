// File names as the system gives them: bytes, not text. Linux allows any bytes but '/' and
// NUL in a name, while Qt holds names as UTF-16 text and decodes them as UTF-8, which
// loses the bytes of a name that is not valid UTF-8 (a Latin-1 name from an old archive).
// These two functions carry such names through Qt's strings without loss: every byte that
// is not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte (the escape other
// runtimes use for the same problem), and encoding turns it back into that byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace nevko::platform {

// The name's bytes as text: valid UTF-8 decoded, every other byte escaped (see above).
QString decodeFileName(const QByteArray& bytes);
// The bytes to hand to the system for a name decoded above (or any text: UTF-8).
QByteArray encodeFileName(const QString& name);

}  // namespace nevko::platform
