#include "KUN_FOR_FIC.h"

#include "FileErrors.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace giix {

using namespace forfic;

namespace {

constexpr std::int32_t PieceSize = 5000;

QString normal(const QString& text)
{
    return vb::Trim(vb::UCase(text));
}

CollectionPtr requerida(const CollectionPtr& owner, const QString& key, const char* message)
{
    if (owner && owner->contains(key)) {
        if (auto col = owner->collection(key))
            return col;
    }
    platform::MsgBox(QString::fromUtf8(message), platform::vbInformation);
    return nullptr;
}

const kv::Collection& deref(const CollectionPtr& col)
{
    if (!col)
        throw vb::Error(vb::errObjectNotSet);
    return *col;
}

} // namespace

CollectionPtr colNuevoFormato(const QString& nombre)
{
    auto formato = kv::Collection::create();
    formato->add(normal(nombre), FTO_NOM);
    formato->add(kv::Collection::create(), FTO_REGS);
    return formato;
}

CollectionPtr colNuevoRegistro(const QString& nombre)
{
    auto registro = kv::Collection::create();
    registro->add(normal(nombre), REG_NOM);
    registro->add(kv::Collection::create(), REG_CPOS);
    registro->add(kv::Collection::create(), REG_CPOS_TIPO);
    return registro;
}

CollectionPtr colNuevoCampo(const QString& nombre, const QString& tipo, std::int32_t longitud,
                            const QString& valor, bool defineTipo, const CollectionPtr& registro)
{
    auto campo = kv::Collection::create();
    campo->add(normal(nombre), CPO_NOM);
    campo->add(normal(tipo), CPO_TIP);
    campo->add(longitud, CPO_LON);
    campo->add(normal(valor), CPO_VAL);
    campo->add(defineTipo, CPO_DEFINE_TIPO);
    if (registro && !booAgregarCampo(registro, campo))
        return nullptr;
    return campo;
}

CollectionPtr colRegistrosFormato(const CollectionPtr& formato)
{
    return requerida(formato, FTO_REGS, "No se encontró la colección de registros del formato.");
}

CollectionPtr colCamposRegistro(const CollectionPtr& registro)
{
    return requerida(registro, REG_CPOS, "No se encontró la colección de campos del registro.");
}

CollectionPtr colCamposTipoRegistro(const CollectionPtr& registro)
{
    return requerida(registro, REG_CPOS_TIPO, "No se encontró la colección de campos tipo del registro.");
}

CollectionPtr colObtenerRegistro(const CollectionPtr& formato, const QString& nombre)
{
    const CollectionPtr registros = colRegistrosFormato(formato);
    if (!registros)
        return nullptr;
    try {
        return registros->collection(normal(nombre));
    } catch (...) {
        platform::MsgBox(QStringLiteral("Error al recuperar el registro '") + nombre + QStringLiteral("' del formato. Error: ")
                             + vb::toError(std::current_exception()).description(),
                         platform::vbInformation);
        return nullptr;
    }
}

bool booAgregarRegistro(const CollectionPtr& formato, const CollectionPtr& registro)
{
    vb::Trap trap(QStringLiteral("booAgregarRegistro"));
    const CollectionPtr registros = colRegistrosFormato(formato);
    if (!registros)
        return false;
    trap.step([&] { registros->add(registro, deref(registro).text(REG_NOM)); });
    return trap.ok();
}

bool booAgregarCampo(const CollectionPtr& registro, const CollectionPtr& campo)
{
    vb::Trap trap(QStringLiteral("booAgregarCampo"));
    const CollectionPtr campos = colCamposRegistro(registro);
    if (!campos)
        return false;
    bool defineTipo = false;
    trap.step([&] {
        const QString nombre = deref(campo).text(CPO_NOM);
        defineTipo = campo->item(CPO_DEFINE_TIPO).toBool();
        campos->add(campo, nombre);
    });
    if (trap.failed())
        return false;
    if (defineTipo) {
        if (const CollectionPtr tipo = colCamposTipoRegistro(registro))
            trap.step([&] { tipo->add(campo, campo->text(CPO_NOM)); });
    }
    return trap.ok();
}

QString strValorCampo(const CollectionPtr& campo, const QString& valor)
{
    QString out;
    vb::Trap trap(QStringLiteral("strValorCampo"));
    trap.step([&] {
        const std::int32_t w = deref(campo).item(CPO_LON).toLong();
        if (campo->text(CPO_TIP) == QLatin1String("NUM")) {
            QString digits;
            for (QChar c : valor)
                if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    digits.append(c);
            if (w >= 1)
                digits = digits.size() > w ? digits.right(w) : digits.rightJustified(w, QLatin1Char('0'));
            out = digits;
        } else {
            QString text = vb::Trim(valor);
            if (w >= 1)
                text = text.size() > w ? text.left(w) : text.leftJustified(w, QLatin1Char(' '));
            out = text;
        }
    });
    return trap.ok() ? out : QString();
}

