// The correction report of one record's verification (clsInformeErrores) and its notes
// (clsInformeNota): each failed check leaves a note and, unless a mandatory value is missing,
// repairs the field with its default in a copy of the record.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <memory>

namespace gfic {

class ClsCampo;

// One failed field check; data only.
class clsInformeNota : public kv::Object {
public:
    QString strFormato;
    QString strCampo;
    QString strDescripcionCampo;
    long lngContador = 0;
    long lngFila = 0;
    QString strValor;
    long lngError = 0;
    QString strDesCas;
    QString strDesEus;
    bool booCorregido = false;
    QString strValorCorregido;
};
using clsInformeNotaPtr = std::shared_ptr<clsInformeNota>;

class clsInformeErrores {
public:
    QString strFormato;
    QString strRegistro;
    QString strRegistroCorregido;
    kv::CollectionPtr colNotas = kv::Collection::create();

    // Starts the report for a record: both record texts take it and the notes are dropped.
    void Inicializar(const QString& formato, const QString& registro);
    // Adds a note; error numbers other than 1 also repair the field in strRegistroCorregido.
    void AgregarNota(const ClsCampo& campo, long fila, const QString& valor, long numeroError,
                     const QString& desCas, const QString& desEus);
    // Number of repaired notes.
    long lngCorregidos() const;
    // Appends one repair entry (ERROR_DESCRIPCION, CAMPO_DESCRIPCION, CAMPO_VALOR) per repaired
    // note of a field with a counter.
    void InformeModificaciones(kv::Collection& modificaciones) const;
};

} // namespace gfic
