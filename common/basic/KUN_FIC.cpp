#include "KUN_FIC.h"

#include "core/vb.h"

#include <QFileInfo>

namespace kun {

bool booExisteFichero(const QString& path)
{
    const QFileInfo info(vb::Trim(path));
    return info.exists() && info.isFile();
}

} // namespace kun
