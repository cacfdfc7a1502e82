// clsFicFC_XML: the common-format data file of a document printed in file mode. It receives,
// page by page, the lines of the printed boxes and, when closed, completes the file in three
// passes under the same name: the lists' boxes replace their bookmarks, repeated copies of page
// 25 (the TFI list's page) go and the reinvestment boxes are generated, and the generator wraps
// the result into the final transmission file.
#pragma once

#include "clsGeneradorFtoComun.h"
#include "clsInfoListasXML.h"
#include "core/Collection.h"

#include <QFile>
#include <QString>
#include <memory>

namespace giix {

class clsFicFC_XML {
public:
    clsFicFC_XML();
    // Closes (completing the file) and deletes a file named by booCrear itself.
    ~clsFicFC_XML();
    clsFicFC_XML(const clsFicFC_XML&) = delete;
    clsFicFC_XML& operator=(const clsFicFC_XML&) = delete;

    const std::shared_ptr<clsInfoListasXML>& objInfoListasXML() const { return m_infoListas; }
    void objInfoListasXML(std::shared_ptr<clsInfoListasXML> v) { m_infoListas = std::move(v); }
    const std::shared_ptr<clsGeneradorFtoComun>& objGeneradorFtoComun() const { return m_generador; }
    void objGeneradorFtoComun(std::shared_ptr<clsGeneradorFtoComun> v) { m_generador = std::move(v); }
    // Full path of the print-definitions database, for the list pass.
    const QString& strBD() const { return m_bd; }
    void strBD(const QString& v) { m_bd = v; }

    // Opens a new data file (an empty name: a new temporary file "GII....TMP") and hands the
    // object:property values to the generator. False after a box (also while a file is open).
    bool booCrear(const QString& fichero, const kv::CollectionPtr& valoresObjetoPropiedad);
    // Writes one line (CR LF added). False after a box when the file is closed or the write fails.
    bool booEscribirRegistro(const QString& registro);
    // Writes every item as a line; nothing for a null collection. Stops at the first failure.
    bool booEscribirColeccion(const kv::CollectionPtr& registros);
    // Closes the file and runs the three passes; true when closed already. A failed pass leaves
    // the file as the pass before it left it and stops; the passes show their own boxes.
    bool booCerrar();
    // Copies the closed file; false after a box while open or when the file is missing.
    bool booCopiar(const QString& destino);

    // The page pass: keeps the first copy of page n, removes every later copy from its start to
    // its end line, and inserts the generated reinvestment boxes after the boxes that call for
    // them. The file is replaced only when the pass succeeded. False after a box.
    static bool booEliminarSegundasPaginasTFI(const QString& fichero, qint32 pagina);

    // The data file's path (the given one or the temporary one); "" before booCrear.
    const QString& strFicheroDatos() const { return m_fichero; }
    bool booAbierto() const { return m_abierto; }

private:
    // Writes a line into the file's buffer; booVolcar sends the buffer to disk.
    bool booEscribirLinea(const QString& registro);
    bool booVolcar(const QString& registro);
    void MostrarErrorEscritura(const QString& error, const QString& registro) const;

    std::shared_ptr<clsInfoListasXML> m_infoListas;
    std::shared_ptr<clsGeneradorFtoComun> m_generador;
    QString m_bd;
    QString m_fichero;
    QFile m_canal;
    bool m_abierto = false;
    bool m_temporal = false;
};

} // namespace giix
