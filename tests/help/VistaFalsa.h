// A browser view the test drives by hand: frames, failures and downloads that the text browser
// cannot show.
#pragma once

#include "VistaNavegador.h"
#include "core/Error.h"

#include <QLabel>
#include <QStringList>

// Stands in for a browser view and keeps its state in public fields, which a test sets before a
// call or reads after it. Successful navigation stores the address and emits navegacionCompleta
// within the same call; clic first announces the address with antesDeNavegar. Two switches make
// navigation or scroll reading throw.
class VistaFalsa : public gayu::VistaNavegador {
public:
    explicit VistaFalsa(QWidget* parent = nullptr) : m_widget(new QLabel(parent)) {}

    QWidget* widget() override { return m_widget; }
    void navegar(const QString& url, const QString& frame) override
    {
        // Logged before the failure check, so a navigation that throws is recorded too, while
        // ubicacion stays as it was.
        navegaciones << url + QLatin1Char('|') + frame;
        if (fallarNavegacion)
            throw vb::Error(vb::errInvalidCall);
        ubicacion = url;
        emit navegacionCompleta();
    }
    bool booOcupado() const override { return false; }
    QString strNombreUbicacion() const override { return titulo.isEmpty() ? ubicacion : titulo; }
    QString strURLUbicacion() const override { return ubicacion; }
    QString strTituloDocumento() const override { return titulo; }
    int intScrollVertical() const override
    {
        // Counts attempts, including those that throw.
        ++lecturasScroll;
        if (scrollIlegible)
            throw vb::Error(vb::errObjectNotSet);
        return scroll;
    }
    void setScrollVertical(int p) override { scroll = p; }
    bool booElementoActivo(QString& texto, QString& src) const override
    {
        texto = activoTexto;
        src = activoSrc;
        return !texto.isEmpty() || !src.isEmpty();
    }
    void imprimir(kvw::PrinterObject&) override {}
    void detener() override { ++detenciones; }

    // A click on a link of the page: announced, then followed (into a frame when given).
    void clic(const QString& texto, const QString& url, const QString& frame = {})
    {
        // The text is set only while antesDeNavegar is emitted, so a directly connected slot can
        // read the clicked link through booElementoActivo.
        activoTexto = texto;
        emit antesDeNavegar(url, frame);
        activoTexto.clear();
        navegar(url, frame);
    }

    QLabel* m_widget;
    QString ubicacion, titulo, activoTexto, activoSrc;
    int scroll = 0;
    bool scrollIlegible = false;
    bool fallarNavegacion = false;
    mutable int lecturasScroll = 0;
    int detenciones = 0;
    QStringList navegaciones;
};
