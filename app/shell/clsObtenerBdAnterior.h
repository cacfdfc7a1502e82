// Last year's write database: where the client-wide INI says last year's program is installed
// (its network folder for a network installation), else where the user points to it.
#pragma once

#include <QString>
#include <QStringList>

namespace tercio {

class clsObtenerBdAnterior {
public:
    QString strTituloAplicacion;
    QString strBaseDatosEscritura;
    QString StrFicheroINI;
    QString strRutaInstalacionDefecto;
    // Program codes of ZEL.INI to try in order; each is removed when tried.
    QStringList colCodigos;

    // True with p_strBD = the full path of last year's database when one was found or chosen;
    // false with p_strBD empty (errors: box "Fichero Mdb Anterior").
    bool booObtenerBdEjAnterior(QString& p_strBD);

private:
    QString strRutaAplicacion(const QString& p_strCodigo);
};

// The previous-year recovery of the first start: finds last year's database and offers the copy
// window, waiting until it closes. False when a copy failed and the program must end.
bool RecuperarDatosEjercicioAnterior(const QString& p_strIdioma);

} // namespace tercio
