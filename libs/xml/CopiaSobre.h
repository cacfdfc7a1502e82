// CopiaSobre: the envelope's plain copy written while the envelope is still being made. The filing
// file's bytes go to their place in an unnamed file of the copy's folder as they are made, after
// room for a head of the length it will have; once the mark is known the rest, the tail and the
// head are written and the file replaces the copy. Whenever this cannot give the envelope's exact
// bytes (the head's length is not the one reserved, a write failed), nothing is put in place and
// the caller writes the copy whole as before.
#pragma once

#include <QByteArray>
#include <QString>

namespace gxml {

class CopiaSobre {
public:
    // An unnamed file in the folder of p_strDestino with room for a head of p_lngCabeza bytes;
    // valida() is false when the folder takes none.
    // p_lngPrevisto (the envelope's expected size) is given room for at once.
    CopiaSobre(const QString& p_strDestino, qsizetype p_lngCabeza, qint64 p_lngPrevisto = 0);
    ~CopiaSobre();
    CopiaSobre(const CopiaSobre&) = delete;
    CopiaSobre& operator=(const CopiaSobre&) = delete;

    bool valida() const { return m_fd >= 0 && !m_fallo; }
    // Writes the filing file's bytes from those written so far up to p_lngHasta, at their place;
    // p_datos is the filing file's first byte.
    void escribir(const char* p_datos, qsizetype p_lngHasta);
    // Writes what is left of the filing file, the tail and the head, and puts the file in place of
    // the copy (an earlier one is replaced). False, with nothing in place, when the head is not of
    // the length reserved or a write failed.
    bool booTerminar(const QByteArray& p_cabeza, const QByteArray& p_fichero, const QByteArray& p_cola);

private:
    bool escribirEn(const char* p_datos, qsizetype p_lngBytes, qint64 p_lngPosicion);

    QString m_strDestino;
    qsizetype m_lngCabeza;
    qsizetype m_lngEscritos = 0;
    int m_fd = -1;
    bool m_fallo = false;
};

} // namespace gxml
