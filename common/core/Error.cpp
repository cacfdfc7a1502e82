/*
 * Gives runtime errors their Spanish text and turns whatever a trapped step throws into one Error.
 * Trap::step and Trap::quiet call caught from their catch block; it converts the exception through
 * toError, records it in the trap and, for step, shows the box. The trap then stays failed, even
 * if later steps succeed.
 */
#include "Error.h"

#include "platform/MsgBox.h"

#include <new>

namespace vb {

QString errorDescription(int number)
{
    switch (number) {
    case 3: return QStringLiteral("Return sin GoSub");
    case 5: return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case 6: return QStringLiteral("Desbordamiento");
    case 7: return QStringLiteral("Memoria insuficiente");
    case 9: return QStringLiteral("El subíndice está fuera del intervalo");
    case 11: return QStringLiteral("División por cero");
    case 13: return QStringLiteral("No coinciden los tipos");
    case 52: return QStringLiteral("Nombre o número de archivo incorrecto");
    case 53: return QStringLiteral("No se ha encontrado el archivo");
    case 54: return QStringLiteral("Modo de archivo incorrecto");
    case 55: return QStringLiteral("El archivo ya está abierto");
    case 57: return QStringLiteral("Error de E/S en dispositivo");
    case 58: return QStringLiteral("El archivo ya existe");
    case 61: return QStringLiteral("Disco lleno");
    case 62: return QStringLiteral("La entrada pasa del final del archivo");
    case 70: return QStringLiteral("Permiso denegado");
    case 71: return QStringLiteral("El disco no está preparado");
    case 75: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case 76: return QStringLiteral("No se ha encontrado la ruta de acceso");
    case 91: return QStringLiteral("Variable de objeto o bloque With no establecida");
    case 94: return QStringLiteral("Uso no válido de Null");
    case 438: return QStringLiteral("El objeto no admite esta propiedad o método");
    case 457: return QStringLiteral("Esta clave ya está asociada con un elemento de esta colección");
    default: return {};
    }
}

Error::Error(int number, QString description)
    : m_number(number)
    , m_description(description.isEmpty() ? errorDescription(number) : std::move(description))
{
    // Reached when no description was given and the number is not in the table above.
    if (m_description.isEmpty())
        m_description = QStringLiteral("Error definido por la aplicación o por el objeto");
    // Kept as a member so that the pointer what() returns lives as long as the error.
    m_what = QStringLiteral("%1: %2").arg(m_number).arg(m_description).toStdString();
}

Error toError(std::exception_ptr e)
{
    // Rethrowing lets the handlers sort the exception by type, so e must not be null. Error and
    // bad_alloc both derive from std::exception and have to be caught before it, or a runtime
    // error would lose its number and become error 5.
    try {
        std::rethrow_exception(e);
    } catch (const Error& err) {
        return err;
    } catch (const std::bad_alloc&) {
        return Error(errOutOfMemory);
    } catch (const std::exception& ex) {
        return Error(errInvalidCall, QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        return Error(errInvalidCall);
    }
}

Trap::Trap(QString title, int style)
    : m_title(std::move(title))
    , m_style(style)
{
}

bool Trap::caught(bool showBox)
{
    // current_exception is null outside a handler, so this must run while the exception is being
    // handled.
    const Error err = toError(std::current_exception());
    // The error is recorded before the box is shown, so the trap's state is already complete while
    // the box is up.
    m_failed = true;
    m_lastNumber = err.number();
    m_lastDescription = err.description();
    if (showBox)
        platform::MsgBox(err.description(), m_style, m_title);
    return false;
}

} // namespace vb
