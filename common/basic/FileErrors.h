// Runtime errors for failed file operations, as the file statements raised them.
#pragma once

#include "core/Error.h"

#include <QFileInfo>
#include <QString>

namespace kun::detail {

// The error of a failed open or create of a path: 76 when its folder is missing, 53 when a file
// to read is missing, 75 otherwise (access refused).
vb::Error openError(const QString& path, bool forReading);
// The error for an errno value of a failed system call on a path.
vb::Error errnoError(int err);
// True when the file carries the read-only protection (its owner may not write it).
bool soloLectura(const QFileInfo& info);

} // namespace kun::detail
