// An application object for the wizard's tests: it records every call and answers as the test
// tells it (records that exist, are rejected or wrong, the whole file rejected, errors while
// importing, a next record imported together with the current one, a failure).
#pragma once

#include "clsGesImportacion.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QStringList>
#include <functional>

namespace importtest {

class AppFalsa : public gimp::IAppImportacion {
public:
    // Per validated line: entity and the first 12 characters of its own values' line key.
    QStringList validados;
    // Per imported record: "entity key:value,entity key:value..." of the data handed in.
    QStringList importados;
    QStringList llamadas; // "CargarFormato", "Antes", "Importar", "Despues 1/0" in order
    int intImportar = 0;

    // Answers, decided per validated line (entity, record map of the line).
    std::function<bool(const QString&, const kv::CollectionPtr&)> fnExiste;
    std::function<bool(const QString&, const kv::CollectionPtr&)> fnRechazar;
    std::function<bool(const QString&, const kv::CollectionPtr&)> fnCorrecto;
    std::function<bool(const QString&, const kv::CollectionPtr&)> fnRechazarTodo;
    // Per import call (1-based): errors to add, whether the next record was imported too, throws.
    std::function<QStringList(int)> fnErrores;
    // Per import call (1-based), after fnErrores: the error list handed in, to keep or replace.
    std::function<void(int, kv::CollectionPtr&)> fnListaErrores;
    int intSiguienteTratadoEn = 0;
    int intFallarEn = 0;
    bool booTieneAntes = false;
    // What the import calls received as next record.
    QStringList siguientes;
    // Called first in each validation and each import call, with the data handed in.
    std::function<void(const QString&, const QString&, const kv::CollectionPtr&)> fnValidar; // entity, key, data
    std::function<void(const kv::CollectionPtr&, const kv::CollectionPtr&)> fnImportar; // data, next data
    // Called first in each validation with the record as handed in (asks for what it reads).
    std::function<void(const QString&, const QString&, const gimp::clsRegistroImp&)> fnRegistro; // entity, key

    void CargarFormato(QString& p_strFicheroFormato) override
    {
        llamadas << QStringLiteral("CargarFormato ") + p_strFicheroFormato;
    }
    QStringList lineasLeidas; // each line as handed to the special-record hook
    bool booIdentificarRegistrosEspeciales(const QString& p_strReg, QString&, bool&, QString&) override
    {
        lineasLeidas << p_strReg;
        return false;
    }
    int intMapasPedidos = 0; // validations and imports that asked for the record maps
    bool booValidar(const gimp::clsRegistroImp& p_Datos, const QString& p_strObjeto, gimp::clsGesImportacion&,
        QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
        kv::CollectionPtr&) override
    {
        // The maps are asked for only when an answer or a check reads them.
        const bool leeMapas = fnValidar || fnRechazar || fnExiste || fnRechazarTodo || fnCorrecto;
        if (fnRegistro)
            fnRegistro(p_strObjeto, p_strClave, p_Datos);
        kv::CollectionPtr propio;
        if (leeMapas) {
            ++intMapasPedidos;
            if (fnValidar)
                fnValidar(p_strObjeto, p_strClave, p_Datos.coleccion());
            propio = p_Datos.mac(p_strObjeto);
        }
        QStringList cadena;
        for (int i = 1; i <= p_Datos.count(); ++i)
            cadena << p_Datos.strEntidad(i);
        validados << p_strObjeto + QLatin1Char(' ') + p_strClave + QLatin1Char('<') + p_strClavePadre + QLatin1Char(' ')
                + cadena.join(QLatin1Char(','));
        if (fnRechazar && fnRechazar(p_strObjeto, propio))
            p_booRechazar = true;
        if (fnExiste && fnExiste(p_strObjeto, propio))
            p_booExiste = true;
        if (fnRechazarTodo && fnRechazarTodo(p_strObjeto, propio))
            booRechazarTodo = true;
        return !fnCorrecto || fnCorrecto(p_strObjeto, propio);
    }
    bool booImportar(const gimp::clsRegistroImp& p_Datos, const QString& p_strObjeto,
        const gimp::clsRegistroImp& p_colDatosSiguiente, QString& p_strEntidadSiguiente, bool& p_boolSiguienteTratado,
        bool& p_booReemplazar, bool&, kv::CollectionPtr& p_colErrores) override
    {
        ++intImportar;
        if (fnImportar) {
            ++intMapasPedidos;
            fnImportar(p_Datos.coleccion(), p_colDatosSiguiente.coleccion());
        }
        llamadas << QStringLiteral("Importar");
        QStringList partes;
        for (int i = 1; i <= p_Datos.count(); ++i)
            partes << p_Datos.strEntidad(i);
        importados << p_strObjeto + QLatin1Char(' ') + partes.join(QLatin1Char(','))
                + (p_booReemplazar ? QStringLiteral(" R") : QString());
        siguientes << p_strEntidadSiguiente + QLatin1Char('/') + QString::number(p_colDatosSiguiente.count());
        if (fnErrores)
            for (const QString& e : fnErrores(intImportar))
                p_colErrores->add(e);
        if (fnListaErrores)
            fnListaErrores(intImportar, p_colErrores);
        if (intImportar == intSiguienteTratadoEn)
            p_boolSiguienteTratado = true;
        if (intImportar == intFallarEn)
            throw vb::Error(vb::errPathFileAccess, QStringLiteral("Fallo al grabar"));
        return true;
    }
    bool booLeeSiguiente = true;
    bool booLeeDatosSiguiente() const override { return booLeeSiguiente; }
    bool booTieneAntesDeImportar() const override { return booTieneAntes; }
    void AntesDeImportar() override { llamadas << QStringLiteral("Antes"); }
    void DespuesDeImportar(bool p_booCorrecto) override
    {
        llamadas << (p_booCorrecto ? QStringLiteral("Despues 1") : QStringLiteral("Despues 0"));
    }
};

} // namespace importtest
