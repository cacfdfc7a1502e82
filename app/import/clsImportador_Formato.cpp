// clsImportador: the fields of imported records that a user would have typed or chosen on the entry
// screens (formatted names, contact and declaration types, representative code, place
// descriptions, operation type).
#include "clsImportador.h"

#include "KUN_FOR.h"
#include "PropiedadesLeidas.h"
#include "RegistroComun.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"

#include <memory>
#include <vector>

namespace tercio {

namespace {

// A valid personal tax id: a contact's name is formatted as a natural person's.
const QString kNifPersonaFisica = QStringLiteral("00000002W");

// Value n (from 1) of a record map, as text.
QString valor(const kv::Collection& p_colMAC, int p_n) { return vb::CStr(p_colMAC.item(p_n)); }

// Trims and upper-cases the stored mark, so " x " compares equal to "X". Callers test only for
// capital letters.
QString marcaX(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::CollectionPtr& p_Instancia)
{
    return vb::UCase(vb::Trim(registro::strLeer(p_strObjeto, p_strPropiedad, p_Instancia)));
}

// Same normalising, but the read goes through the caller's rules' binding instead of a plain
// registry read.
QString marcaX(const registro::Lecturas& p_leer, const QString& p_strObjeto, const QString& p_strPropiedad,
    const kv::CollectionPtr& p_Instancia)
{
    return vb::UCase(vb::Trim(p_leer.strLeer(p_strObjeto, p_strPropiedad, p_Instancia)));
}

// Cheapest test first: the length, then the buffer address, and only then the characters. Equal
// length plus a shared buffer already proves equal text, so names passed as the same shared
// constant are matched without comparing characters.
bool mismoTexto(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The prepared writes of the properties formatting sets, made on first use and kept by object and
// property name (one thread: the import's).
class Escrituras {
public:
    // Returns the prepared write for an object and property, creating it if none matches. The
    // writer is bound to names only; the target collection is given later to Asignar, so one entry
    // serves all parties.
    registro::AsignacionPreparada& de(const QString& p_strObjeto, const QString& p_strPropiedad)
    {
        // Every party asks in much the same order: the entry after the last one given is looked
        // at first (entries are unique, so the one found is the one the walk finds).
        if (m_siguiente < m_entradas.size()) {
            Entrada& e = m_entradas[m_siguiente];
            if (mismoTexto(e.propiedad, p_strPropiedad) && mismoTexto(e.objeto, p_strObjeto)) {
                ++m_siguiente;
                return *e.escritura;
            }
        }
        // Full walk, for a request out of the usual order. It also restarts the cycle: after the
        // last entry m_siguiente equals the size, so the next party's request for entry 0 is found
        // here and sets m_siguiente to 1, from where the quick path takes over.
        for (std::size_t i = 0; i < m_entradas.size(); ++i) {
            Entrada& e = m_entradas[i];
            if (mismoTexto(e.propiedad, p_strPropiedad) && mismoTexto(e.objeto, p_strObjeto)) {
                m_siguiente = i + 1;
                return *e.escritura;
            }
        }
        m_entradas.push_back({ p_strObjeto, p_strPropiedad,
            std::make_unique<registro::AsignacionPreparada>(p_strObjeto, p_strPropiedad) });
        m_siguiente = m_entradas.size();
        return *m_entradas.back().escritura;
    }

private:
    struct Entrada {
        QString objeto;
        QString propiedad;
        // Held by pointer so that its address stays the same when push_back moves the entries;
        // references already returned by de() remain valid.
        std::unique_ptr<registro::AsignacionPreparada> escritura;
    };
    std::vector<Entrada> m_entradas;
    // Index just past the entry last returned. It may equal the size, which is why de() checks it
    // before indexing.
    std::size_t m_siguiente = 0;
};

} // namespace

// Note the order: the list comes first here but second in strDescripcionLista. strDescripcion is
// overwritten in every case, and false means only that the text came back empty. The formatting
// methods below ignore the result and store that empty text, which replaces any earlier
// description.
bool clsImportador::booObtenerDescripcionLista(
    const QString& strLista, const QString& strCodigo, const QString& strIdioma, QString& strDescripcion)
{
    strDescripcion = strDescripcionLista(strCodigo, strLista, strIdioma);
    return !strDescripcion.isEmpty();
}

// The short form takes the tax id and name from positions 2 and 3 of colMAC. The long form ignores
// colMAC and reworks what colDeclarante already holds, so its NIF, NOMBRE and NOM_CONTACTO must be
// filled before the call.
bool clsImportador::booDarFormatoDeclarante(const kv::Collection& colMAC, const kv::CollectionPtr& colDeclarante,
    bool booFormaCorta, const kv::CollectionPtr& colOtros)
{
    vb::Trap t(QStringLiteral("Dar Formato Declarante"));
    if (booFormaCorta) {
        // Declared outside the steps because the name's format in the second step depends on the
        // id read in the first.
        QString nif;
        t.step([&] {
            nif = vb::Trim(valor(colMAC, 2));
            registro::Asignar(propiedades::kObjDeclarante, QStringLiteral("NIF"), nif, colDeclarante);
        });
        t.step([&] {
            registro::Asignar(propiedades::kObjDeclarante, QStringLiteral("NOMBRE"),
                strFormatearNombre(vb::Trim(valor(colMAC, 3)), nif), colDeclarante);
        });
        return t.ok();
    }
    QString nombre;
    QString contacto;
    t.step([&] {
        nombre = strFormatearNombre(registro::strLeer(propiedades::kObjDeclarante, QStringLiteral("NOMBRE"), colDeclarante),
            registro::strLeer(propiedades::kObjDeclarante, QStringLiteral("NIF"), colDeclarante));
        registro::Asignar(propiedades::kObjDeclarante, QStringLiteral("NOMBRE"), nombre, colDeclarante);
    });
    // A contact has no tax id of its own here, so the fixed personal one selects the format. This
    // must come before the type is chosen, which compares the formatted texts.
    t.step([&] {
        contacto = strFormatearNombre(
            registro::strLeer(propiedades::kObjDeclarante, QStringLiteral("NOM_CONTACTO"), colDeclarante), kNifPersonaFisica);
        registro::Asignar(propiedades::kObjDeclarante, QStringLiteral("NOM_CONTACTO"), contacto, colDeclarante);
    });
    // The filer itself, the submitter's contact, or another person; "O" when the submitter's
    // contact cannot be read.
    QString tipo = QStringLiteral("O");
    t.step([&] {
        // Two empty names are equal as well, so a filer with neither name nor contact gets "D".
        if (contacto == nombre) {
            tipo = QStringLiteral("D");
            return;
        }
        if (!gobjBDEscritura)
            throw vb::Error(vb::errObjectNotSet);
        kv::Collection filas;
        (void)gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT NOM_CONTACTO FROM PRESENTADOR"), filas);
        // Only the first row's contact is compared. A null one leaves the type at "O".
        const kv::Variant& v = filas.collection(1)->item(1);
        if (!v.isNull() && contacto == vb::CStr(v))
            tipo = QStringLiteral("P");
    });
    t.step([&] { registro::Asignar(propiedades::kObjDeclarante, QStringLiteral("TIPO_CONTACTO"), tipo, colDeclarante); });
    t.step([&] {
        // Either "X" or "S" counts as marked: " x" gives "S", while a blank or any other text
        // gives "N".
        const QString sustitutiva = marcaX(propiedades::kObjOtros, QStringLiteral("SUSTITUTIVA"), colOtros);
        registro::Asignar(propiedades::kObjDeclarante, QStringLiteral("TIPO_DEC"),
            sustitutiva == QLatin1String("X") || sustitutiva == QLatin1String("S") ? QStringLiteral("S")
                                                                                   : QStringLiteral("N"),
            colDeclarante);
    });
    return t.ok();
}

// booRepresentante is an output that later steps also read: identification sets it, then the place
// step uses it to decide which fields to fill, so that order must hold. p_Textos may supply texts
// already split from the line; each part that is absent is read from colRegDeclarado or colOtros
// instead.
bool clsImportador::booDarFormatoDeclarado(const kv::Collection& colMAC, const kv::CollectionPtr& colDeclarado,
    bool& booRepresentante, bool booFormaCorta, const kv::CollectionPtr& colRegDeclarado,
    const kv::CollectionPtr& colOtros, const TextosDeLinea* p_Textos)
{
    vb::Trap t(QStringLiteral("Dar Formato Declarado"));
    booRepresentante = false;
    // Every party writes the same properties: each write is kept ready (key and type), and the
    // reads go through the rules' binding, which keeps where each property was found.
    static Escrituras escrituras;
    const registro::Lecturas leer;
    const auto asignar = [&](const QString& p_propiedad, const kv::Variant& p_valor) {
        escrituras.de(propiedades::kObjDeclarado, p_propiedad).Asignar(p_valor, colDeclarado);
    };
    // The positions are fixed: reg holds the party's id, the representative's id and the name;
    // otros holds the kOperacionSeg mark and then the kArrenLocal mark.
    const std::array<QString, 3>* const textosReg = p_Textos && p_Textos->reg ? &*p_Textos->reg : nullptr;
    const std::array<QString, 2>* const textosOtros = p_Textos && p_Textos->otros ? &*p_Textos->otros : nullptr;
    if (booFormaCorta) {
        QString nif;
        t.step([&] {
            nif = vb::Trim(valor(colMAC, 2));
            asignar(QStringLiteral("NIF"), nif);
        });
        t.step([&] { asignar(QStringLiteral("COD_REP"), vb::Trim(valor(colMAC, 3))); });
        t.step([&] { asignar(QStringLiteral("COD_OPER"), kun::lngBAS_VAL(valor(colMAC, 4))); });
        t.step([&] { asignar(QStringLiteral("NOMBRE"), strFormatearNombre(vb::Trim(valor(colMAC, 5)), nif)); });
        // Key "B" with type "A" is the pair that booAgrupado looks for when storing, so a
        // short-form party is grouped if its accrual year also fits.
        t.step([&] { asignar(QStringLiteral("CLAVE_OPER"), QStringLiteral("B")); });
        t.step([&] { asignar(QStringLiteral("TIPO_OPER"), QStringLiteral("A")); });
        return t.ok();
    }

    // Identification: the party's own tax id, or its representative's.
    QString nifDdo;
    QString nifRep;
    t.step([&] {
        if (textosReg) {
            nifDdo = (*textosReg)[0];
            nifRep = (*textosReg)[1];
            return;
        }
        nifDdo = leer.strLeer(propiedades::kObjRegDeclarado, propiedades::kNifDdo, colRegDeclarado);
        nifRep = leer.strLeer(propiedades::kObjRegDeclarado, propiedades::kNifRep, colRegDeclarado);
    });
    // With both ids blank, no id, representative code or name is written, and booRepresentante
    // stays false.
    if (!vb::Trim(nifDdo).isEmpty() || !vb::Trim(nifRep).isEmpty()) {
        // Defaults for a party with its own id: the name goes to NOMBRE and the code is "0". The
        // branches below change them before the two later steps write them.
        QString campoNombre = QStringLiteral("NOMBRE");
        QString codigo = QStringLiteral("0");
        QString nifNombre;
        t.step([&] {
            if (!vb::Trim(nifDdo).isEmpty()) {
                asignar(QStringLiteral("NIF"), nifDdo);
                asignar(QStringLiteral("NIF_REP"), nifRep);
                nifNombre = nifDdo;
                if (marcaX(leer, propiedades::kObjDeclarado, propiedades::kMarcaRep, colDeclarado) == QLatin1String("R")) {
                    campoNombre = QStringLiteral("NOMBRE_REP");
                    codigo = QStringLiteral("1");
                    booRepresentante = true;
                    // The id given as the party's is really the representative's, so it is moved
                    // to NIF_REP in the source record too. With split texts colRegDeclarado is
                    // left untouched.
                    if (!textosReg) {
                        escrituras.de(propiedades::kObjRegDeclarado, QStringLiteral("NIF_REP")).Asignar(nifDdo, colRegDeclarado);
                        escrituras.de(propiedades::kObjRegDeclarado, QStringLiteral("NIF_DDO")).Asignar(QString(), colRegDeclarado);
                    }
                } else if (vb::UCase(vb::Trim(nifDdo)) == propiedades::kNifProvisional) {
                    // The provisional id counts as represented, but the name still goes to NOMBRE,
                    // unlike the "R" case.
                    codigo = QStringLiteral("1");
                    booRepresentante = true;
                }
            } else {
                // Only the representative's id is known: NIF is not written, and that id decides
                // how the name is formatted.
                asignar(QStringLiteral("NIF_REP"), nifRep);
                codigo = QStringLiteral("1");
                booRepresentante = true;
                nifNombre = nifRep;
            }
        });
        t.step([&] { asignar(QStringLiteral("COD_REP"), codigo); });
        t.step([&] {
            asignar(campoNombre,
                strFormatearNombre(
                    textosReg ? (*textosReg)[2]
                              : leer.strLeer(propiedades::kObjRegDeclarado, propiedades::kNombre, colRegDeclarado),
                    nifNombre));
        });
    }

    // Place: "99" + country, or a province number.
    t.step([&] {
        const QString codigo = leer.strLeer(propiedades::kObjDeclarado, propiedades::kProvinciaPaisCod, colDeclarado);
        if (vb::Trim(codigo).isEmpty())
            return;
        QString descripcion;
        if (vb::Left(codigo, 2) == QLatin1String("99")) {
            // Up to three characters follow the "99". For "99FR" pais is "FR"; for "99XFR" it is
            // "XFR", stored whole in PAIS_COD, while the list is searched with its last two, "FR".
            const QString pais = vb::Trim(vb::Mid(codigo, 3, 3));
            (void)booObtenerDescripcionLista(QStringLiteral("PAISES"), vb::Right(pais, 2), strIdioma, descripcion);
            asignar(QStringLiteral("PROVINCIA_PAIS"), descripcion);
            if (!booRepresentante) {
                asignar(QStringLiteral("PAIS_COD"), pais);
                asignar(QStringLiteral("PAIS"), descripcion);
            }
        } else {
            // Going through a number drops the leading zero: "08" becomes 8 and the list is
            // searched with "8".
            const std::int32_t provincia = kun::lngBAS_VAL(vb::Left(codigo, 2));
            (void)booObtenerDescripcionLista(
                QStringLiteral("PROVINCIAS"), QString::number(provincia), strIdioma, descripcion);
            asignar(QStringLiteral("PROVINCIA_PAIS"), descripcion);
            // PROVINCIA_PAIS is filled for everyone, but the party's own province fields only when
            // no representative is involved.
            if (!booRepresentante) {
                asignar(QStringLiteral("PROVINCIA_COD"), provincia);
                asignar(QStringLiteral("PROVINCIA"), descripcion);
            }
        }
    });

    t.step([&] {
        // The index and the property name must point to the same mark, since either may be the
        // source.
        const auto marca = [&](std::size_t i, const QString& p_propiedad) {
            return textosOtros ? vb::UCase(vb::Trim((*textosOtros)[i]))
                               : marcaX(leer, propiedades::kObjOtros, p_propiedad, colOtros);
        };
        // The first mark wins: a line with both gives "S", one with only the second "A", and one
        // with neither "N".
        QString tipo = QStringLiteral("N");
        if (marca(0, propiedades::kOperacionSeg) == QLatin1String("X"))
            tipo = QStringLiteral("S");
        else if (marca(1, propiedades::kArrenLocal) == QLatin1String("X"))
            tipo = QStringLiteral("A");
        asignar(QStringLiteral("TIPO_OPER"), tipo);
    });
    return t.ok();
}

// Fills descriptions from the codes already in colArrendamiento, so PROVINCIA_COD and SITUACION
// must be stored there first.
bool clsImportador::booDarFormatoArrendamiento(const kv::Collection& colMAC, const kv::CollectionPtr& colArrendamiento)
{
    Q_UNUSED(colMAC);
    vb::Trap t(QStringLiteral("Dar Formato Arrendamiento"));
    t.step([&] {
        QString descripcion;
        (void)booObtenerDescripcionLista(QStringLiteral("PROVINCIAS"),
            QString::number(registro::lngLeer(propiedades::kObjArrendamiento, QStringLiteral("PROVINCIA_COD"), colArrendamiento)),
            strIdioma, descripcion);
        registro::Asignar(propiedades::kObjArrendamiento, QStringLiteral("PROVINCIA"), descripcion, colArrendamiento);
    });
    t.step([&] {
        if (!gobjGestorValidaciones || !gcolListas)
            throw vb::Error(vb::errObjectNotSet);
        QString descripcion;
        bool correcta = false;
        // A local copy, so nothing done to it during the check can alter the importer's own
        // language.
        QString idioma = strIdioma;
        std::int32_t codigo = registro::lngLeer(propiedades::kObjArrendamiento, QStringLiteral("SITUACION"), colArrendamiento);
        // find gives null when the list is not loaded, and that null is handed on instead of being
        // dereferenced.
        const kv::Variant* lista = gcolListas->find(QStringLiteral("SITUACION"));
        (void)gobjGestorValidaciones->booValidarSituacion(
            lista ? lista->toObjectAs<kv::Collection>() : nullptr, descripcion, correcta, idioma, codigo, true);
        // Stored whatever correcta says: this step wants the description, and does not report an
        // invalid code itself.
        registro::Asignar(propiedades::kObjArrendamiento, QStringLiteral("SITUACION_DES"), descripcion, colArrendamiento);
    });
    return t.ok();
}

} // namespace tercio