QString strGenerarRegistro(const CollectionPtr& registro, const CollectionPtr& valores)
{
    const CollectionPtr campos = colCamposRegistro(registro);
    if (!campos)
        return {};
    QString out;
    vb::Trap trap(QStringLiteral("strGenerarRegistro"));
    for (const kv::Variant& item : *campos) {
        bool appended = trap.step([&] {
            const auto campo = item.toObjectAs<kv::Collection>();
            QString valor;
            if (deref(campo).item(CPO_DEFINE_TIPO).toBool()) {
                valor = campo->text(CPO_VAL);
            } else {
                vb::Trap lookup(QStringLiteral("strGenerarRegistro"));
                if (!lookup.step([&] { valor = vb::CStr(deref(valores).item(campo->text(CPO_NOM))); })) {
                    platform::MsgBox(QStringLiteral("No se pudo recuperar el valor del campo '") + campo->text(CPO_NOM)
                                         + QStringLiteral("'."),
                                     platform::vbInformation);
                    valor.clear();
                }
            }
            out += strValorCampo(campo, valor);
        });
        if (!appended)
            return {};
    }
    return out;
}

QString strExtraerCampoRegistro(const QString& registro, const CollectionPtr& campo)
{
    QString out;
    vb::Trap trap(QStringLiteral("strExtraerCampoRegistro"));
    trap.step([&] {
        const std::int32_t from = deref(campo).item(POS_INI).toLong();
        const std::int32_t to = campo->item(CPO_LON).toLong() == 0 ? std::int32_t(registro.size())
                                                                    : campo->item(POS_FIN).toLong();
        if (registro.size() < from || to < from)
            return;
        out = vb::Trim(vb::Mid(registro, from, to - from + 1));
    });
    return out;
}

CollectionPtr colValoresRegistro(const QString& registro, const CollectionPtr& formatoRegistro)
{
    CollectionPtr valores;
    vb::Trap trap(QStringLiteral("colValoresRegistro"));
    trap.step([&] {
        auto result = kv::Collection::create();
        for (const kv::Variant& item : deref(deref(formatoRegistro).collection(REG_CPOS))) {
            const auto campo = item.toObjectAs<kv::Collection>();
            result->add(strExtraerCampoRegistro(registro, campo), deref(campo).text(CPO_NOM));
        }
        valores = result;
    });
    return trap.ok() ? valores : nullptr;
}

bool booIdentificarRegistro(const CollectionPtr& formato, const QString& registro, QString& nombre)
{
    const CollectionPtr registros = colRegistrosFormato(formato);
    if (!registros)
        return false;
    vb::Trap trap(QStringLiteral("booIdentificarRegistro"));
    for (const kv::Variant& item : *registros) {
        bool coincide = false;
        const bool ok = trap.step([&] {
            const auto reg = item.toObjectAs<kv::Collection>();
            const CollectionPtr tipo = colCamposTipoRegistro(reg);
            coincide = true;
            for (const kv::Variant& c : deref(tipo)) {
                const auto campo = c.toObjectAs<kv::Collection>();
                if (strExtraerCampoRegistro(registro, campo) != deref(campo).text(CPO_VAL)) {
                    coincide = false;
                    break;
                }
            }
        });
        if (ok && coincide) {
            nombre = item.toObjectAs<kv::Collection>()->text(REG_NOM);
            return trap.ok();
        }
    }
    return false;
}

void ObtenerValoresCalculados(const CollectionPtr& formato)
{
    vb::Trap trap(QStringLiteral("ObtenerValoresCalculados"));
    trap.step([&] {
        for (const kv::Variant& r : deref(deref(formato).collection(FTO_REGS))) {
            const auto reg = r.toObjectAs<kv::Collection>();
            std::int32_t pos = 1;
            std::int32_t fin = 0;
            for (const kv::Variant& c : deref(deref(reg).collection(REG_CPOS))) {
                const auto campo = c.toObjectAs<kv::Collection>();
                const std::int32_t lon = deref(campo).item(CPO_LON).toLong();
                const std::int32_t ini = pos;
                fin = ini + lon - 1;
                trap.step([&] { campo->add(ini, POS_INI); });
                trap.step([&] { campo->add(fin, POS_FIN); });
                pos = fin + 1;
            }
            trap.step([&] { reg->add(fin, REG_LONGITUD); });
        }
    });
}

bool booExtraerCadenadeFichero(const QString& origen, std::int32_t posicion, std::int32_t longitud,
                               QString& destino, bool& aFichero)
{
    vb::Trap trap(QStringLiteral("booExtraerCadenadeFichero"));
    trap.step([&] {
        if (aFichero) {
            if (destino.isEmpty())
                destino = kun::strNombreFicheroTemporal(QStringLiteral("ZEL"));
        } else {
            destino.clear();
        }
        QFile source(origen);
        if (!QFileInfo(origen).isFile() || !source.open(QIODevice::ReadOnly))
            throw kun::detail::openError(origen, true);
        // The range must lie inside the source: a container's header cannot send the copy past
        // the end of its file.
        if (posicion < 1 || longitud < 0)
            throw vb::Error(vb::errInvalidCall);
        if (std::int64_t(posicion) - 1 + longitud > source.size())
            throw vb::Error(vb::errInputPastEnd);
        QFile target(destino);
        if (aFichero) {
            kun::booEliminarFichero(destino);
            if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw kun::detail::openError(destino, false);
        }
        if (!source.seek(posicion - 1))
            throw vb::Error(vb::errInputPastEnd);
        std::int32_t left = longitud;
        while (left > 0) {
            const std::int32_t piece = std::min(left, PieceSize);
            const QByteArray bytes = source.read(piece);
            if (bytes.size() != piece)
                throw vb::Error(vb::errInputPastEnd);
            if (aFichero) {
                if (target.write(bytes) != bytes.size())
                    throw vb::Error(vb::errIo);
            } else {
                destino += cp1252::decode(bytes);
            }
            left -= piece;
        }
    });
    return trap.ok();
}

} // namespace giix
