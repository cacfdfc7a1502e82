// Value transfer of a screen's bound controls: initialisation, memory to screen, screen to
// memory, and the grid and listing texts made of the same conversions.
#include "B_Controles.h"
#include "FCC.h"
#include "FuncionesBasicas_HOST.h"
#include "clsGestorPantallas.h"
#include "clsPantallaRegistros.h"
#include "clsgestorObjetos.h"
#include "core/Error.h"
#include "core/vb.h"

namespace roza {

// Moves values between object instances in memory and the controls bound to them, and makes
// tab-separated or listed texts from the same conversions. The public operations are thin calls to
// Transferencia, which walks the bound rows, works out a format for each with FormatoDeTrabajo,
// finds the control where one is needed and acts according to the mode. Each control is handled on
// its own, so a failure makes the result false but the remaining controls are still processed.
// Named formats come from the screen manager, lengths and types from the object manager.
void clsInterfazPantalla::FormatoDeTrabajo(const kv::Collection& fila, gobj::clsgestorObjetos& objetos,
                                           clsFormato& f) const
{
    const QString objeto = strColumna(fila, ipObjeto);
    const QString propiedad = strColumna(fila, ipPropiedad);
    const QString formato = strColumna(fila, ipFormato);
    // Without a named format the object's definition gives length and decimals, and the other
    // settings keep the clsFormato defaults: no generic kind, sign allowed, no digit limit.
    if (formato.isEmpty()) {
        f.lngLongitud = objetos.lngNumero(objeto, propiedad);
        f.lngDecimales = objetos.intDecimales(objeto, propiedad);
        return;
    }
    if (!GestorPantallas)
        throw vb::Error(vb::errObjectNotSet);
    // An unknown name shows a message but does not raise here; f then keeps its defaults and the
    // lines below fill in length and decimals from the object's definition.
    GestorPantallas->CopiarFormato(formato, f);
    // Zero in the format means not given. This must come before the length, which depends on the
    // final number of decimals.
    if (f.lngDecimales == 0)
        f.lngDecimales = objetos.intDecimales(objeto, propiedad);
    const bool numerico = f.strFormatoGenerico == QLatin1String("NUMERO") || f.strFormatoGenerico == QLatin1String("IMPORTE");
    // A NUMERO with decimals gets one place more than its digits: 8 digits with 2 decimals give
    // length 9, while an IMPORTE with the same definition gives 8. A length set in the format is
    // kept as it is.
    if (f.lngLongitud == 0)
        f.lngLongitud = objetos.lngNumero(objeto, propiedad)
                        + (f.strFormatoGenerico == QLatin1String("NUMERO") && f.lngDecimales > 0 ? 1 : 0);
    // Taken from the definition even when the format sets its own length; 0 for kinds that are not
    // numeric.
    f.lngNumeroMaximoDigitos = numerico ? objetos.lngNumero(objeto, propiedad) : 0;
}

bool clsInterfazPantalla::Transferencia(QWidget* p_Form, const kv::Collection& p_Valores,
                                        gobj::clsgestorObjetos& p_GestorObjetos, Modo modo,
                                        const QString& p_strIdioma, QStringList* textos)
{
    bool resultado = true;
    const kv::CollectionPtr controles = Controles;
    for (int i = 1; i <= controles->count(); ++i) {
        // A new trap for each control keeps one control's failure from counting against the next.
        vb::Trap t(QStringLiteral("Transferencia"));
        bool fallo = false;
        QString objeto, propiedad, control, tipo, alineacion, texto;
        int indice = 0;
        // Created anew in each pass, so no setting carries over from the previous control.
        clsFormato f;
        t.step([&] {
            const kv::CollectionPtr fila = controles->collection(i);
            objeto = strColumna(*fila, ipObjeto);
            propiedad = strColumna(*fila, ipPropiedad);
            control = strColumna(*fila, ipControl);
            indice = intIndice(strColumna(*fila, ipIndice));
            tipo = strColumna(*fila, ipTipoControl);
            alineacion = strColumna(*fila, ipAlineacion);
            FormatoDeTrabajo(*fila, p_GestorObjetos, f);
        });
        fallo = t.failed();

        QObject* ctrl = nullptr;
        // Text mode works without a window: strMEM_GRID and MEM_LIST pass a null form, so no
        // control may be looked up for them.
        if (!fallo && modo != Modo::Texto && !booAsignarControl(p_Form, control, indice, tipo, ctrl))
            fallo = true;

        if (!fallo) {
            t.step([&] {
                switch (modo) {
                case Modo::Inicializar:
                    InicializarControl(ctrl, tipo, alineacion, f,
                                       p_GestorObjetos.strDescripcion(objeto, propiedad, p_strIdioma));
                    break;
                case Modo::MemoriaPantalla:
                case Modo::Texto: {
                    // Values are keyed first by object, then by property inside the instance.
                    const gobj::Instancia instancia = p_Valores.collection(objeto);
                    if (!instancia)
                        throw vb::Error(vb::errObjectNotSet);
                    // Screen and text modes share this conversion, so a grid cell reads the same
                    // as the field on the window.
                    texto = fcc::strMEM_PAN(instancia->item(propiedad), f.lngLongitud, f.lngDecimales,
                                            f.booMostrarCero, f.strFormatoGenerico == QLatin1String("CODIGO"),
                                            f.booSeparadoresMiles, f.strFormatoGenerico, f.booCerosIZQ, f.booCerosDER);
                    if (modo == Modo::MemoriaPantalla)
                        AsignarValorControl(ctrl, tipo, texto);
                    break;
                }
                case Modo::PantallaMemoria: {
                    QString leido = strRecuperarValorControl(ctrl, tipo);
                    // Folding happens before the conversion, so the stored value is the folded
                    // text. It applies unless a manager is present and has switched it off; the
                    // control itself is not rewritten here.
                    if (!GestorPantallas || GestorPantallas->booTextosHOST())
                        fbas::booConvertirCadenaHOSTPantalla(leido);
                    const kv::Variant valor =
                        fcc::varPAN_MEM(leido, p_GestorObjetos.strTipoMemoria(objeto, propiedad), f.lngLongitud,
                                        f.lngDecimales, f.strFormatoGenerico, f.booPuntoComa, f.booSigno);
                    const gobj::Instancia instancia = p_Valores.collection(objeto);
                    if (!instancia)
                        throw vb::Error(vb::errObjectNotSet);
                    // Reached after the conversion and the instance check have both succeeded; if
                    // either raises, the value in memory stays as it was.
                    p_GestorObjetos.AsignarValor(objeto, propiedad, valor, instancia);
                    break;
                }
                }
            });
            fallo = t.failed();
        }
        if (fallo) {
            resultado = false;
            // Cleared but still appended below, so texts keep their positions: if the second of
            // three controls fails, the grid line is "a", an empty cell, "c".
            texto.clear();
        }
        if (textos)
            textos->append(texto);
    }
    return resultado;
}

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, gobj::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma)
{
    // Initialising reads no values, so an empty collection is enough.
    const kv::Collection vacia;
    return Transferencia(p_Form, vacia, p_GestorObjetos, Modo::Inicializar, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, const kv::Collection& p_Valores,
                                     gobj::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma)
{
    return Transferencia(p_Form, p_Valores, p_GestorObjetos, Modo::MemoriaPantalla, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, const kv::Collection& p_Valores,
                                     gobj::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma)
{
    // p_Valores is const, but the instances it refers to are written to.
    return Transferencia(p_Form, p_Valores, p_GestorObjetos, Modo::PantallaMemoria, p_strIdioma, nullptr);
}

QString clsInterfazPantalla::strMEM_GRID(const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                                         clsGestorPantallas*, const QString& p_strIdioma)
{
    QStringList textos;
    // The result is not used: a failed control shows up as an empty cell.
    Transferencia(nullptr, p_Valores, p_GestorObjetos, Modo::Texto, p_strIdioma, &textos);
    return textos.join(QLatin1Char('\t'));
}

void clsInterfazPantalla::MEM_LIST(const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                                   clsGestorPantallas*, const QString& p_strIdioma,
                                   const kv::CollectionPtr& p_colValoresListado)
{
    QStringList textos;
    Transferencia(nullptr, p_Valores, p_GestorObjetos, Modo::Texto, p_strIdioma, &textos);
    // Texts are added after whatever the list already holds. With a null list the conversions
    // still run, and can still show messages, but their texts are dropped.
    if (p_colValoresListado)
        for (const QString& texto : textos)
            p_colValoresListado->add(texto);
}

bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const QString& p_strObjeto,
                                            const QString& p_strPropiedad, QObject*& p_Control)
{
    QString control, tipo;
    int indice = 0;
    vb::Trap t(QStringLiteral("Obtener Control"));
    t.step([&] {
        if (!Controles)
            throw vb::Error(vb::errObjectNotSet);
        // Uses the key built while loading, so case and outer spaces in the names do not matter. A
        // pair that is not bound raises here.
        const kv::CollectionPtr fila =
            Controles->collection(clsGestorPantallas::strClaveCampoInterfaz(p_strObjeto, p_strPropiedad));
        control = strColumna(*fila, ipControl);
        indice = intIndice(strColumna(*fila, ipIndice));
        tipo = strColumna(*fila, ipTipoControl);
    });
    // Leaves before p_Control is touched; booObtenerReferenciaControl relies on having cleared its
    // own pointer beforehand.
    if (t.failed())
        return false;
    return booAsignarControl(p_Form, control, indice, tipo, p_Control);
}

} // namespace roza
