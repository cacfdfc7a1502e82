// Fixture of the document windows' tests: a fresh ANX10.MDB, the windows installed, print options
// answered by the test into the "PDF" printer, and modal child windows scripted as they open.
#pragma once

#include "AnxFixture.h"
#include "VentanasModales.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace anxtest {

class DocumentosTest : public AnxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the action on the next modal window of that class, once it is open.
    template <class T>
    static void alAbrir(std::function<void(T&)> p_accion)
    {
        kvtest::alAbrir<T>(std::move(p_accion));
    }

    // The print options the next prints are answered with (copies as typed); counts the askings.
    void opcionesImpresion(const QString& p_strCopias, const QString& p_strLugar = QStringLiteral("BILBAO"));
    int preguntasImpresion = 0;
    // PDF files printed so far, and the text of the only one.
    QStringList pdfs();
    QString textoPdf();
    int paginasPdf();
    // One text per row of a query on the private ANX10.MDB (first column).
    QStringList filas(const QString& sql);
    // Whether the only box shown so far names the one PDF printed, in the language.
    bool soloAvisoPdf(const QString& p_strIdioma = QStringLiteral("C"));
    // Boxes shown so far, "title|text".
    static QString cajas();
};

// A person collection from pairs, completed with the other keys.
kv::CollectionPtr persona(const QList<QPair<QString, QString>>& valores);

} // namespace anxtest
