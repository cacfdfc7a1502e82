// The data-file inspector: counts the records of a fixed-width text file, skipping blank lines
// and records of ignorable types, stopping at a record of an excluding type or at a first record
// of the wrong type; and from that the H mark (more records than a limit in an individual file).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pm {

class clsInspectorFicheros {
public:
    clsInspectorFicheros() { Clear(); }

    // Type the first counted record must have ("" any); compared as given, not upper-cased.
    QString strPrimerRegistroEsperado;
    bool booIgnorarRegistrosEnBlanco = false;

    long lngRegistrosProcesados() const { return m_registros; }
    void Clear();
    // True when the file begins with a record "1" (blank lines, "6" and "8" aside), holds no "0"
    // and has more counted records than the limit (50000 when 0 or negative).
    bool booCalculoGeneral_MarcaH(const QString& p_strFichero, long p_lngTopeRegs = 0);
    // The same from the file's lines already read: split at every line feed, each without its
    // line feed (a carriage return before it may stay), the last one (after the final line feed)
    // possibly empty. A line that only line ends made blank is blank either way, and the mark
    // skips blank lines, so the lines give what the file gives.
    bool booCalculoGeneral_MarcaH(const QStringList& p_Lineas, long p_lngTopeRegs = 0);
    // Counts the file's records; true when read without an excluding record, a wrong first record
    // or an error. A missing file gives false without a message.
    bool booProcesarFichero(const QString& p_strFichero, long p_lngMaxRegistros = 0);
    void AgregarTipoRegistroIgnorable(const QString& p_strTipo);
    void AgregarTipoRegistroExcluyente(const QString& p_strTipo);

    // Whether a line (already upper-cased and trimmed by the reader) is of one of the types.
    static bool booTipoEnLista(const QString& linea, const QStringList& tipos);

private:
    // Counts the records of lines already read (as booCalculoGeneral_MarcaH takes them), with
    // blank lines skipped.
    bool booProcesarLineas(const QStringList& p_Lineas, long p_lngMaxRegistros);
    // Takes one line of the file (its line ends removed); false when the counting stops there.
    bool booContar(const QString& p_strLinea, bool p_booPorPrimerCaracter, long p_lngMaxRegistros, bool& p_booExcluido);
    // Whether every type compared is one character long (a line is then told by its first one).
    bool booTiposDeUnCaracter() const;
    // The H mark's settings on a clean inspector.
    void PrepararMarcaH();
    // The H mark over what p_contar counts (given the most records to count).
    bool booMarcaH(long p_lngTopeRegs, const std::function<bool(long)>& p_contar);

    QStringList m_ignorables;
    QStringList m_excluyentes;
    long m_registros = 0;
};

} // namespace pm
