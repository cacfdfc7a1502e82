// Fixture of the program's import call-backs: the records' managers on the built databases, input
// lines made by the file engine from the real record layouts, and a small stand-in for the import
// manager's processing (entities by record type, parent chains of accepted lines, keys "K_" + n).
#pragma once

#include "RecordsFixture.h"

#include "LineaImportacion.h"

#include "clsGesImportacion.h"
#include "clsImportador.h"

#include <QMap>
#include <vector>

namespace importtest {

using recordstest::RecordsFixture;

// What the stand-in manager saw of one line.
struct Linea {
    QString entidad;
    QString clave;
    bool llamada = false; // booValidar was called
    bool resultado = false;
    bool rechazada = false;
    bool existe = false;
    kv::CollectionPtr mac;
};

class ImportacionFixture : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (!hayFormatos())
            GTEST_SKIP() << "the read database has no record formats";
        // An import needs a submitter: the contact type of a filer compares with its contact.
        ejecutar(u("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B48123456', 'ASESORIA EJEMPLO SL');"
                   "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO) VALUES"
                   " ('PRESENTADOR', 'B48123456', 'MARIA IBARRA')"));
    }

    static QString u(const char* s) { return QString::fromUtf8(s); }

    // A line of a record type: the layout's defaults, then the named fields.
    static QString linea(const QString& p_strTipo, std::initializer_list<std::pair<const char*, QString>> p_campos)
    {
        return lineaImportacion(p_strTipo, p_campos);
    }
    static QString declarante(const QString& p_strNif, const QString& p_strNombre = QStringLiteral("URIBE SOLA MIKEL"))
    {
        return linea(u("1"),
            { { "TIPO_REG", u("1") }, { "MODELO", u("347") }, { "EJERCICIO", u("2010") }, { "NIF", p_strNif },
                { "NOMBRE", p_strNombre }, { "TEL_CONTACTO", u("944000000") }, { "NOM_CONTACTO", u("ANA LOPEZ") } });
    }
    // A declared-party line of a filer: tax id, name, key, amount in hundredths, accrual year
    // (none by default), place, business-premises mark ("X": operation type "A").
    static QString declarado(const QString& p_strNifDec, const QString& p_strNif, const QString& p_strNombre,
        const QString& p_strClave = QStringLiteral("B"), const QString& p_strImporte = QStringLiteral("500000"),
        const QString& p_strEjercicio = QStringLiteral("0000"), const QString& p_strLugar = QStringLiteral("48"),
        const QString& p_strArrenLocal = QStringLiteral("X"), const QString& p_strNifRep = QString())
    {
        return linea(u("2"),
            { { "TIPO_REG", u("2") }, { "MODELO", u("347") }, { "EJERCICIO", u("2010") }, { "NIF_DEC", p_strNifDec },
                { "NIF_DDO", p_strNif }, { "NIF_REP", p_strNifRep }, { "NOMBRE", p_strNombre }, { "TIPO_HOJA", u("D") },
                { "PROVINCIA_PAIS_COD", p_strLugar }, { "CLAVE_OPER", p_strClave }, { "IMPORTE_OPER", p_strImporte },
                { "ARREN_LOCAL", p_strArrenLocal }, { "EJ_DEVENGO", p_strEjercicio } });
    }
    static QString arrendamiento(const QString& p_strNifDec, const QString& p_strNif, const QString& p_strNombre,
        const QString& p_strReferencia = QStringLiteral("1234567AB1234C0001XY"))
    {
        return linea(u("3"),
            { { "TIPO_REG", u("2") }, { "MODELO", u("347") }, { "EJERCICIO", u("2010") }, { "NIF_DEC", p_strNifDec },
                { "NIF_DDO", p_strNif }, { "NOMBRE", p_strNombre }, { "TIPO_HOJA", u("I") },
                { "IMPORTE_OPER", u("120000") }, { "SITUACION", u("2") }, { "REFERENCIA_CAT", p_strReferencia },
                { "TIPO_VIA", u("CALLE") }, { "VIA", u("MAYOR") }, { "NUMERO", u("1") }, { "MUNICIPIO", u("BORVAL") },
                { "MUNICIPIO_COD", u("48020") }, { "PROVINCIA_COD", u("48") }, { "CP", u("48001") } });
    }

    // Processes the lines as the import manager does, with one clsImportador for every run.
    // p_Correcciones: line positions (from 0) whose reading corrected a field. p_booLineas: each
    // line's own record is handed as the manager reads it (its line, its map made when asked
    // for), not as a map already split; Linea::mac is then its map once validation is done.
    std::vector<Linea> procesar(
        const QStringList& p_Lineas, const QList<int>& p_Correcciones = {}, bool p_booLineas = false)
    {
        std::vector<Linea> salida;
        QString fichero = u("MI_FORMATO_ENTRADA");
        importador.CargarFormato(fichero);
        importador.booRechazarTodo = false;
        gestor.objArbolErrores->Inicializar();
        QMap<QString, QString> ultimaClave;
        QMap<QString, kv::CollectionPtr> aceptadas; // by key
        int n = 0;
        for (int i = 0; i < p_Lineas.size(); ++i) {
            Linea l;
            if (importador.booRechazarTodo) {
                l.rechazada = true;
                salida.push_back(l);
                continue;
            }
            QString especial;
            bool personalizado = false;
            EXPECT_FALSE(importador.booIdentificarRegistrosEspeciales(p_Lineas[i], especial, personalizado, fichero));
            QString formato = tercio::gobjGestorFicheros->strFormato(p_Lineas[i]);
            l.mac = kv::Collection::create();
            QString f;
            (void)tercio::gobjGestorFicheros->booFTO_MAC(p_Lineas[i], *l.mac, f);
            static const QMap<QString, QString> entidades { { u("1"), u("DECLARANTE") }, { u("2"), u("DECLARADO") },
                { u("3"), u("ARRENDAMIENTO") } };
            static const QMap<QString, QString> padres { { u("DECLARADO"), u("DECLARANTE") },
                { u("ARRENDAMIENTO"), u("DECLARADO") } };
            l.entidad = entidades.value(formato);
            if (l.entidad.isEmpty()) {
                l.rechazada = true;
                salida.push_back(l);
                continue;
            }
            l.clave = u("K_") + QString::number(++n);
            QString clavePadre = ultimaClave.value(padres.value(l.entidad));
            ultimaClave[l.entidad] = l.clave;
            auto datos = kv::Collection::create();
            datos->add(l.mac, l.entidad);
            bool cadena = true;
            for (QString e = l.entidad, k = clavePadre; padres.contains(e); e = padres.value(e)) {
                const QString padre = padres.value(e);
                if (!aceptadas.contains(k)) {
                    cadena = false;
                    break;
                }
                datos->add(aceptadas.value(k), padre);
                k = padres.contains(padre) ? ultimaClave.value(padres.value(padre)) : QString();
            }
            if (!cadena) {
                l.rechazada = true;
                salida.push_back(l);
                continue;
            }
            auto modificaciones = kv::Collection::create();
            if (p_Correcciones.contains(i)) {
                auto m = kv::Collection::create();
                m->add(u("Contenido no numérico, se asume '0'."));
                m->add(u("Importe"));
                m->add(u("12A"));
                modificaciones->add(m);
            }
            QString clave = l.clave;
            l.llamada = true;
            if (p_booLineas) {
                gimp::clsRegistroImp registro;
                auto propio = std::make_shared<gimp::clsDatoImp>();
                propio->Leer(tercio::gobjGestorFicheros, p_Lineas[i], formato);
                registro.Agregar(propio, l.entidad);
                for (int k = 2; k <= datos->count(); ++k) {
                    auto ancestro = std::make_shared<gimp::clsDatoImp>();
                    ancestro->colMac = datos->collection(k);
                    registro.Agregar(ancestro, datos->keyAt(k));
                }
                l.resultado = importador.booValidar(
                    registro, l.entidad, gestor, clave, clavePadre, l.rechazada, l.existe, modificaciones);
                l.mac = propio->macRetenido();
            } else {
                l.resultado = importador.booValidar(gimp::clsRegistroImp::desdeColeccion(*datos), l.entidad, gestor,
                    clave, clavePadre, l.rechazada, l.existe, modificaciones);
            }
            if (!l.rechazada)
                aceptadas.insert(l.clave, l.mac);
            salida.push_back(l);
        }
        return salida;
    }

    // The instances validation kept: the filer under its tax id, its parties by key.
    kv::CollectionPtr declaranteValidado(const QString& p_strNif) const
    {
        return tercio::clsImportador::objObtenerObjeto(*importador.colDeclarantesValidados(), p_strNif);
    }
    kv::CollectionPtr declarados(const QString& p_strNif) const
    {
        const kv::CollectionPtr d = declaranteValidado(p_strNif);
        return d ? tercio::clsImportador::objObtenerObjeto(*d, u("DECLARADOS")) : nullptr;
    }
    // Every error of the tree as "group: message | field | value", for failure messages.
    std::string arbolTexto() const
    {
        QStringList out;
        for (const kv::Variant& v : *gestor.objArbolErrores->colErrores) {
            const auto g = v.toObjectAs<gpre::clsGrupoErrores>();
            for (const kv::Variant& e : *g->colErrores) {
                const auto c = e.toObjectAs<kv::Collection>();
                out << g->strClave + QStringLiteral(": ") + c->text(1) + QStringLiteral(" | ") + c->text(2)
                        + QStringLiteral(" | ") + c->text(3);
            }
        }
        return out.join(QStringLiteral("\n")).toStdString();
    }
    // A group of the error tree, null when absent.
    gpre::clsGrupoErroresPtr grupoArbol(const QString& p_strClave) const
    {
        const kv::Variant* v = gestor.objArbolErrores->colErrores->find(p_strClave);
        return v ? v->toObjectAs<gpre::clsGrupoErrores>() : nullptr;
    }

    tercio::clsImportador importador;
    gimp::clsGesImportacion gestor;
};

} // namespace importtest
