// The temporary folder and new, uniquely named empty files in it.
#pragma once

#include <QString>

namespace gdll {

// Holds no state and shows no message.
class clsFicTemporal {
public:
    // The temporary folder, with a closing "/".
    QString strGetTempPath() const;
    // The full path of a new empty file "ZEL" + four hexadecimal digits + ".TMP" in the temporary
    // folder, created exclusively with mode 0600; "" when none could be made. The caller deletes it.
    QString strCrear() const;
};

} // namespace gdll
