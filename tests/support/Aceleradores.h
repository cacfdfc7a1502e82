// Accelerator letters of captions, for the tests that check no two controls of a window share one.
#pragma once

#include <QChar>
#include <QString>

namespace kvtest {

// The letter after a single '&' ("&&" is a literal ampersand), upper-cased; null when none.
QChar letraAceleradora(const QString& texto);

} // namespace kvtest
