// XML page data: element lines by box, value conversions by box type.
#include "XMLPagina.h"

#include "ClsProcesadorImpresion.h"
#include "clsFicFC_XML.h"
#include "GIIX.h"
#include "KUN_STR.h"
#include "KUN_XML.h"
#include "LineasFormatoComun.h"
#include "core/Error.h"
#include "core/vb.h"

namespace giix {

namespace {

// A property's value; a missing property is a runtime error.
QString valorDe(const kv::CollectionPtr& l, const char* nombre)
{
    // Each property is itself a collection, so the value is read in two steps, the property by
    // name and then its VALOR item.
    return vb::CStr(l->collection(QString::fromLatin1(nombre))->item(QStringLiteral("VALOR")));
}

// A null collection or an absent property reads as an empty string, so the caller needs no check
// of its own. A property that is present is still read through its VALOR item.
QString valorOpcional(const kv::CollectionPtr& l, const char* nombre)
{
    const QString k = QString::fromLatin1(nombre);
    return l && l->contains(k) ? vb::CStr(l->collection(k)->item(QStringLiteral("VALOR"))) : QString();
}

// The member object of the data file; a released one is a runtime error.
template <typename T>
T& objeto(const std::shared_ptr<T>& p)
{
    // The reference returned does not keep the object alive, so callers use it within one
    // expression and do not store it.
    if (!p)
        throw vb::Error(vb::errObjectNotSet);
    return *p;
}

// The text is taken by value, so the caller's string stays as it was. Each character of `quitar`
// is removed wherever it occurs, not as a sequence.
QString sinCaracteres(QString v, const QString& quitar)
{
    for (const QChar c : quitar)
        v.remove(c);
    return v;
}

} // namespace

// Both results are cleared first, so an unknown type leaves them empty. The type is compared
// trimmed and upper-cased, and the value is converted from its trimmed text.
bool booConversionValorTipoXML(const QString& tipo, const QString& valor, QString& tipoXML, QString& valorXML)
{
    tipoXML.clear();
    valorXML.clear();
    const QString t = vb::UCase(vb::Trim(tipo));
    const QString v = vb::Trim(valor);
    // The message shows the value as it was received, before trimming.
    auto mensaje = [&](const QString& motivo) {
        MsgBoxGIIX(QStringLiteral("Error al generar partida XML: ") + motivo + QStringLiteral("\r\n\r\nValor: ") + valor
                   + QStringLiteral("\r\n\r\nTipo:  ") + t);
    };
    if (t == QLatin1String("MR")) {
        tipoXML = QStringLiteral("MAR");
        valorXML = v;
    } else if (t == QLatin1String("EP")) {
        tipoXML = QStringLiteral("TXT");
        valorXML = sinCaracteres(v, QStringLiteral(" "));
    } else if (t == QLatin1String("TX")) {
        tipoXML = QStringLiteral("TXT");
        valorXML = v;
    } else if (t == QLatin1String("N0")) {
        tipoXML = QStringLiteral("ENT");
        valorXML = vb::Trim(sinCaracteres(v, QStringLiteral(".,")));
    } else if (t == QLatin1String("IM")) {
        tipoXML = QStringLiteral("IMP");
        // Dots go first as thousands separators, then the comma becomes a dot and is removed too,
        // leaving only the digits: "1.234,56" becomes "1234.56" and then "123456". The order
        // matters, because replacing the comma first would mix both separators.
        valorXML = sinCaracteres(vb::Trim(sinCaracteres(v, QStringLiteral(".")).replace(QLatin1Char(','), QLatin1Char('.'))),
                                 QStringLiteral("."));
    } else if (t == QLatin1String("N3") || t == QLatin1String("PR")) {
        // Here the decimal point stays: "1.234,567" gives "1234.567". Both types share the
        // conversion and differ only in the type name.
        tipoXML = t == QLatin1String("N3") ? QStringLiteral("DEC") : QStringLiteral("PCT");
        valorXML = vb::Trim(sinCaracteres(v, QStringLiteral(".")).replace(QLatin1Char(','), QLatin1Char('.')));
    } else if (t == QLatin1String("FE")) {
        tipoXML = QStringLiteral("FEC");
        // Dates are turned to year, month, day by position: "31122024" and "31/12/2024" both give
        // "20241231". Only the length is checked, and the separators are skipped whatever they
        // are. An empty date converts successfully to an empty value.
        if (v.size() == 8) {
            valorXML = v.mid(4, 4) + v.mid(2, 2) + v.mid(0, 2);
        } else if (v.size() == 10) {
            valorXML = v.mid(6, 4) + v.mid(3, 2) + v.mid(0, 2);
        } else if (!v.isEmpty()) {
            valorXML = v;
            mensaje(QStringLiteral("Valor incorrecto en partida tipo fecha."));
            return false;
        }
    } else {
        mensaje(QStringLiteral("Tipo de partida desconocido."));
        return false;
    }
    return true;
}

// A null processor or any exception counts as "not an annex", so the record is then written as for
// an ordinary page.
bool booEsPaginaAnexoRegistro(ClsProcesadorImpresion* pi, const kv::CollectionPtr& pagina)
{
    try {
        return pi && pi->booEsPaginaAnexo(vb::UCase(vb::Trim(valorOpcional(pagina, "IDENTIFICATIVO"))));
    } catch (...) {
        return false;
    }
}

bool booGenerarRegistroXML(ClsProcesadorImpresion* pi, const QString& tipoRegistro, const kv::CollectionPtr& lineas,
                           const kv::CollectionPtr& pagina, const kv::CollectionPtr& campo, bool cierre,
                           clsFicFC_XML& fichero)
{
    bool ok = true;
    // A return inside this step ends only the step and leaves `ok` as it stands, so a field
    // skipped on purpose still counts as success. An error in the step turns the result false.
    booPaso(QStringLiteral("booGenerarRegistroXML"), [&] {
        // The record's lines are gathered apart because their destination, the page or the list
        // registry, is decided only at the end.
        auto propias = kv::Collection::create();
        bool marcada = false;
        bool agrupada = false;
        QString lista;
        if (tipoRegistro == QLatin1String("PAG")) {
            propias->add(cierre ? fc::strFinPagina() : fc::strInicioPagina(valorDe(pagina, "ID_PAG_FTO_COMUN")));
        } else if (tipoRegistro == QLatin1String("CAM")) {
            const QString marca = vb::UCase(vb::Trim(valorDe(campo, "LISTA_MARCA")));
            lista = vb::UCase(vb::Trim(valorDe(campo, "LISTA_ID")));
            const QString numero = valorDe(campo, "PARTIDA_NUMERO");
            const QString opciones = vb::UCase(vb::Trim(valorDe(campo, "LISTA_FTO_COMUN")));
            const QString tipoPartida = valorDe(campo, "PARTIDA_TIPO");
            const QString valor = valorDe(campo, "VALOR");
            const QString secuenciaCampo = valorDe(campo, "PARTIDA_SECUENCIA");
            const QString px = valorDe(campo, "PX");
            // The two reads that follow discard their values but still require the properties: a
            // field lacking either fails before any line is added.
            const QString py = valorDe(campo, "PY");
            (void)valorDe(campo, "LISTA_TIPO");
            (void)valorDe(campo, "PARTIDA_CONTADOR");
            marcada = marca == QLatin1String("S");
            bool secuenciaCero = false;
            // The options count only for a field that belongs to a list. They are searched for
            // inside the text, so several can stand together, and TFI replaces the field's own
            // list name.
            if (!lista.isEmpty()) {
                agrupada = !opciones.contains(QLatin1String("NO_AGRUPAR"));
                secuenciaCero = opciones.contains(QLatin1String("PONER_SECUENCIA_CERO"));
                if (opciones.contains(QLatin1String("TFI")))
                    lista = QStringLiteral("TFI");
            }
            // A field with no list and no box number has nothing to transmit; an empty number
            // reads as 0 and is skipped here.
            if (lista.isEmpty() && vb::Val(numero) < 1)
                return;
            QString tipoXML;
            QString valorXML;
            if (!booConversionValorTipoXML(tipoPartida, valor, tipoXML, valorXML)) {
                ok = false;
            } else {
                const QString secuencia = secuenciaCero ? QStringLiteral("0") : secuenciaCampo;
                qint32 partidaComun = 0;
                qint32 secuenciaComun = 0;
                QString tipoComun;
                QString valorError;
                objeto(fichero.objGeneradorFtoComun())
                    .ConversionOrvalia_Comun(vb::CLng(vb::Val(numero)), vb::CLng(vb::Val(secuencia)), partidaComun,
                                             secuenciaComun, tipoComun, valorError);
                // A common type, when given, overrides the one converted from the box. If it is
                // ENT and the value is not all digits, the generator's error value is sent
                // instead.
                if (!tipoComun.isEmpty()) {
                    tipoXML = tipoComun;
                    if (tipoComun == QLatin1String("ENT") && !kun::booTodoDigitos(valorXML))
                        valorXML = valorError;
                }
                // A negative common number means the box has no counterpart: no element is written
                // and the field still succeeds.
                if (partidaComun < 0)
                    return;
                propias->add(fc::strInicioPartida());
                propias->add(fc::strElementoPartida(QStringLiteral("CODIGO"), QString::number(partidaComun)),
                             QStringLiteral("CODIGO"));
                propias->add(fc::strElementoPartida(QStringLiteral("SECUENCIA"), QString::number(secuenciaComun)),
                             QStringLiteral("SECUENCIA"));
                // Values are escaped once, so "&" or "<" in a name cannot break the file.
                propias->add(fc::strElementoPartida(QStringLiteral("VALOR"), kun::strEscaparXML(valorXML)),
                             QStringLiteral("VALOR"));
                propias->add(fc::strElementoPartida(QStringLiteral("TIPO"), tipoXML), QStringLiteral("TIPO"));
                propias->add(fc::strElementoPartida(QStringLiteral("PX"), px), QStringLiteral("PX"));
                propias->add(fc::strElementoPartida(QStringLiteral("PY"), py), QStringLiteral("PY"));
                propias->add(fc::strFinPartida());
            }
        }
        if (marcada && agrupada) {
            // The bookmark is added only while the list is unregistered, so the question must come
            // before the data is handed over. This branch returns before the annex test, so list
            // data is collected from annex pages too.
            if (!objeto(fichero.objInfoListasXML()).booListaRegistrada(lista))
                lineas->add(fc::strMarcaLista(lista));
            if (!objeto(fichero.objInfoListasXML()).booAgregarDatosLista(lista, propias))
                ok = false;
            return;
        }
        // Annex pages add neither their opening and closing lines nor their fields. A grouped list
        // field without the mark is left out as well.
        if (!booEsPaginaAnexoRegistro(pi, pagina) && !(tipoRegistro == QLatin1String("CAM") && agrupada))
            for (const kv::Variant& l : *propias)
                lineas->add(l);
    }) || (ok = false);
    return ok;
}

} // namespace giix
