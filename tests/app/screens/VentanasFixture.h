// Fixture of the window tests: the managers of the records' fixture plus the screen manager on
// the built read database, a stored submitter, and a small kit to work a window like a user
// (open it, type into a box, leave it, click, answer boxes, wait for it to close).
#pragma once

#include "RecordsFixture.h"

#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "VentanaRegistro.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace ventanastest {

class VentanasFixture : public recordstest::RecordsFixture {
protected:
    static inline const QString kNifPresentador = QStringLiteral("11111111H");

    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        tercio::gobjGestorPantallas = std::make_shared<roza::clsGestorPantallas>();
        ASSERT_TRUE(tercio::gobjGestorPantallas->booCargarGestorPantallas(*tercio::gobjBDLectura)) << cajas();
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ASESORIA ORVALIA SL');"
            "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO,"
            " E_MAIL_CONTACTO) VALUES ('PRESENTADOR', '11111111H', 'O', 'ETXEBERRIA ANE', '944000000',"
            " 'ane@asesoria.example');"));
        ASSERT_EQ(kvtest::boxes().count(), 0) << cajas();
    }
    void TearDown() override
    {
        tercio::gobjGestorPantallas.reset();
        RecordsFixture::TearDown();
    }

    // Shows the window active, so focus and leaving boxes work as for a user.
    static void abrir(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
    }
    // Types text into a box as the user would (after focusing and selecting what it holds).
    static void escribir(kvw::ctlTextBox* box, const QString& texto)
    {
        box->Enfocar();
        box->Txt()->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(box->Txt(), Qt::Key_Delete);
        else
            QTest::keyClicks(box->Txt(), texto);
    }
    // Leaves the focused box with Tab and lets the leaving rules run.
    static void salir()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The box that has the focus, or null.
    static kvw::ctlTextBox* enfocado()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? qobject_cast<kvw::ctlTextBox*>(w->parentWidget()) : nullptr;
    }
    // Titles and message numbers of the boxes shown so far, one "title|text" each.
    static QStringList vistas()
    {
        QStringList out;
        for (const auto& b : kvtest::boxes().boxes())
            out.append(b.title + QLatin1Char('|') + b.text);
        return out;
    }
    static QString mensaje(int numero, const QString& idioma = QStringLiteral("C"))
    {
        return tercio::strObtenerMensaje(QStringLiteral("PAN"), numero, idioma);
    }
    // Runs `accion` once `condicion` holds, checking as the program runs (for windows opened
    // inside a handler that is still running); the check ends with `contexto`.
    static void cuando(QObject* contexto, std::function<bool()> condicion, std::function<void()> accion)
    {
        auto* t = new QTimer(contexto);
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, condicion, accion] {
            if (!condicion())
                return;
            t->stop();
            t->deleteLater();
            accion();
        });
        t->start();
    }
    // Runs the opener's wait while `usuario` works the window, with a watchdog that closes it.
    static void esperarMientras(tercio::VentanaRegistro& w, const std::function<void()>& usuario)
    {
        QTimer::singleShot(0, usuario);
        QTimer perro;
        perro.setSingleShot(true);
        QObject::connect(&perro, &QTimer::timeout, &w, [&w] {
            ADD_FAILURE() << "the window did not close";
            w.close();
        });
        perro.start(10000);
        tercio::EsperarVentana(w);
    }
};

} // namespace ventanastest
