// F_PROCESADOR_DOC: the file-mode page writer of a print job, a plain object. It keeps the job
// folder, the open print-record file, the page being assembled and the optional XML page-data
// file; pages and fields "printed" in file mode are written to it as records.
#pragma once

#include "clsFicFC_XML.h"
#include "RegistrosImpresion.h"
#include "SalidaImpresion.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;

// The print library's own version, written into every DOC record.
inline constexpr int kLibreriaMajor = 1;
inline constexpr int kLibreriaMinor = 0;

// A new job folder "<private base>/ZEL/P<rrr><nnn>" (rrr random 001-999, nnn the attempt from
// 000), the base made once per process for this user only (mode 0700). "" after a box when no
// candidate is free or the folder cannot be made.
QString strCrearCarpetaTrabajo();

class F_PROCESADOR_DOC : public ISalidaImpresion {
public:
    bool booModoGeneracionFicXML() const override { return static_cast<bool>(m_ficXML); }
    // <job folder>/<application code>.TXT
    QString strFicheroDOC() const;

    // Starts the job in an existing folder: DOC record written, first page open. An XML path
    // also opens the common-format data file. False after a box.
    bool booIniciarDOC(const QString& carpetaTMP, const QString& tipoEjemplar, const QString& referencia,
                       qint32 modoSalida, ClsProcesadorImpresion& pi, const QString& ficheroXML,
                       const kv::CollectionPtr& valoresObjetoPropiedad);
    // Writes the current page when it has content and opens a new one; an empty page is reused.
    void NuevaPagina();
    // Writes the last page, closes the print-record file and the XML file; failures are ignored.
    void FinDocumento();
    bool booCargarPreimpreso(const QString& fileImagen, const QString& numHoja, const QString& descripcion,
                             const QString& orientacion, const QString& especial, const QString& identificativo,
                             const QString& idPagFtoComun);
    // Adds a field record; a "BMP" value is copied into the job folder first.
    bool booImprimirValor(qint32 x, qint32 y, const QString& valor, const QString& tipo, const QString& contador,
                          qint32 secuencia, qint32 partidaNumero, const QString& partidaTipo,
                          const QString& listaMarca, const QString& listaID, const QString& listaTipo,
                          const QString& listaFtoComun);
    bool booGuardarPagina();
    // Empties and removes the job folder.
    void Cerrar();

    // ISalidaImpresion: fields arrive here in file mode; nothing is drawn.
    void ImprimirValor(qint32, qint32, const QString&, const QString&) override {}
    bool booImprimirValor(const ValorPaginaFichero& c) override;

    const QString& strCarpetaDOC() const { return m_carpetaDOC; }
    // The job's common-format data file; none without an XML file name.
    clsFicFC_XML* objFicheroFtoComun() const { return m_ficXML.get(); }

private:
    QString strCrearImagenTemporal(const QString& imagen);

    QString m_carpetaDOC;
    ClsProcesadorImpresion* m_pi = nullptr;
    kv::CollectionPtr m_doc;
    CanalImpresion m_canal;
    kv::CollectionPtr m_paginaActual; // the page's PAG property list; none before the first page
    std::vector<ValoresCAM> m_camposActuales;
    bool m_hayContenido = false;
    qint32 m_paginas = 0;
    qint32 m_imagenes = 0;
    // The common-format data file of a job given an XML file name; dropped with the writer.
    std::shared_ptr<clsFicFC_XML> m_ficXML;
};

} // namespace giix
