// ctlTextBox: a text box (the inner box Txt) with a per-format filter on typed characters, focus
// highlighting, digit limits for numbers and amounts, a code value and a Change signal. The screen
// engine configures it by property name (setPropertyByName, names without regard to case).
#pragma once

#include "core/Variant.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QLineEdit;

namespace kvw {

class TxtEdit;

// The text colour readable on a box's background (contrast at least 4.5:1), and the relative
// luminance it is judged by.
QColor ColorTextoLegible(const QColor& fondo);
double luminanciaRelativa(const QColor& color);
// Sets a box's background for every state, with readable text when the box is disabled.
void PonerFondo(QWidget& caja, const QColor& fondo);

class ctlTextBox : public QWidget {
    Q_OBJECT
    // Its inner box is no control of the window (saving control states passes it over).
    Q_CLASSINFO("compositeControl", "true")

public:
    explicit ctlTextBox(QWidget* parent = nullptr);
    ~ctlTextBox() override;

    // ---- Public data properties: get and let only store and return the value.
    QString strValorGotFocus() const { return m_valorGotFocus; }
    void setStrValorGotFocus(const QString& v) { m_valorGotFocus = v; }
    std::int32_t lngNumeroMaximoDigitos() const { return m_numeroMaximoDigitos; }
    void setLngNumeroMaximoDigitos(std::int32_t v) { m_numeroMaximoDigitos = v; }
    std::int32_t lngDecimales() const { return m_decimales; }
    void setLngDecimales(std::int32_t v) { m_decimales = v; }
    bool booCualquierCaracter() const { return m_cualquierCaracter; }
    void setBooCualquierCaracter(bool v) { m_cualquierCaracter = v; }
    bool booAlfabeticos() const { return m_alfabeticos; }
    void setBooAlfabeticos(bool v) { m_alfabeticos = v; }
    bool booDigitos() const { return m_digitos; }
    void setBooDigitos(bool v) { m_digitos = v; }
    bool booEspacios() const { return m_espacios; }
    void setBooEspacios(bool v) { m_espacios = v; }
    QString strOtrosCaracteres() const { return m_otrosCaracteres; }
    void setStrOtrosCaracteres(const QString& v) { m_otrosCaracteres = v; }
    QString strProhibidos() const { return m_prohibidos; }
    void setStrProhibidos(const QString& v) { m_prohibidos = v; }

    // ---- Members over the inner box and the private state.
    bool booTabStop() const;
    void setBooTabStop(bool tabStop);
    // The characters the key filter accepts; empty means any.
    QString strCaracteresAceptados() const;
    // Moves the focus into the box and runs the entering steps (select all, highlight).
    void Enfocar();
    // The code, stored upper-cased and trimmed.
    void setStrCodigo(const QString& code);
    QString strCodigo() const { return m_codigo; }
    // The number the code begins with, halves to even; 0 when none or on overflow.
    std::int32_t lngCodigo() const;
    // The inner text, trimmed; setText trims too and is not filtered.
    QString Text() const;
    void setText(const QString& text);
    // The inner box's maximum length (0 = no maximum); a negative length is skipped.
    void setLngMaxLength(std::int32_t length);
    std::int32_t maxLength() const { return m_maxLength; }
    void setStrToolTipText(const QString& text);
    // 0 left, 1 right, 2 centre; the value is read as a 16-bit integer. Any other value is skipped.
    void setIntAlineacion(const kv::Variant& alignment);
    // Enables or disables the inner box; the background becomes white either way.
    void setBoxEnabled(bool enabled);
    bool boxEnabled() const;
    // Background as the runtime's colour number (&H00BBGGRR).
    void setLngBackColor(std::int32_t color);
    std::int32_t lngBackColor() const;
    void setBooSigno(bool allowed) { m_signo = allowed; }
    // Upper-cased and trimmed; anything but the six formats stores "TEXTO".
    void setStrFormato(const QString& format);
    void setBooMayusculas(bool upper) { m_mayusculas = upper; }
    QString format() const { return m_formato; }
    bool signAllowed() const { return m_signo; }
    bool upperCase() const { return m_mayusculas; }

    QLineEdit* Txt() const;

    // Late-bound access by member name, without regard to case: the fifteen configuration
    // properties and the other public members. An unknown name (or a get of a let-only member)
    // raises runtime error 438; an argument that cannot become the member's type error 13. A
    // value the member itself refuses is skipped inside it, as by the direct setters.
    void setPropertyByName(const QString& name, const kv::Variant& value);
    kv::Variant propertyByName(const QString& name) const;

    // The key filter: the character the inner box receives for a typed character, or an empty
    // optional when it is refused. hasSelection: text is selected in the inner box.
    std::optional<QChar> filterKey(QChar typed, bool hasSelection) const;
    // Inserts text as if typed character by character: refused characters are left out.
    void insertFiltered(const QString& text);

signals:
    // The inner text changed (typing, setText, the rewrite on leaving).
    void Change();
    // The focus left the box for another control.
    void LostFocus();

private:
    friend class TxtEdit;
    void entering();
    void leaving();
    // The current-field colours and selection off, nothing else of leaving.
    void apagar();
    void setColours(const QColor& background, const QColor& text);

    // The filter with the current text length given (for text inserted several characters at once).
    std::optional<QChar> filterChar(QChar typed, qsizetype currentLength, bool hasSelection) const;

    TxtEdit* m_txt;
    QString m_valorGotFocus;
    // The box shows itself current (entered and not yet left): a background the program sets
    // meanwhile (enabling the box again, say) waits until it is left.
    bool m_actual = false;
    std::int32_t m_numeroMaximoDigitos = 0;
    std::int32_t m_decimales = 0;
    bool m_cualquierCaracter = true;
    bool m_alfabeticos = false;
    bool m_digitos = false;
    bool m_espacios = false;
    QString m_otrosCaracteres;
    QString m_prohibidos;
    QString m_formato = QStringLiteral("TEXTO");
    bool m_signo = false;
    bool m_mayusculas = false;
    QString m_codigo;
    std::int32_t m_maxLength = 0;
};

} // namespace kvw
