// The electronic filing file of a checked data file: the XML filing file with one declaration
// for the submitter of a collective filing (records "0" and "6") and one per filer (records "1"
// and "8", its parties and its rentals), wrapped in the online-filing envelope and zipped. Every
// value is its field's text in the data file, trimmed; the records go in as the file has them.
#pragma once

#include "DaoDatabase.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <thread>

namespace gfic {
class clsProcesadorFicheros;
}

namespace kvm {

class ComprobadorDatos;

class FicheroInternet {
public:
    FicheroInternet(gfic::clsProcesadorFicheros& motor, dao::DatabasePtr db);

    // The plain copy of the envelope (replaced on every run, readable by its owner only).
    QString strZELNET;
    QString strMajor = QStringLiteral("1"), strMinor = QStringLiteral("0"), strRevision = QStringLiteral("0");
    // The clock of the creation date and time (tests fix it).
    std::function<QDateTime()> ahora = [] { return QDateTime::currentDateTime(); };

    // The most declarations (the submitter counts as one) and bytes a file may hold.
    static constexpr long kMaxDeclaraciones = 101;
    static constexpr long kMaxTamano = 30000000;

    // Writes the file at p_strFichero; false with the limit code ("E1" too many declarations,
    // "E2" too large, "E3") or the reason in p_strMotivo.
    bool booGenerar(const ComprobadorDatos& p_Datos, const QString& p_strFichero, QString& p_strMotivo);
    // The keyed mark of the XML filing file that the last envelope carries.
    const QString& strHash() const { return m_hash; }

private:
    gfic::clsProcesadorFicheros& m_motor;
    dao::DatabasePtr m_db;
    QString m_hash;
    // Lets go of the last file's generator.
    std::jthread m_liberacion;
};

} // namespace kvm
